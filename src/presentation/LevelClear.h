#pragma once
// The monkey-and-doors animation that carries the player to the next level: the level bar names the
// cleared level, the one reached and the next; the door opens, the monkey walks through, the door shuts
// and the bar slides on to the level reached. It runs each time its object is shown (game time) and
// always ends by resuming play after the level.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class LevelClear : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _slide;  // the level bar
    Engine::Ref<Engine::Text> _clearedLevel;
    Engine::Ref<Engine::Text> _reachedLevel;
    Engine::Ref<Engine::Text> _nextLevel;
    Engine::Ref<Engine::GameObject> _monkeyAnimImageGo;  // the monkey in front of the door
    Engine::Ref<Engine::Image> _door;
    std::vector<Engine::SpritePtr> _doorFrames;  // frame 0: closed

    // Seconds of game time from the start.
    static constexpr float kDoorOpensAt = 2;
    static constexpr float kSoundAt = 2.1f;
    static constexpr float kBarMovesAt = 2.5f;
    static constexpr float kAfterDoorCloses = 0.6f;
    static constexpr float kSlideX = -1600;
    // The highest level + 2 the bar still slides for (the test has 25 levels).
    static constexpr int kLastSlidingNextLevel = 25;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Play(int level);
    Engine::Routine ShowDoorFrames(bool opening);
    Engine::Tween _slideTween;
};
