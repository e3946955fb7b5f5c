#pragma once
// The scare panel (pattern EyeZonko): a spot-the-difference scene that, 7 s of real time after set-up,
// turns into a shaking skull with the scary sound for 4 s; then the scene shows its "gotcha" card and,
// 3 s of game time later, the question counts as answered right. Waiting it out is the answer: nothing
// on the panel is an answer button.

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "questions/UI_Base.h"

class UI_ScareTactic : public UI_Base {
public:
    Engine::Ref<Engine::GameObject> spotDiif;     // the spot-the-difference scene
    Engine::Ref<Engine::GameObject> Skull;        // the skull that jumps out
    Engine::Ref<Engine::GameObject> ScareTactic;  // the card shown once the scare is over
    Engine::Ref<Engine::Image> panel;             // the dark backdrop behind the skull
    bool isUISet = false;

    static constexpr float kBeforeScare = 7;     // seconds of real time
    static constexpr float kScareSeconds = 4;    // seconds of real time
    static constexpr float kBeforeVerdict = 3;   // seconds of game time

    // On the first call of a showing: base part, then the scare's schedule starts.
    void SetUI(const QuestionUIInfo& info) override;
    // Skull and card hidden, the scene shown again, set-up forgotten, flag cleared.
    void Reset() override;
    // The wait is over: the answer is right.
    void Clear();

protected:
    // The default steps; shown again mid-scare (after the pause screen), the scare goes on from the
    // beginning of the stage it had reached.
    void OnEnable() override;

private:
    enum class Stage { Spotting, Scaring, Over, Done };
    Engine::Routine RunScare();
    void StartSkull();
    void EndSkull();

    Stage _stage = Stage::Done;
};
