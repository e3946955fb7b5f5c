#pragma once
// The catch (pattern CatchMonkey): a monkey runs back and forth along a measuring tape; a tap on the tape
// is right exactly while the monkey stands inside the marked zone. On the verdict the run stops and the
// pencil comes down to mark where the monkey was caught.
//
// Zone and run share the tape's frame: x from the tape's left edge. Shown it listens to the session's
// pause and resume instead of the clock: the run halts with the game clock and goes on from where it was.

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"
#include "questions/panels/MovingPanelParts.h"

class UI_CatchMonkey : public UI_Base {
public:
    Engine::Ref<Engine::GameObject> QuestionImage;  // the monkey (on the tape); its first child runs
    Engine::Ref<Engine::GameObject> detector;       // the catch zone over the tape
    Engine::Ref<Engine::GameObject> _pencil;         // on the tape too
    Engine::Ref<AnswerButtonHolder> mAnswerButton;  // the tape
    bool isCorrect = false;
    int32_t xScale = 1;
    float LowerLimit = 0, UpperLimit = 0;  // the zone on the tape's 0 … 9 scale
    float InitStart = 30, InitEnd = 2265;  // run limits (x on the tape)
    float start = 30, end = 2265;          // the current leg
    float MonkeySpeed = 1;                 // seconds per leg
    bool tapeClicked = false;
    float tVal = 0, t = 0;
    float Ypos = -314;
    float TapeWidth = 0;
    bool isUISet = false;
    Engine::Vector2 pencilPos{};
    int32_t count = 0;  // run routines started since the last pause
    Engine::Rect dectRect{};

    // The run's start on the tape, and what the tape's right end keeps free.
    static constexpr float kRunStart = 30;
    static constexpr float kRightMargin = 15;

    // Base part; on the first call of a showing: the zone from QuestionData_Float (start, end, seconds
    // per leg), the tape's button, then the run and the check of the zone.
    void SetUI(const QuestionUIInfo& info) override;
    // The run stops, the pencil marks the catch, the monkey freezes.
    void QuestionAnswered() override;
    // Monkey and pencil back at the start, unset.
    void Reset() override;
    // The zone over the tape from the limits (each fraction of 9 clamped to 0 … 1).
    void setDetector();
    // Whether the monkey's middle is inside the zone (edges included); written into the question.
    void CheckAnswer();
    // The end of a leg: the monkey turns round and eats.
    void MonkeyReachedEnd();
    void OnGamePause();
    void OnGameResume();

protected:
    // Remembers the pencil's place.
    void Awake() override;
    // Ypos from the monkey; listens to pause and resume (replacing the base panel's steps); a run that
    // hiding stopped goes on.
    void OnEnable() override;
    // Stops the run as a pause does, and stops listening.
    void OnDisable() override;

private:
    Engine::Routine Run();
    Engine::Routine Detect();
    void StartMotion();
    void StopMotion();

    MovingPanels::PauseListener _pauseListener;
    Engine::RoutineId _run = 0;
    Engine::RoutineId _detect = 0;
};
