#pragma once
// The giraffe panel (pattern Giraffe): two objects appear on the game clock, object 0 at the tick after
// second data1 and object 1 at the tick after second data2; a right tap counts only from then until the
// tick after data2 + 2, when an unanswered question is wrong. The window is the record's ReturnValue_Bool
// (the record has HasBoolValue, so the evaluator reads it).
//
// It takes the clock (TimerTick) at set-up, not when shown, and lets go of it when hidden.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_Giraffe : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // the two objects
    int32_t callResetOnQuestion = 40;  // the window closes at the tick after this second
    int32_t data1 = 40;                // object 0 appears at the tick after this second
    int32_t data2 = 40;                // object 1, and the window opens
    bool showData1 = false;
    bool showData2 = false;
    bool checkData = false;
    QuestionUIInfo info;
    bool isUISet = false;

    // Seconds the window stays open after object 1 appears.
    static constexpr int32_t kWindowSeconds = 2;

    // Base part; reads the two seconds, closes the window and takes the clock.
    void SetUI(const QuestionUIInfo& input) override;
    // Clears the three flags, hides both objects, forgets the set-up, clears the secondary-question flag.
    void Reset() override;
    // One game-clock second: the objects appear when due, the window opens and closes.
    void TimerTick(int32_t timer);

protected:
    // The clock is taken at set-up (replacing the base panel's steps); shown again during a question
    // (after the pause screen) it takes the clock again.
    void OnEnable() override;
    // Lets go of the clock.
    void OnDisable() override;

private:
    void Appear(size_t button);
    void SetWindow(bool open) const;

    Engine::SubscriptionId _tickSubscription = 0;
};
