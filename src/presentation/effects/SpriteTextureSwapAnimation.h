#pragma once
// A frame-by-frame sprite animator: steps through the pictures of one of its named animations, in game
// time or (per animation) in real time, once, looping or back and forth, and tells listeners how it goes.
// It steps once per frame, at most one picture at a time; a real-time animation goes on while the game's
// time scale is 0 (the fixed steps stand still then, so it does not step on them).
//
//   auto* sparkle = object->AddComponent<SpriteTextureSwapAnimation>();
//   sparkle->characters.push_back({.AnimationName = "Sparkle", .FPS = 12, .AType = AnimationType::Once,
//                                  .Sprites = frames});
//   sparkle->Play("Sparkle");

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class Image;
}

namespace Tavrix::Game {

enum class AnimationType : int32_t { Once = 0, Loop = 1, PingPong = 2 };
enum class AnimationState : int32_t { Play = 0, Pause = 1, Stop = 2 };
enum class AnimationStateChnage : int32_t {
    Start = 0,
    Stop = 1,
    Resume = 2,
    Pause = 3,
    End = 4,
    LoopStartAgain = 5,
    PingPongChange = 6,
    Playing = 7,
};
// Which frame list an animation steps through.
enum class RunWith : int32_t { Texture2D = 0, Sprite = 1 };

// One named animation of an animator.
struct MAnimation {
    std::string AnimationName{};
    float FPS = 18;                  // frames per second
    float Duration = 0;              // seconds, worked out by CalculateAnimationDuration
    bool IsAutoPlay = false;         // plays as soon as the animator is enabled
    bool IsIgnoreTimeScale = false;  // steps in real time (goes on while the game's time stands)
    AnimationType AType = AnimationType::Loop;
    std::vector<Engine::SpritePtr> Sprites{};
    std::vector<Engine::SpritePtr> Textures{};  // the frames used when the animator runs with textures
    Engine::Vector3 Scale{1, 1, 1};             // the object's scale while this animation is selected
};

class SpriteTextureSwapAnimation : public Engine::Component {
public:
    // Every change of state: Start, Stop, Resume, Pause, End, LoopStartAgain, PingPongChange, Playing.
    Engine::Event<AnimationStateChnage> AnimationStateChange;

    // Scene-authored.
    RunWith runWith = RunWith::Sprite;
    int aniIndex = -1;                                // the animation selected before the first frame; -1: none
    Engine::Vector3 commonScaleMultiplier{1, 1, 1};   // multiplies every animation's Scale
    std::vector<MAnimation> characters;
    AnimationState status = AnimationState::Stop;

    // Restarts the current animation from its first frame (nothing when none is selected).
    void Play();
    // Selects and starts an animation. Reports an index outside `characters` ("Provided animation index
    // is not valid") or an animation without frames ("There are no animation at provided index").
    void Play(int newAnimationIndex);
    // Selects and starts the first animation of that name; reports a missing one.
    void Play(std::string_view animationName);
    void Pause();
    void Resume();
    void Stop();
    // Index in `characters` of the first animation called `aniName`, or -1.
    int GetAnimatinIndexByName(std::string_view aniName) const;
    // Sets every animation's Duration: its frames (sprites, or textures when it has no sprites) / FPS.
    void CalculateAnimationDuration();

    // The frame shown now, the animation selected (nullptr: none) and the last event sent.
    int frameIndex() const { return _index; }
    const MAnimation* currentAnimation() const;
    AnimationStateChnage lastEvent() const { return _lstAnimationStateChnage; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    const std::vector<Engine::SpritePtr>& Frames() const;
    void Select(int index);
    void Send(AnimationStateChnage change);
    void ShowFrame();
    void Advance();

    AnimationStateChnage _lstAnimationStateChnage = AnimationStateChnage::Stop;
    float _hold = 0;       // seconds per frame
    float _timeMoved = 0;  // seconds gathered towards the next frame
    int _index = 0;
    int _direction = 1;
    int _speed = 1;
    Engine::Vector3 _finalScale{1, 1, 1};
    int _curAni = -1;  // index of the selected animation in `characters`
    Engine::Ref<Engine::Image> uiImage;
    bool _firstEnableSeen = false;
};

}  // namespace Tavrix::Game
