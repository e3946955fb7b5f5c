/*
 * Steps a UI image through the frames of a selected animation. Play by name finds an index, Play
 * by index checks and selects it, and the plain Play resets the counters and shows frame 0. Update
 * then gathers time while status is Play, Advance moves _index by the animation's type and
 * ShowFrame sets the picture. Listeners run inside Send, so they may change this state before the
 * sending method returns.
 */
#include "presentation/effects/SpriteTextureSwapAnimation.h"

#include <algorithm>

#include "foundation/Log.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

namespace {
const std::vector<Engine::SpritePtr> kNoFrames;
}

const MAnimation* SpriteTextureSwapAnimation::currentAnimation() const {
    return _curAni >= 0 && _curAni < static_cast<int>(characters.size()) ? &characters[static_cast<size_t>(_curAni)]
                                                                           : nullptr;
}

const std::vector<Engine::SpritePtr>& SpriteTextureSwapAnimation::Frames() const {
    const auto* animation = currentAnimation();
    if (!animation) return kNoFrames;
    return runWith == RunWith::Sprite ? animation->Sprites : animation->Textures;
}

void SpriteTextureSwapAnimation::Awake() { uiImage = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>()); }

void SpriteTextureSwapAnimation::Start() {
    // An animation its owner already started (Play right after creating it) stays as it is.
    if (_curAni >= 0) return;
    if (aniIndex >= 0 && aniIndex < static_cast<int>(characters.size())) {
        Select(aniIndex);
    } else {
        aniIndex = -1;
    }
    // Autoplay only sets the status; unlike Play it sends no Start event.
    status = currentAnimation() && currentAnimation()->IsAutoPlay ? AnimationState::Play : AnimationState::Stop;
}

void SpriteTextureSwapAnimation::OnEnable() {
    // The first enable comes before Start, which selects the animation and sets the state itself.
    if (!_firstEnableSeen) {
        _firstEnableSeen = true;
        return;
    }
    // A later enable overrides the status left from before, so an owner must call Play after
    // activating the object.
    status = currentAnimation() && currentAnimation()->IsAutoPlay ? AnimationState::Play : AnimationState::Stop;
}

// The index must already be checked. The object's own scale is replaced: a Scale of 2 with a
// multiplier of 0.5 gives 1.
void SpriteTextureSwapAnimation::Select(int index) {
    _curAni = index;
    const auto& animation = characters[static_cast<size_t>(index)];
    _finalScale = {animation.Scale.x * commonScaleMultiplier.x, animation.Scale.y * commonScaleMultiplier.y,
                   animation.Scale.z * commonScaleMultiplier.z};
    rectTransform().localScale = _finalScale;
}

void SpriteTextureSwapAnimation::Play() {
    if (!currentAnimation()) return;
    _index = 0;
    _direction = 1;
    // Stop, Pause and a finished run leave the speed at 0, which would keep time from gathering.
    _speed = 1;
    _timeMoved = 0;
    status = AnimationState::Play;
    ShowFrame();
    Send(AnimationStateChnage::Start);
}

void SpriteTextureSwapAnimation::Play(int newAnimationIndex) {
    if (newAnimationIndex < 0 || newAnimationIndex >= static_cast<int>(characters.size())) {
        Log::e("Provided animation index is not valid");
        return;
    }
    const auto& animation = characters[static_cast<size_t>(newAnimationIndex)];
    if (animation.Sprites.empty() && animation.Textures.empty()) {
        Log::e("There are no animation at provided index");
        return;
    }
    Select(newAnimationIndex);
    Play();
}

void SpriteTextureSwapAnimation::Play(std::string_view animationName) {
    const int index = GetAnimatinIndexByName(animationName);
    if (index < 0) {
        Log::e("Animation {0} is not setup on obejct: {1}", std::string(animationName), gameObject().name());
        return;
    }
    Play(index);
}

void SpriteTextureSwapAnimation::Pause() {
    status = AnimationState::Pause;
    _speed = 0;
    ShowFrame();
    Send(AnimationStateChnage::Pause);
}

void SpriteTextureSwapAnimation::Resume() {
    status = AnimationState::Play;
    _speed = 1;
    ShowFrame();
    Send(AnimationStateChnage::Resume);
}

// Keeps _index, so the present picture stays. Sends Stop but not End, which marks a run that
// finished by itself.
void SpriteTextureSwapAnimation::Stop() {
    status = AnimationState::Stop;
    _direction = 1;
    _speed = 0;
    ShowFrame();
    Send(AnimationStateChnage::Stop);
}

int SpriteTextureSwapAnimation::GetAnimatinIndexByName(std::string_view aniName) const {
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [&](const MAnimation& a) { return a.AnimationName == aniName; });
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

void SpriteTextureSwapAnimation::CalculateAnimationDuration() {
    for (auto& animation : characters) {
        const size_t frames = !animation.Sprites.empty() ? animation.Sprites.size() : animation.Textures.size();
        // 24 frames at 12 FPS make 2 s; no frames or no FPS gives 0. Update steps by FPS and does
        // not read this.
        animation.Duration = frames > 0 && animation.FPS > 0 ? static_cast<float>(frames) / animation.FPS : 0;
    }
}

void SpriteTextureSwapAnimation::Update() {
    const auto* animation = currentAnimation();
    if (status != AnimationState::Play || !animation) return;
    const auto& time = world().time();
    _timeMoved += (animation->IsIgnoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime()) * _speed;
    // At the default 18 FPS this is about 0.056 s; with game frames of 0.0167 s the fourth one
    // reaches 0.067 s and steps. An FPS of 0 or less steps on every update.
    _hold = animation->FPS > 0 ? 1 / animation->FPS : 0;
    if (_timeMoved < _hold) return;
    Advance();
}

void SpriteTextureSwapAnimation::Advance() {
    const int n = static_cast<int>(Frames().size());
    switch (currentAnimation()->AType) {
        case AnimationType::PingPong:
            // With 4 pictures the index goes 0, 1, 2, 3, 2, 1, 0: it turns on the end pictures, so
            // neither is shown twice in a row.
            _index += _direction;
            if (_index >= n - 1) {
                _direction = -1;
                Send(AnimationStateChnage::PingPongChange);
            }
            if (_index <= 0) {
                _direction = 1;
                Send(AnimationStateChnage::PingPongChange);
            }
            break;
        case AnimationType::Loop:
            if (++_index >= n) {
                Send(AnimationStateChnage::LoopStartAgain);
                _index = 0;
            }
            break;
        case AnimationType::Once:
            // With 3 pictures, stepping on from 2 gives 3, which ends the run and puts the index
            // back to 2. The last picture has by then had its full time.
            _index = std::clamp(_index + 1, 0, n);
            if (_index >= n) {
                _index = std::max(0, n - 1);
                status = AnimationState::Stop;
                _direction = 1;
                _speed = 0;
                ShowFrame();
                Send(AnimationStateChnage::Stop);
                Send(AnimationStateChnage::End);
                // The End listener may have cleared the picture or started another animation;
                // going on would reset its time and draw again.
                return;
            }
            break;
    }
    // One picture per frame at most: a long frame does not skip pictures.
    _timeMoved = 0;
    // Sent on the first step after a different event, not on every step.
    if (_lstAnimationStateChnage != AnimationStateChnage::Playing) Send(AnimationStateChnage::Playing);
    ShowFrame();
}

void SpriteTextureSwapAnimation::ShowFrame() {
    const auto& frames = Frames();
    // An index outside the list or an empty sprite keeps the picture already shown.
    if (_index < 0 || _index >= static_cast<int>(frames.size()) || !frames[static_cast<size_t>(_index)]) return;
    if (!uiImage) uiImage = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
    if (uiImage) uiImage->sprite = frames[static_cast<size_t>(_index)];
}

void SpriteTextureSwapAnimation::Send(AnimationStateChnage change) {
    // Stored before the call so that a listener reading lastEvent sees this change.
    _lstAnimationStateChnage = change;
    AnimationStateChange.Invoke(change);
}

}  // namespace Tavrix::Game
