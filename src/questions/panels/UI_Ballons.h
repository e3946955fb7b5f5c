#pragma once
// The balloon panel (patterns NextFiveBalloons, NextThreeBalloons, TouchExceptYellowBall): six balloons
// on the clock (BalloonPanel). Right taps are the options' (plain, or steps in order or in any order).

#include <cstdint>
#include <vector>

#include "questions/panels/BalloonPanel.h"

class UI_Ballons : public BalloonPanel {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // the balloons, in option order
    int32_t num = 0;  // scheduled balloons (entries of QuestionData_Int)

    // The balloon panel's set-up, and the number of scheduled balloons.
    void SetUI(const QuestionUIInfo& info) override;
    // Hides the scheduled balloons, forgets the set-up, clears the secondary-question flag.
    void Reset() override;

protected:
    std::span<const Engine::Ref<AnswerButtonHolder>> balloons() const override { return mButtonHolder; }
    bool soundFirst() const override { return true; }
};
