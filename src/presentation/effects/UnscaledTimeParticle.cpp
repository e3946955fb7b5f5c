/*
 * Steps a particle system by the unscaled frame time while _isSimulate is set: Awake takes the
 * flag from playOnAwake, Simulate() sets it, and Play() and Stop() clear it.
 */
#include "presentation/effects/UnscaledTimeParticle.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"

namespace Tavrix::Game {

void UnscaleTimeParticle::Awake() {
    _particleSystem = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
    _isSimulate = _particleSystem && _particleSystem->playOnAwake;
}

void UnscaleTimeParticle::Update() {
    if (!_isSimulate || !_particleSystem) return;
    const float step = world().time().unscaledDeltaTime();
    _deltaTime += step;
    if (_deltaTime >= _particleSystem->duration) {
        if (!_particleSystem->loop) {
            Stop();
            return;
        }
        // Carries the overshoot into the next cycle: with a duration of 2, a count of 2.25 goes on
        // from 0.25.
        _deltaTime -= _particleSystem->duration;
    }
    // Simulating leaves the effect paused, so its own game-time playback does not move it as well.
    _particleSystem->Simulate(step, true, false);
}

void UnscaleTimeParticle::Simulate() {
    if (!_particleSystem) return;
    _deltaTime = 0;
    _isSimulate = true;
    // A zero step with the last flag set rewinds the effect without advancing it; Update moves it
    // from there.
    _particleSystem->Simulate(0, true, true);
}

void UnscaleTimeParticle::Play() {
    _isSimulate = false;
    if (_particleSystem) _particleSystem->Play();
}

void UnscaleTimeParticle::Stop() {
    _isSimulate = false;
    _deltaTime = 0;
    if (_particleSystem) _particleSystem->Stop();
}

}  // namespace Tavrix::Game
