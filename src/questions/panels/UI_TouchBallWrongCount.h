#pragma once
// The wrong-count panel (pattern TouchBallsWrongCount): four balls; the player taps one a number of
// times while the counter above shows a count that falls one behind from the 9th tap on, and the balls
// grow, shrink and swap places to distract. The evaluator judges the true count (the option's step).
//
// Shown it listens to the session's taps (ButtonClicked) instead of the clock and ResetAllData.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_TouchBallWrongCount : public UI_Base {
public:
    Engine::Ref<Engine::Text> countNo;                             // the (lying) counter
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;    // balls 0 … 3
    std::vector<Engine::Ref<Engine::GameObject>> ButtonRects;      // their objects
    std::vector<Engine::Vector2> currentPosList;                   // where each ball stands now
    std::vector<Engine::Vector2> defaultPos;                       // where each stood at set-up
    Engine::Ref<Engine::GameObject> parent;                        // the balls' common parent
    bool isUISet = false;

    // Seconds a swap takes, and the game time after which the new places are read back.
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kReassignAfter = 0.5f;
    static constexpr float kGrown = 1.1f;

    // Base part; every ball takes its option and its place is remembered.
    void SetUI(const QuestionUIInfo& info) override;
    // Counter emptied, every ball back to its place at scale 1, set-up forgotten, flag cleared.
    void Reset() override;
    // An accepted tap (count since shown, AnswerID): the counter and the distractions.
    void ButtonClicked(int32_t count, int32_t id);
    // Mode 1: ball arrayIndex to scale mul; mode 2: balls arrayIndex and swapIndex trade places.
    void DistractVariation(int32_t mode, float mul, int32_t arrayIndex, int32_t swapIndex);
    // currentPosList[i] = the place of child i of the balls' parent.
    void ReassignPos();

    // The number the counter shows after the green ball's `count`th tap.
    static int32_t ShownCount(int32_t count) { return count > 8 ? count - 1 : count; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ReassignLater();
    Engine::GameObject* Ball(int32_t index) const;

    Engine::SubscriptionId _clickSubscription = 0;
};
