#pragma once
// The balloon panel (patterns NextFiveBalloons, NextThreeBalloons, TouchExceptYellowBall): balloon i
// appears at the game-clock second QuestionData_Int[i] (several may share a second); a tapped balloon
// bursts. Right taps are the options' (plain, or steps in order or in any order).
//
// Shown it listens to the clock (GetTime) instead of the clock and ResetAllData, so it is reset through
// the question container and UIManager.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_Ballons : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // the balloons, in option order
    int32_t num = 0;  // scheduled balloons (entries of QuestionData_Int)
    QuestionUIInfo mInfo;
    bool isUISet = false;

    // Base part; the second question in the header; every balloon waits hidden for its second.
    void SetUI(const QuestionUIInfo& info) override;
    // Hides the scheduled balloons, forgets the set-up, clears the secondary-question flag.
    void Reset() override;
    // One game-clock second: the balloons due now appear.
    void GetTime(int32_t t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId _tickSubscription = 0;
};
