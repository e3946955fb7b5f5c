#pragma once
// The bounce (pattern BouncingMonkey): a monkey jumps from spot to spot along the panel; a tap counts only
// while it is in the air (1.5 s from take-off), then it rests 2 to 8 s. The panel lights up while it flies.
//
// The jumps run on game time in a routine of the panel, so they stop when it is hidden and stand still
// while the clock is paused.

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_BounceMonkey : public UI_Base {
public:
    float shrink = 400;                        // side margin of the spots
    Engine::Ref<Engine::GameObject> monkey;    // carries the answer button; its first child animates
    std::vector<Engine::Vector2> randomPos;    // the ten spots
    Engine::Ref<AnswerButtonHolder> mAnswerHolder;
    Engine::Ref<Engine::Button> Clicked;       // the tap area around the monkey
    bool isCorrect = false;
    Engine::Ref<Engine::Animator> MonkeyAnim;
    Engine::Ref<Engine::Image> img;            // the light shown while the monkey flies
    int32_t pos = -1;                          // the current spot

    static constexpr int32_t kSpots = 10;
    // Seconds of game time: the flight, the catchable time from take-off, the light, the arc's height.
    static constexpr float kFlight = 1;
    static constexpr float kCatchable = 1.5f;
    static constexpr float kLight = 1.1f;
    static constexpr float kArcHeight = 500;

    // InitMonkey (the spots, the tap area, the jumps), then the base part and the monkey's button.
    void SetUI(const QuestionUIInfo& info) override;
    // Clears the secondary-question flag; the jumps end with the showing.
    void Reset() override;
    void InitMonkey();
    // A tap on the tap area: right while the monkey flies, else wrong.
    void OnClicked();
    void ImageFalse();
    // The next spot after `current`: any of spots 0 … 8 but `current`.
    static int32_t NextSpot(int32_t current);

protected:
    // The light is the panel's own image; jumps stopped by hiding go on (replacing the base panel's
    // steps: the container resets it).
    void OnEnable() override;
    // Nothing: the jumps stop with the hidden object.
    void OnDisable() override;

private:
    Engine::Routine Jumps();

    bool _tapAreaAttached = false;
    bool _jumping = false;  // set up and not reset: the jumps run whenever the panel is shown
    Engine::RoutineId _jumps = 0;
};
