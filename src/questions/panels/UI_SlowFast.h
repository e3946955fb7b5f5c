#pragma once
// The race (pattern SlowFast): monkeys with luggage run across the panel, each at its own speed; the
// player taps the one the question asks for before it leaves. The first monkey to reach the far side with
// no verdict makes the answer wrong.
//
// Monkey i takes B × (2 − P/100) seconds, B = QuestionData_Int[0] and P = QuestionData_Float[i] (its speed
// in percent of normal). The runs are tweens on game time; pause pauses them.

#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"
#include "questions/panels/MovingPanelParts.h"

class UI_SlowFast : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // each button's first child runs
    std::vector<float> monkeySpeed;                              // seconds of each monkey's run
    bool isUISet = false;

    // Where the runs end (x), how long the monkeys wait at the start, and where they park between showings.
    static constexpr float kFinishX = 2550;
    static constexpr float kStartDelay = 0.7f;
    static constexpr float kParkedX = 200;

    // Base part; on the first call of a showing: the monkeys, their speeds and their runs.
    void SetUI(const QuestionUIInfo& info) override;
    // The monkeys run on, but a monkey that leaves from now on changes nothing (the session clears
    // isAnswered while it shows the result, so the panel keeps the verdict itself).
    void QuestionAnswered() override;
    // Runs killed, monkeys hidden at the start, unset.
    void Reset() override;
    // Seconds a monkey of `percent` % of normal speed takes when normal takes `baseSeconds`.
    static float RunSeconds(int32_t baseSeconds, float percent);
    // Every monkey to a random start near the left edge, then its run.
    void SetSpeedMonkey();
    void setAnimation(AnswerButtonHolder& button, size_t index);
    void OnGamePause();
    void OnGameResume();

protected:
    // Listens to pause and resume (replacing the base panel's steps, so the container resets it); the
    // runs go on.
    void OnEnable() override;
    // The runs wait while the panel is hidden; stops listening.
    void OnDisable() override;

private:
    MovingPanels::PauseListener _pauseListener;
    bool _verdictGiven = false;
};
