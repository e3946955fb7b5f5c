/*
 * Removes spawned effects in real time. Enabling arms EffectAutoDestruct, and its next Update
 * picks one of two paths: a looping effect is handed to the WindDown coroutine, while a one-shot
 * effect is polled each frame until it stops and then goes through Finish. AutoDestructAfterDelay
 * ignores particles and only counts time.
 */
#include "presentation/effects/SelfDestruct.h"

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game {

namespace {

// The parameters are taken by value because the coroutine outlives the call. With playSeconds 3
// the effect stops at 3 s and finish runs at 5 s.
Engine::Routine WindDown(Engine::Ref<Engine::ParticleSystem> effect, float playSeconds, std::function<void()> finish) {
    co_await Engine::WaitForSecondsRealtime(playSeconds);
    if (effect) effect->Stop();
    co_await Engine::WaitForSecondsRealtime(EffectAutoDestruct::kWindDownSeconds);
    finish();
}

}  // namespace

void EffectAutoDestruct::Awake() {
    _particleSystem = Engine::Ref<Engine::ParticleSystem>(gameObject().GetComponentInChildren<Engine::ParticleSystem>(true));
}

// Arms on each enable, so an effect that was only deactivated is judged again when it is reused.
void EffectAutoDestruct::OnEnable() { _armed = true; }

void EffectAutoDestruct::Update() {
    // Decided on the first frame after enabling, so settings made right after creation count.
    if (_armed) {
        _armed = false;
        if (_particleSystem && _particleSystem->loop) {
            StartCoroutine(WindDown(_particleSystem, _destroyTimer, [this] {
                if (gameObject().name().find(kFireworksName) != std::string::npos)
                    if (auto* ui = UIManager::Existing()) ui->FadeImage();
                world().Destroy(&gameObject());
            }));
            return;
        }
        _waitingForStop = true;
    }
    // An object without a particle system counts as finished at once.
    if (!_waitingForStop || (_particleSystem && _particleSystem->isPlaying())) return;
    _waitingForStop = false;
    Finish();
}

void EffectAutoDestruct::Finish() {
    if (_onlyDeactivate) {
        gameObject().SetActive(false);
    } else {
        world().Destroy(&gameObject());
    }
}

void AutoDestructAfterDelay::LateUpdate() {
    _elapsed += world().time().unscaledDeltaTime();
    if (_elapsed >= delay) world().Destroy(&gameObject());
}

}  // namespace Tavrix::Game
