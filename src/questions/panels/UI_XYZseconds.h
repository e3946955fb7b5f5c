#pragma once
// The seconds (pattern XYZSeconds): three Santa monkeys of three sizes; each must be tapped at its own
// second of the game clock, which counts up on screen. A "go now" sign flashes at each listed second
// (QuestionData_Float, the steps' ClickOnTime). Every 2.5 s of real time one monkey hops for fun.

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"
#include "questions/panels/MovingPanelParts.h"

class UI_XYZseconds : public UI_Base {
public:
    Engine::Ref<Engine::Text> Timer;                             // not written by the panel
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // one per monkey
    std::vector<Engine::Ref<Engine::Animator>> monkeyAnimator;   // one per monkey
    std::vector<Engine::Vector3> _defaultSize;                   // each button's scale before set-up
    QuestionUIInfo _uiInfo;
    Engine::Ref<Engine::GameObject> _goNow;
    bool isUIset = false;

    // The hop every monkey knows, and the seconds between hops and of one hop (real time).
    static constexpr const char* kJumpState = "Monkey Frunt Jump";
    static constexpr float kAnimateEvery = 2.5f;
    static constexpr float kHop = 1;
    // Seconds of real time the sign stays up.
    static constexpr float kGoNowShown = 0.75f;

    // Base part; on the first call of a showing: the monkeys, each sized by its identity.
    void SetUI(const QuestionUIInfo& info) override;
    // Monkeys hidden at their own scale, unset.
    void Reset() override;
    // Scales `button` by its identity: 1 small, 1.2 medium, 1.4 big.
    void SetSize(AnswerButtonHolder& button, size_t index);
    // The size factor of a Santa monkey identity (1 for any other).
    static float SizeFactor(AnswerID id);
    // At every clock second: the sign flashes when `t` is one of the listed seconds.
    void GetTime(int32_t t);
    // One monkey, picked at random, hops.
    void animate();
    void OnGamePause();
    void OnGameResume();

protected:
    void Awake() override;
    // Pause, resume and the clock, and the hops (replacing the base panel's steps).
    void OnEnable() override;
    void OnDisable() override;

private:
    MovingPanels::PauseListener _pauseListener;
    Engine::SubscriptionId _tick = 0;
};
