#pragma once
// The bursting-balloon panel (patterns ThirdBalloon, SmallestBlueBall): like the balloon panel, balloon
// (or ball) i appears at the game-clock second QuestionData_Int[i]; its slots differ in size, so "the
// smallest" is a question of where an option stands. One tap answers.
//
// Shown it listens to the clock (GetTime) instead of the clock and ResetAllData.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_BurstBaloon : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolders;
    bool isUISet = false;
    QuestionUIInfo mInfo;

    // Base part; the second question in the header; every balloon waits hidden for its second.
    void SetUI(const QuestionUIInfo& info) override;
    // Hides every balloon, forgets the set-up, clears the secondary-question flag.
    void Reset() override;
    // One game-clock second: the balloons due now appear.
    void GetTime(int32_t t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId _tickSubscription = 0;
};
