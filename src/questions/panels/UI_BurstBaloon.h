#pragma once
// The bursting-balloon panel (patterns ThirdBalloon, SmallestBlueBall): five balloons (or balls) on the
// clock (BalloonPanel); its slots differ in size, so "the smallest" is a question of where an option
// stands. One tap answers.

#include <vector>

#include "questions/panels/BalloonPanel.h"

class UI_BurstBaloon : public BalloonPanel {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolders;

    // Hides every balloon, forgets the set-up, clears the secondary-question flag.
    void Reset() override;

protected:
    std::span<const Engine::Ref<AnswerButtonHolder>> balloons() const override { return mButtonHolders; }
    bool soundFirst() const override { return false; }
};
