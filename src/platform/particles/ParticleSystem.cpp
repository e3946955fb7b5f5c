/*
 * Simulates a list of particles and turns it into draw commands. Time from Update or Simulate goes
 * through Step, which cuts it into chunks; each chunk ages and moves the living particles, then
 * emits new ones for the stretch of the cycle it covers. Emitting is tracked apart from the state,
 * so a one-shot system stays Playing until its last particle dies, and a stopped one still moves
 * the particles it has left. Drawing only reads the list.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace Engine {

namespace {

// Longest step of the simulation: a long frame or a Simulate call is cut into steps this short so that
// gravity curves and emission times come out the same as in a smooth run.
constexpr float kMaxStep = 1.0f / 30.0f;

Vector2 Heading(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleSystem::ParticleSystem() { raycastTarget = false; }

// ---- control ---------------------------------------------------------------------------------------

template <typename Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn fn) {
    fn(*this);
    if (!withChildren) return;
    for (auto* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) fn(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Resuming keeps _time and _rateDebt, while Restart sets both to zero.
        if (system._state == State::Paused)
            system._state = State::Playing;
        else if (system._state == State::Stopped)
            system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        // Without `clear` the particles stay, and Update keeps stepping them until the list is
        // empty.
        system._state = State::Stopped;
        system._emitting = false;
        if (clear) system._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system._state == State::Playing) system._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system._particles.clear();
            system.Restart();
        } else if (system._state != State::Playing) {
            if (system._state == State::Stopped) system.Restart();
            // StepChunk emits only while Playing, so a paused system is switched over for the step
            // and paused again below.
            system._state = State::Playing;
        }
        system.Step(std::max(seconds, 0.0f));
        // A one-shot system that ran out during the step is Stopped by now and stays so.
        if (system._state == State::Playing) system._state = State::Paused;
    });
}

void ParticleSystem::Restart() {
    // A set seed is applied again at every restart, which repeats the pattern; with seed 0 the
    // source is seeded once and runs on, so later plays differ.
    if (!_seeded || randomSeed != 0) Reseed();
    _state = State::Playing;
    _emitting = true;
    _time = 0;
    _rateDebt = 0;
}

void ParticleSystem::Reseed() {
    // Instance ids are small consecutive numbers; spread them so neighbouring effects do not look alike.
    _random.InitState(randomSeed != 0 ? randomSeed : GetInstanceID() * 0x9E3779B97F4A7C15ULL);
    _seeded = true;
}

// ---- life cycle ------------------------------------------------------------------------------------

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (_state == State::Paused) return;
    if (_state == State::Stopped && _particles.empty()) return;
    const auto& clock = world().time();
    Step(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleSystem::OnDisable() {
    Stop(false, true);
    _time = 0;
}

// ---- simulation ------------------------------------------------------------------------------------

void ParticleSystem::Step(float seconds) {
    while (seconds > 0) {
        // A step of 0.05 s becomes chunks of about 0.033 and 0.017 s.
        const float chunk = std::min(seconds, kMaxStep);
        StepChunk(chunk);
        seconds -= chunk;
    }
}

void ParticleSystem::StepChunk(float seconds) {
    // Comes before the state check so that stopped systems still move, and before emission so that
    // new particles start at age 0.
    MoveParticles(seconds);
    if (_state != State::Playing) return;
    if (_emitting) {
        // The lower bound keeps the loop below finite when duration is zero or negative.
        const float cycle = std::max(duration, 1e-3f);
        float end = _time + seconds;
        // With a looping cycle of 1 s, a chunk from 0.98 to 1.01 emits for 0.98..1, wraps, and
        // then emits for 0..0.01 after the loop. A chunk longer than the cycle goes round several
        // times.
        while (_emitting && end >= cycle) {
            Emit(_time, cycle);
            if (loop) {
                end -= cycle;
                _time = 0;
            } else {
                _emitting = false;
                _time = cycle;
            }
        }
        if (_emitting) {
            Emit(_time, end);
            _time = end;
        }
    }
    // Checked after emission, so particles born in this very chunk keep the system Playing.
    if (!_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::MoveParticles(float seconds) {
    std::erase_if(_particles, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    // Drag 3 over a 1/30 s chunk keeps 0.9 of the speed. Above 1 / seconds the factor would turn
    // negative and reverse the motion, hence the floor at 0.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (auto& p : _particles) {
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
}

void ParticleSystem::Emit(float from, float to) {
    if (to <= from) return;
    _rateDebt += static_cast<double>(std::max(rateOverTime, 0.0f)) * (to - from);
    // The allowance keeps 60 frames of 1/60 s at 10 per second at exactly 10 despite rounding.
    const auto owed = static_cast<int>(std::floor(_rateDebt + 1e-4));
    // The allowance can release a particle slightly early and leave the debt just below zero; that
    // is cut to zero.
    _rateDebt = std::max(0.0, _rateDebt - owed);
    int count = owed;
    for (const auto& burst : bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + cycle * burst.interval;
            // The window includes `from` but not `to`, so a burst on the border of two chunks
            // fires once. Repeats do not run past the cycle: time 0.5, interval 0.25 and 3 cycles
            // in a 1 s duration fire at 0.5 and 0.75, not at 1.
            if (at >= from && at < to) count += std::max(burst.count, 0);
        }
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are dropped for good, as Emit has already taken them off the
    // debt. A limit lowered below the current count gives a negative number and spawns none.
    count = std::min(count, std::max(maxParticles, 0) - particleCount());
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Both values are drawn for every shape, so each particle takes the same seven draws, five
        // of them in Pick. Reordering the draws changes the pattern of a fixed seed.
        const float a = _random.value();
        const float b = _random.value();
        float heading = shape.direction + (a - 0.5f) * shape.arc;
        switch (shape.kind) {
            case ParticleShape::Kind::Point: break;
            case ParticleShape::Kind::Circle:
                // The square root spreads births evenly over the area: b = 0.25 gives half the
                // radius, and that inner circle holds a quarter of the area.
                p.position = Heading(heading) * (shape.edgeOnly ? shape.radius : shape.radius * std::sqrt(b));
                break;
            case ParticleShape::Kind::Cone:
                p.position = Heading(shape.direction + 90) * ((b - 0.5f) * 2 * shape.radius);
                break;
            case ParticleShape::Kind::RectangleEdge: {
                const float w = shape.size.x, h = shape.size.y;
                // Walks the outline from the lower-left corner, so longer sides get more
                // particles. For 200 × 100 and a = 0.4, along is 240: 200 cover the bottom and 40
                // remain on the right side, at {100, -10}.
                float along = a * 2 * (w + h);
                if (along < w) {
                    p.position = {along - w / 2, -h / 2}, heading = -90;
                } else if ((along -= w) < h) {
                    p.position = {w / 2, along - h / 2}, heading = 0;
                } else if ((along -= h) < w) {
                    p.position = {w / 2 - along, h / 2}, heading = 90;
                } else {
                    along -= w;
                    p.position = {-w / 2, h / 2 - along}, heading = 180;
                }
                break;
            }
        }
        p.velocity = Heading(heading) * Pick(startSpeed);
        // Kept above zero because drawing divides age by it.
        p.lifetime = std::max(Pick(startLifetime), 1e-3f);
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.spin = Pick(rotationSpeed);
        p.color = startColor;
        _particles.push_back(p);
    }
}

float ParticleSystem::Pick(ParticleRange range) {
    // Always draw, even for a constant, so changing one range does not reshuffle the others.
    return range.min + (range.max - range.min) * _random.value();
}

// ---- drawing ---------------------------------------------------------------------------------------

void ParticleSystem::PopulateDrawList(DrawList& list, float alpha) const {
    if (_particles.empty()) return;
    const Affine2D toCanvas = rectTransform().LocalToCanvas();
    // The root of the determinant is the emitter's overall scale: doubling both axes gives a
    // determinant of 4 and a scale of 2. A mirrored emitter has a negative one, hence fabs.
    const float canvasScale = std::sqrt(std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
    for (const auto& p : _particles) {
        Color tint = p.color * color;
        float size = p.size;
        if (overLifetime.enabled) {
            const float u = Mathf::Clamp01(p.age / p.lifetime);
            tint = tint * Color::Lerp(overLifetime.colorFrom, overLifetime.colorTo, u);
            size *= Mathf::Lerp(overLifetime.sizeFrom, overLifetime.sizeTo, u);
        }
        tint.a *= alpha;
        if (tint.a <= 0 || size <= 0) continue;

        DrawCommand command;
        // The particle's own placement applies first, then the emitter's; the rect is centred on
        // the origin, so it turns about its middle.
        command.toCanvas = toCanvas * Affine2D::TRS(p.position, p.rotation, {1, 1});
        command.rect = {-size / 2, -size / 2, size, size};
        command.color = tint;
        if (sprite) {
            command.kind = DrawCommand::Kind::Sprite;
            command.sprite = sprite;
        } else {
            command.kind = DrawCommand::Kind::Solid;
            // Half the side rounds the square into a dot. The rect gets the emitter's scale
            // through toCanvas, the radius gets it here.
            command.cornerRadius = size / 2 * canvasScale;
        }
        list.commands.push_back(std::move(command));
    }
}

}  // namespace Engine
