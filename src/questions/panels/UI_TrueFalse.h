#pragma once
// The true/false panel (patterns TrueFalse, MemorizeOrder, MemorizeOrderHard): answer buttons beside a
// monkey that keeps turning round, and, for the memorise patterns, balls that swap places when a
// particular ball is first tapped.
//
// Shown and hidden it listens to the session's taps (BtnClicked) instead of the clock and ResetAllData,
// so it is reset through the question container and UIManager.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_TrueFalse : public UI_Base {
public:
    Engine::Ref<Engine::GameObject> monkey;  // shown only for TrueFalse; may be empty
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    bool isMemorizeOrder = false;
    std::vector<Engine::Ref<Engine::GameObject>> Balls;  // the buttons' objects (memorise patterns)
    std::vector<Engine::Vector2> BtnPositions;          // their anchored positions at set-up
    bool isUISet = false;

    // Seconds before the monkey first turns, and between turns.
    static constexpr float kFirstFlip = 0.5f;
    static constexpr float kFlipEvery = 1.5f;
    // Seconds a swap of two balls takes.
    static constexpr float kSwapSeconds = 0.2f;

    // Base part; on the first call of a showing: the pattern's mode, the monkey, the buttons (and the
    // balls' start positions), then the monkey's turning.
    void SetUI(const QuestionUIInfo& info) override;
    // Clears the secondary-question flag, stops the monkey's turning and puts swapped balls back.
    void Reset() override;
    // The monkey, if any, turns round (its x scale changes sign).
    void FlipMonkey();
    // A tap on any answer button (count since shown, AnswerID as a number); only the memorise patterns
    // react, on a ball's first tap.
    void BtnClicked(int32_t count, int32_t id);

protected:
    // Registers FlipMonkey for the delayed calls.
    void Awake() override;
    // Listens to the session's Clicked (replacing the base panel's steps).
    void OnEnable() override;
    // Stops listening.
    void OnDisable() override;

private:
    // Ball k and ball 2 trade places, each tweening to the other's start position.
    void SwapWith(int k);

    Engine::SubscriptionId _clickSubscription = 0;
};
