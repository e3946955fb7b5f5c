#pragma once
// Keeps a particle effect moving in real time while the game's time is stopped (a paused clock, a
// full-screen ad): the effect is advanced by hand every frame by the real frame time.

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavrix::Game {

class UnscaleTimeParticle : public Engine::Component {
public:
    // Restarts the effect in real-time mode.
    void Simulate();
    // Hands the effect back to its normal (game-time) playback.
    void Play();
    void Stop();

    // Whether the effect is being driven in real time, and how far into its cycle it is.
    bool isSimulating() const { return _isSimulate; }
    float deltaTime() const { return _deltaTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _isSimulate = false;
    float _deltaTime = 0;
};

// The same behaviour under the name the effect animators are authored with.
class UnscaledTimeParticleAnimator : public UnscaleTimeParticle {};

}  // namespace Tavrix::Game
