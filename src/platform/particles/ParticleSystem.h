#pragma once
// Simple CPU particles drawn through the UI draw list: sparkles, confetti, fireworks, bursts of stars.
//
// Particles live in the emitter's local space, in canvas units (they move, turn and scale with the
// emitter). A cycle lasts `duration` seconds: particles are emitted at `rateOverTime` and in `bursts` at
// set times of the cycle; a looping system starts the next cycle, a one-shot one stops emitting and stops
// playing once its last particle has died.
//
// Each system draws on its own random source (`randomSeed`), never on the world's: the game's seeded
// shuffles must not change because an effect happened to play.

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Engine {

// A value picked uniformly between `min` and `max` for each particle.
struct ParticleRange {
    float min = 0;
    float max = 0;
    static constexpr ParticleRange Constant(float value) { return {value, value}; }
};

// `count` particles at `time` seconds into each cycle, `cycles` times, `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
};

// Where particles are born and which way they leave. Angles in degrees, counter-clockwise, 0 = right,
// 90 = up.
struct ParticleShape {
    enum class Kind {
        Point,          // at the emitter, heading anywhere within the arc
        Circle,         // inside the circle's arc (or on its rim with `edgeOnly`), heading outwards
        Cone,           // across a base of 2 × radius facing `direction`, heading within the arc
        RectangleEdge,  // on the outline of a `size` rectangle centred on the emitter, heading outwards
    };
    Kind kind = Kind::Point;
    float direction = 90;   // centre of the arc
    float arc = 360;        // spread of directions (Point, Cone) or of positions (Circle)
    float radius = 0;       // canvas units
    bool edgeOnly = false;  // Circle: born on the rim only
    Vector2 size{200, 200}; // RectangleEdge
};

// Colour and size over a particle's life: the start values are multiplied by a blend from `from` to `to`.
struct ParticleOverLifetime {
    bool enabled = false;
    Color colorFrom = Color::white();
    Color colorTo = Color::white().WithAlpha(0);  // the usual fade-out
    float sizeFrom = 1;
    float sizeTo = 1;
};

class ParticleSystem : public Graphic {
public:
    ParticleSystem();

    // Main settings.
    float duration = 1;         // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;    // plays each time the system becomes enabled and active
    bool useUnscaledTime = false;  // runs in real time, also while the game's timeScale is 0
    int maxParticles = 200;
    Color startColor = Color::white();
    ParticleRange startLifetime = ParticleRange::Constant(1);   // seconds
    ParticleRange startSpeed = ParticleRange::Constant(200);    // canvas units per second
    ParticleRange startSize = ParticleRange::Constant(24);      // canvas units across
    ParticleRange startRotation = ParticleRange::Constant(0);   // degrees
    ParticleRange rotationSpeed = ParticleRange::Constant(0);   // degrees per second
    Vector2 gravity{0, 0};     // canvas units per second², e.g. {0, -900} to fall
    float drag = 0;            // share of speed lost per second, 0..
    ParticleOverLifetime overLifetime;
    // Emission.
    float rateOverTime = 10;   // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    // Looks: the sprite, or a plain round dot when empty; tinted by the particle's colour and `color`.
    SpritePtr sprite;
    // 0: seeded from the object's id. Set it to get the very same pattern on every play.
    uint64_t randomSeed = 0;

    // Starts a cycle from its beginning; a paused system goes on; a playing one is left alone. Living
    // particles stay. `withChildren` also plays the systems in the object's children.
    void Play(bool withChildren = true);
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Freezes the system and its particles where they are; Play resumes.
    void Pause(bool withChildren = true);
    // Removes every living particle.
    void Clear(bool withChildren = true);
    // Advances by `seconds` at once (in small steps, so bursts and rates come out as in real time) and
    // leaves the system paused; `restart` first clears it and starts from the beginning.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Playing: emitting or waiting for the particles of a finished one-shot cycle. False when paused.
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    // Playing, paused or with particles still alive.
    bool IsAlive() const { return _state != State::Stopped || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _time; }

    void PopulateDrawList(DrawList& list, float alpha) const override;

    // One living particle, in the emitter's local space.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 24;
        float rotation = 0;
        float spin = 0;
        Color color;
    };
    const std::vector<Particle>& particles() const { return _particles; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <typename Fn> void ForEachSystem(bool withChildren, Fn fn);
    void Restart();
    void Reseed();
    void Step(float seconds);
    void StepChunk(float seconds);
    void MoveParticles(float seconds);
    void Emit(float from, float to);
    void Spawn(int count);
    float Pick(ParticleRange range);

    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0;              // seconds into the cycle
    double _rateDebt = 0;         // fractional particles owed to the rate
    bool _seeded = false;
    RandomSource _random;
    std::vector<Particle> _particles;
};

}  // namespace Engine
