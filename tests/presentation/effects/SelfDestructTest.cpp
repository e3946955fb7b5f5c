// Effects that clean up after themselves in real time, particles that move while the game's time
// stands still, and the lists of objects switched on or off when a screen shows.

#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/effects/IdleToRunAndBack.h"
#include "presentation/effects/SelfDestruct.h"
#include "presentation/effects/SwitchLists.h"
#include "presentation/effects/UnscaledTimeParticle.h"

namespace {

using namespace Tavrix::Game;

constexpr float kFrame = 1.0f / 60.0f;

class Effects : public ::testing::Test {
protected:
    // An effect on a new object; it plays once unless `loop`.
    Engine::ParticleSystem* Effect(bool loop, float duration = 0.5f) {
        auto* effect = world.CreateGameObject("Effect")->AddComponent<Engine::ParticleSystem>();
        effect->loop = loop;
        effect->duration = duration;
        // With particles living 0.2 s, a one-shot of 0.5 s is completely over after about 0.7 s.
        // The waits in the one-shot test lie on either side of that.
        effect->startLifetime = Engine::ParticleRange::Constant(0.2f);
        return effect;
    }

    Engine::World world;
};

TEST_F(Effects, ALoopingEffectPlaysItsTimeWindsDownForTwoSecondsAndGoesWhileTheClockStands) {
    auto* effect = Effect(true);
    auto* destruct = effect->gameObject().AddComponent<EffectAutoDestruct>();
    // One real second of play, then two of winding down, puts the end at about 3.0 s. The checks
    // fall at 1.1 s, when emission has stopped but the object remains, at 2.9 s, when it is still
    // there, and at 3.1 s, when it has gone.
    destruct->_destroyTimer = 1;
    const Engine::Ref<Engine::GameObject> object(&effect->gameObject());
    world.time().timeScale(0);
    world.Advance(1.1, kFrame);
    ASSERT_TRUE(object);
    EXPECT_FALSE(effect->isEmitting());
    world.Advance(1.8, kFrame);
    EXPECT_TRUE(object);
    world.Advance(0.2, kFrame);
    EXPECT_FALSE(object);
}

TEST_F(Effects, AOneShotEffectGoesOrHidesOnceItHasStopped) {
    // Both endings go through the same timeline: still active at 0.4 s, finished by 0.9 s.
    for (const bool onlyDeactivate : {false, true}) {
        SCOPED_TRACE(onlyDeactivate ? "deactivate" : "destroy");
        auto* effect = Effect(false);
        effect->gameObject().AddComponent<EffectAutoDestruct>()->_onlyDeactivate = onlyDeactivate;
        const Engine::Ref<Engine::GameObject> object(&effect->gameObject());
        world.Advance(0.4, kFrame);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->activeSelf());
        world.Advance(0.5, kFrame);
        // The reference tells the two endings apart. A destroyed object makes it false, while a
        // deactivated one keeps it true and is then checked for being hidden.
        EXPECT_EQ(static_cast<bool>(object), onlyDeactivate);
        if (object) {
            EXPECT_FALSE(object->activeSelf());
        }
    }
}

TEST_F(Effects, AnObjectWithADelayGoesAfterItInRealTime) {
    auto* object = world.CreateGameObject("Label");
    object->AddComponent<AutoDestructAfterDelay>()->delay = 0.5f;
    const Engine::Ref<Engine::GameObject> alive(object);
    // With game time stopped, only real time can use up the delay of 0.5 s. The checks at 0.45 s
    // and 0.55 s bracket it.
    world.time().timeScale(0);
    world.Advance(0.45, kFrame);
    EXPECT_TRUE(alive);
    world.Advance(0.1, kFrame);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, UnscaledParticlesMoveWhileTheClockStandsAndAOneShotStopsAtItsEnd) {
    auto* looping = Effect(true, 0.5f);
    // The looping effect and the one-shot get different components. Both must move their particles
    // in real time, but only the one-shot's may stop by itself.
    auto* sparkles = looping->gameObject().AddComponent<UnscaledTimeParticleAnimator>();
    auto* once = Effect(false, 0.5f);
    auto* flash = once->gameObject().AddComponent<UnscaleTimeParticle>();
    world.time().timeScale(0);
    world.Advance(0.3, kFrame);
    EXPECT_GT(looping->particleCount(), 0);
    // 0.3 s of real time must show on the effect's own clock although game time is at 0. The
    // tolerance of 0.03 is just under two frames.
    EXPECT_NEAR(looping->time(), 0.3, 0.03);
    world.Advance(0.4, kFrame);
    EXPECT_TRUE(sparkles->isSimulating());
    EXPECT_NEAR(sparkles->deltaTime(), 0.2, 0.03);  // wrapped round its 0.5 s cycle
    // 0.7 s have passed against a duration of 0.5 s, so the one-shot has ended both its simulation
    // and its effect.
    EXPECT_FALSE(flash->isSimulating());
    EXPECT_FALSE(once->isPlaying());

    // Simulate can start a finished effect again in real time, and Play ends that mode. Calling
    // one after the other shows that they exclude each other.
    flash->Simulate();
    EXPECT_TRUE(flash->isSimulating());
    flash->Play();  // back to game time, which stands
    EXPECT_FALSE(flash->isSimulating());
}

TEST(SwitchLists, ShowingTheirObjectShowsOrHidesTheirListEachTime) {
    Engine::World world;
    auto* panel = world.CreateGameObject("Panel");
    auto* shown = world.CreateGameObject("Shown");
    auto* hidden = world.CreateGameObject("Hidden");
    // The panel is hidden while the lists are attached, so its first showing happens inside the
    // loop. Each listed object starts in the opposite state to the one it should get.
    panel->SetActive(false);
    shown->SetActive(false);
    // The null entry stands for an empty slot in the list, which has to be skipped without
    // disturbing the others.
    panel->AddComponent<ActivateListOnShow>()->objects = {shown, nullptr};
    panel->AddComponent<DeactivateListOnShow>()->objects = {hidden};
    for (int time = 0; time < 2; ++time) {
        panel->SetActive(true);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_FALSE(hidden->activeSelf());
        // Puts everything back by hand so that the second pass has something to change. It would
        // fail if the lists acted only on the first showing.
        panel->SetActive(false);
        shown->SetActive(false);
        hidden->SetActive(true);
    }
}

TEST(DeveloperToggle, EachSpacePressSwitchesBetweenIdleAndRun) {
    Engine::World world;
    auto* monkey = world.CreateGameObject("Monkey");
    auto* animator = monkey->AddComponent<Engine::Animator>();
    animator->AddState("Idle", Engine::AnimationClips::Bob());
    animator->AddState("Run", Engine::AnimationClips::Bob());
    // The trigger names are those the toggle fires, so "run" and "ideal" have to be spelled
    // exactly like this or the animator stays in its state.
    animator->AddTransition({.from = "Idle", .to = "Run", .trigger = "run"});
    animator->AddTransition({.from = "Run", .to = "Idle", .trigger = "ideal"});
    auto* toggle = monkey->AddComponent<IdleToRunAndBack>();
    const auto press = [&](const char* typed) {
        world.input().PushText(typed);
        // Two frames make sure that the key has been read and the transition it triggers has been
        // made, whichever of the two components is updated first.
        world.RunFrame(kFrame);
        world.RunFrame(kFrame);
    };
    // A key other than space must leave the cycle alone.
    press("x");
    EXPECT_EQ(toggle->cycle(), IdleToRunAndBack::Cycle::Idle);
    press(" ");
    EXPECT_EQ(toggle->cycle(), IdleToRunAndBack::Cycle::Run);
    EXPECT_TRUE(animator->IsInState("Run"));
    press(" ");
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
