#pragma once
// What the two balloon panels share: balloon i appears at the game-clock second QuestionData_Int[i]
// (several may share a second), and a tapped balloon bursts (the name-based tap effect of its picture).
//
// Shown, a balloon panel listens to the clock (GetTime) instead of the clock and ResetAllData, so it is
// reset through the question container and UIManager.

#include <cstdint>
#include <span>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class BalloonPanel : public UI_Base {
public:
    QuestionUIInfo mInfo;
    bool isUISet = false;

    // Base part; on the first call of a showing: the second question in the header, the input kept, and
    // every balloon hidden until its second.
    void SetUI(const QuestionUIInfo& info) override;
    // One game-clock second: the balloons due now appear.
    void GetTime(int32_t t);

protected:
    // The panel's balloons, in option order.
    virtual std::span<const Engine::Ref<AnswerButtonHolder>> balloons() const = 0;
    // Whether a balloon's appearance sound plays before it takes its option (else after).
    virtual bool soundFirst() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId _tickSubscription = 0;
};
