#pragma once
// Effects that clean up after themselves, in real time (they go on while the game's time stands).

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavrix::Game {

// On a particle effect. A looping effect plays for `_destroyTimer` seconds, stops, gets 2 s for its last
// particles and is destroyed (the passed certificate's fireworks fade their tint out just before); a
// one-shot effect goes as soon as it has stopped playing: deactivated when `_onlyDeactivate`, else
// destroyed.
class EffectAutoDestruct : public Engine::Component {
public:
    // Objects whose name holds this are the passed certificate's fireworks.
    static constexpr std::string_view kFireworksName = "GameEnd Fireworks";
    // Seconds of real time a looping effect plays before it winds down.
    static constexpr float kWindDownSeconds = 2;

    float _destroyTimer = 3;
    bool _onlyDeactivate = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Finish();

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _armed = false;           // enabled, not yet looked at
    bool _waitingForStop = false;  // a one-shot effect, checked every frame
};

// Destroys its object once `delay` seconds of real time have passed since it was created.
class AutoDestructAfterDelay : public Engine::Component {
public:
    float delay = 1;

protected:
    void LateUpdate() override;

private:
    double _elapsed = 0;
};

}  // namespace Tavrix::Game
