/*
 * Sets up particle systems with exact rates, bursts and lifetimes, so that the number of live
 * particles at a given moment can be worked out by hand and compared. Time moves either with the
 * world, through Advance, or by Simulate, which steps a system at once and leaves it paused. Other
 * checks read the particles' positions and velocities, or the draw commands made from them. The
 * systems are configured while inactive and start on activation only if they are set to play on
 * awake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"

using namespace Engine;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    World world;

    // A system on a new object, configured while its object is still inactive (as a scene builds it).
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure, GameObject* parent = nullptr) {
        auto* go = world.CreateGameObject("Sparkles", parent);
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        // Long-lived particles and no steady emission are the baseline, so a test sees only what
        // it asks for. They are set before configure runs so that it can override them.
        system->startLifetime = ParticleRange::Constant(10);
        system->rateOverTime = 0;
        configure(*system);
        go->SetActive(true);
        return system;
    }
};

TEST_F(ParticleTest, ABurstEmitsOnceThenTheOneShotSystemEndsWhenItsParticlesDie) {
    auto* burst = Make([](ParticleSystem& p) {
        p.loop = false;
        p.duration = 0.5f;
        p.startLifetime = ParticleRange::Constant(1);
        // The second burst fires twice, 3 particles at 0.2 seconds and 3 more at 0.3.
        p.bursts = {{.time = 0, .count = 12}, {.time = 0.2f, .count = 3, .cycles = 2, .interval = 0.1f}};
    });
    EXPECT_TRUE(burst->isPlaying());
    // The steps add up to about 0.02, 0.22, 0.32, 0.82, 1.12 and 1.37 seconds. The count grows 12,
    // 15, 18 and holds; the first 12 die at 1.0, which leaves 6, and those die at 1.2 and 1.3.
    const std::pair<double, int> counts[] = {{1 / 60.0, 12}, {0.2, 15}, {0.1, 18}, {0.5, 18}, {0.3, 6}, {0.25, 0}};
    for (const auto& [seconds, expected] : counts) {
        world.Advance(seconds);
        EXPECT_EQ(burst->particleCount(), expected) << "at " << world.time().time();
    }
    EXPECT_FALSE(burst->isEmitting());
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(ParticleTest, ARateEmitsEvenlyAndLifetimeAndMaximumCapTheCount) {
    // The baseline lifetime of 10 seconds outlasts the three checked here, so no particle dies and
    // the count is exactly 10 per second.
    auto* stream = Make([](ParticleSystem& p) { p.rateOverTime = 10; p.duration = 100; });
    auto* brief = Make([](ParticleSystem& p) { p.rateOverTime = 10; p.startLifetime = ParticleRange::Constant(0.5f); });
    auto* capped = Make([](ParticleSystem& p) { p.rateOverTime = 100; p.maxParticles = 7; });
    for (int second = 1; second <= 3; ++second) {
        world.Advance(1);
        EXPECT_EQ(stream->particleCount(), 10 * second);
        // Rate times lifetime, 10 * 0.5 = 5, is the steady number; it may be one off depending on
        // whether a birth or a death falls first around the check.
        EXPECT_NEAR(brief->particleCount(), 5, 1);
        EXPECT_EQ(capped->particleCount(), 7);
    }
}

TEST_F(ParticleTest, ALoopingSystemStartsEachCycleAgainAndAOneShotOneDoesNot) {
    auto make = [&](bool loop) {
        return Make([loop](ParticleSystem& p) {
            p.loop = loop;
            p.duration = 1;
            p.startLifetime = ParticleRange::Constant(0.5f);
            p.bursts = {{.time = 0, .count = 5}};
        });
    };
    auto* looping = make(true);
    auto* once = make(false);
    // The burst at 0 has died at 0.5, but the one second cycle is still running.
    world.Advance(0.7);
    EXPECT_EQ(looping->particleCount(), 0);
    EXPECT_EQ(once->particleCount(), 0);
    EXPECT_TRUE(once->isPlaying());  // its cycle is not over yet
    // At 1.2 seconds the loop is 0.2 into its second cycle, where the burst has fired again and is
    // still alive.
    world.Advance(0.5);
    EXPECT_EQ(looping->particleCount(), 5);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.2f, 0.02f);
    EXPECT_EQ(once->particleCount(), 0);
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(ParticleTest, StopEndsEmissionAndLetsParticlesLiveOutTheirLivesUnlessCleared) {
    auto* stream = Make([](ParticleSystem& p) { p.rateOverTime = 10; p.startLifetime = ParticleRange::Constant(1); });
    world.Advance(1);
    stream->Stop();
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_TRUE(stream->IsAlive());
    const int left = stream->particleCount();
    // Half of the one second lifetime passes, so the older particles die and the younger remain.
    world.Advance(0.5);
    EXPECT_LT(stream->particleCount(), left);
    EXPECT_GT(stream->particleCount(), 0);
    // The first argument includes child systems; the second clears the living particles as well.
    stream->Stop(true, true);
    EXPECT_EQ(stream->particleCount(), 0);

    stream->Play();
    world.Advance(0.5);
    // Playing after a stop emits afresh: 0.5 seconds at 10 per second.
    EXPECT_EQ(stream->particleCount(), 5);
}

TEST_F(ParticleTest, SimulateAdvancesAtOnceAndLeavesTheSystemPaused) {
    auto* stream = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.rateOverTime = 10;
        p.bursts = {{.time = 0.25f, .count = 4}};
    });
    EXPECT_FALSE(stream->isPlaying());
    // 0.55 seconds at 10 per second gives 5 whole particles, and the burst at 0.25 adds 4.
    stream->Simulate(0.55f);
    EXPECT_EQ(stream->particleCount(), 9);
    EXPECT_TRUE(stream->isPaused());
    EXPECT_NEAR(stream->time(), 0.55f, 1e-4f);

    // World time passes, but the paused system neither emits nor ages.
    world.Advance(1);
    EXPECT_EQ(stream->particleCount(), 9);
    // The last argument turns off the restart, so the system goes on to 1.05 seconds: 10 from the
    // rate and the same 4 from the burst make 14.
    stream->Simulate(0.5f, true, false);
    EXPECT_EQ(stream->particleCount(), 14);
    stream->Simulate(0.1f);  // restart: cleared and from the top
    EXPECT_EQ(stream->particleCount(), 1);

    stream->Play();
    // Play goes on from the simulated 0.1 to 0.3 seconds: 3 from the rate, plus 4 as the burst at
    // 0.25 is passed.
    world.Advance(0.2);
    EXPECT_EQ(stream->particleCount(), 7);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSamePatternAndTheWorldsRandomIsNotTouched) {
    auto configure = [](ParticleSystem& p) {
        p.randomSeed = 42;
        p.startSpeed = {50, 300};
        p.startSize = {5, 40};
        p.shape.kind = ParticleShape::Kind::Circle;
        p.shape.radius = 100;
        p.bursts = {{.count = 20}};
    };
    // A copy of the generator's state. If no system drew from the world's generator, the copy and
    // the original give the same next value at the end.
    RandomSource before = world.random();
    auto* a = Make(configure);
    auto* b = Make(configure);
    world.Advance(0.5);
    Make([](ParticleSystem& p) { p.rateOverTime = 50; });  // seeded from its id
    world.Advance(0.5);

    ASSERT_EQ(a->particleCount(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
    }
    // Guards against a pattern in which every particle is alike, which would make the comparison
    // above pass for nothing.
    EXPECT_NE(a->particles()[0].size, a->particles()[1].size);
    EXPECT_EQ(before.NextBits(), world.random().NextBits());
}

TEST_F(ParticleTest, UnscaledSystemsRunWhileTheGameClockIsPaused) {
    auto* scaled = Make([](ParticleSystem& p) { p.rateOverTime = 10; });
    auto* unscaled = Make([](ParticleSystem& p) { p.rateOverTime = 10; p.useUnscaledTime = true; });
    world.time().timeScale(0);
    world.Advance(1);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
}

TEST_F(ParticleTest, ParticlesFlyOutFromTheirShape) {
    // A shape together with the check that each particle it emits must pass.
    struct Case {
        const char* name;
        ParticleShape shape;
        std::function<void(const ParticleSystem::Particle&)> check;
    };
    const Case cases[] = {
        {"point, upward cone of directions", {.kind = ParticleShape::Kind::Point, .direction = 90, .arc = 60},
         [](const auto& p) {
             EXPECT_EQ(p.position, Vector2{});
             // An arc of 60 degrees reaches 30 to either side of straight up, so at speed 100 the
             // upward part is at least 100 * cos 30, about 86.6.
             EXPECT_GE(p.velocity.y, 100 * std::cos(30 * Mathf::Deg2Rad) - 1e-3f);
         }},
        {"circle rim, outward", {.kind = ParticleShape::Kind::Circle, .radius = 50, .edgeOnly = true},
         [](const auto& p) {
             EXPECT_NEAR(p.position.magnitude(), 50, 1e-3f);
             // A cross product of zero means the velocity lies along the line from the centre; the
             // positive dot product that follows means it points away from it.
             EXPECT_NEAR(p.velocity.x * p.position.y - p.velocity.y * p.position.x, 0, 1e-2f);
             EXPECT_GT(p.velocity.x * p.position.x + p.velocity.y * p.position.y, 0);
         }},
        {"cone base facing right", {.kind = ParticleShape::Kind::Cone, .direction = 0, .arc = 20, .radius = 30},
         [](const auto& p) {
             // The cone faces along x, so its base is a line across that: x stays 0 and y spreads
             // up to the radius on both sides.
             EXPECT_NEAR(p.position.x, 0, 1e-3f);
             EXPECT_LE(std::fabs(p.position.y), 30);
             EXPECT_GE(p.velocity.x, 100 * std::cos(10 * Mathf::Deg2Rad) - 1e-3f);
         }},
        {"rectangle outline, outward", {.kind = ParticleShape::Kind::RectangleEdge, .size = {400, 100}},
         [](const auto& p) {
             // The rectangle is centred on the emitter, so its edges lie at half its size: 200 in
             // x and 50 in y.
             const bool onSide = std::fabs(std::fabs(p.position.x) - 200) < 1e-3f;
             const bool onTopOrBottom = std::fabs(std::fabs(p.position.y) - 50) < 1e-3f;
             EXPECT_TRUE(onSide || onTopOrBottom) << p.position.x << "," << p.position.y;
             EXPECT_GT(p.velocity.x * p.position.x + p.velocity.y * p.position.y, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* system = Make([&](ParticleSystem& p) {
            p.playOnAwake = false;
            p.shape = c.shape;
            p.startSpeed = ParticleRange::Constant(100);
            p.bursts = {{.count = 40}};
        });
        // A step of no length emits nothing, not even a burst due at the start.
        system->Simulate(0);
        ASSERT_EQ(system->particleCount(), 0);
        // Just long enough for the burst to fire. The checks need the particles at their
        // birthplace: at speed 100 even this step would move them 0.01, more than the tolerances
        // on position allow.
        system->Simulate(1e-4f);
        ASSERT_EQ(system->particleCount(), 40);
        for (const auto& p : system->particles()) c.check(p);
    }
}

TEST_F(ParticleTest, GravityAndSpinMoveEveryParticle) {
    auto* falling = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startSpeed = ParticleRange::Constant(0);
        p.gravity = {0, -100};
        p.rotationSpeed = ParticleRange::Constant(90);
        p.bursts = {{.count = 1}};
    });
    falling->Simulate(1);
    const auto& p = falling->particles().at(0);
    // The expected values are worked out from the particle's own age, since it may be born
    // slightly after the simulation starts.
    ASSERT_GT(p.age, 0.9f);
    EXPECT_NEAR(p.velocity.y, -100 * p.age, 0.01f);
    // Fall from rest is half the acceleration times the age squared. The wide tolerance leaves
    // room for motion worked out in steps, which strays a little from the formula.
    EXPECT_NEAR(p.position.y, -50 * p.age * p.age, 2);
    EXPECT_NEAR(p.position.x, 0, 1e-6f);
    EXPECT_NEAR(p.rotation, 90 * p.age, 0.01f);
}

TEST_F(ParticleTest, PlayStopAndSimulateReachChildSystemsToo) {
    auto* rocket = Make([](ParticleSystem& p) { p.playOnAwake = false; p.bursts = {{.count = 1}}; });
    // Made as a child of the rocket's object, which is what lets calls on the rocket reach it.
    auto* sparks = Make([](ParticleSystem& p) { p.playOnAwake = false; p.bursts = {{.count = 8}}; }, &rocket->gameObject());
    rocket->Play();
    EXPECT_TRUE(sparks->isPlaying());
    rocket->Simulate(0.1f);
    EXPECT_EQ(sparks->particleCount(), 8);
    // With false the children are left out, so only the rocket is cleared; Clear without arguments
    // includes them.
    rocket->Stop(false, true);
    EXPECT_EQ(rocket->particleCount(), 0);
    EXPECT_EQ(sparks->particleCount(), 8);
    rocket->Clear();
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(ParticleTest, DrawsADotOrTheSpritePerParticleAtTheEmitterWithTheFadeApplied) {
    auto* dots = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startSpeed = ParticleRange::Constant(0);
        p.startSize = ParticleRange::Constant(20);
        p.startLifetime = ParticleRange::Constant(1);
        p.startColor = Color{1, 0, 0, 1};
        p.overLifetime.enabled = true;  // fades out, keeps size
        p.bursts = {{.count = 3}};
    });
    dots->gameObject().rectTransform().anchoredPosition = {100, 0};
    // Halfway through the one second lifetime, so the fade has brought alpha down to about 0.5.
    dots->Simulate(0.5f);

    DrawList list;
    dots->PopulateDrawList(list, 0.5f);
    ASSERT_EQ(list.commands.size(), 3u);
    const auto& dot = list.commands[0];
    EXPECT_EQ(dot.kind, DrawCommand::Kind::Solid);
    // A radius of half the size turns the 20 by 20 square into a round dot.
    EXPECT_FLOAT_EQ(dot.cornerRadius, 10);
    EXPECT_EQ(dot.rect, (Rect{-10, -10, 20, 20}));
    EXPECT_NEAR(dot.color.r, 1, 1e-5f);
    EXPECT_NEAR(dot.color.a, 0.25f, 0.03f);  // half faded, times the groups' half
    // The particles have no speed, so the local origin is the emitter itself, which sits 100 to
    // the right of the canvas centre.
    const Vector2 centre = dot.toCanvas.Apply({0, 0});
    EXPECT_NEAR(centre.x, RectTransform::kCanvasWidth / 2 + 100, 1e-3f);
    EXPECT_NEAR(centre.y, RectTransform::kCanvasHeight / 2, 1e-3f);

    auto star = std::make_shared<Sprite>();
    star->name = "star";
    dots->sprite = star;
    // Emptied so that the first command is sure to come from the second call, made after the
    // sprite was set.
    list.commands.clear();
    dots->PopulateDrawList(list, 1);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(list.commands[0].sprite->name, "star");
}

TEST_F(ParticleTest, HidingTheObjectClearsItAndShowingItPlaysAgain) {
    auto* effect = Make([](ParticleSystem& p) { p.rateOverTime = 10; });
    world.Advance(0.5);
    effect->gameObject().SetActive(false);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());
    effect->gameObject().SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // The count starts from nothing: 0.3 seconds at 10 per second gives 3, with none of the 0.5
    // seconds before hiding carried over.
    world.Advance(0.3);
    EXPECT_EQ(effect->particleCount(), 3);
}

}  // namespace
