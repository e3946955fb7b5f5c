// The particle manager over the UI: effects spawned by kind from their templates (placed, tinted, gone
// once played), the counting number and scale punch of the reward screens, the floating score and the
// sprite animation that goes home when it ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Log.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/effects/AuthoredEffects.h"
#include "presentation/effects/MSOnPSManager.h"

namespace {

using namespace Tavrix::Game;
using Engine::Color;
using Engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
// Alpha 0 is the signal to keep the template's own colour. The white part does not matter: the
// copy spawned with this colour is expected to stay at 255, 200, 0.
const Color kKeepColour = Color::white().WithAlpha(0);

class ParticleManager : public ::testing::Test {
protected:
    ParticleManager() {
        // A one-shot that emits for 0.5 s with particles living 0.3 s, so the last one dies about
        // 0.8 s after the start. The waits in the spawning test are chosen around that moment.
        world.RegisterTemplate("burst", [](Engine::World& w, GameObject* parent) {
            auto* effect = w.CreateGameObject("Burst", parent)->AddComponent<Engine::ParticleSystem>();
            effect->loop = false;
            effect->duration = 0.5f;
            effect->startLifetime = Engine::ParticleRange::Constant(0.3f);
            effect->startColor = Color::FromBytes(255, 200, 0);
            return &effect->gameObject();
        });
        // The template supplies a bare label. Text, colour, place and movement have to come from
        // PopTheScore.
        world.RegisterTemplate("score", [](Engine::World& w, GameObject* parent) {
            auto* go = w.CreateGameObject("Score", parent);
            go->AddComponent<Engine::Text>();
            return go;
        });
        manager = world.CreateGameObject("Particles")->AddComponent<MSOnPSManager>();
        // Two kinds share one template. BestScoreSparkels must be listed because a finished
        // counter spawns it on its parent, while GlowPerfect is left out on purpose so that a test
        // can ask for a kind that has no effect.
        manager->items = {{.particleSystem = "burst", .type = PreCreatedParticle::StartBrust},
                          {.particleSystem = "burst", .type = PreCreatedParticle::BestScoreSparkels}};
        manager->PopTheScoreGo = "score";
        // The kinds and the score template are set before this first frame, so anything the
        // manager does on it already finds them.
        world.RunFrame(kFrame);
    }

    Engine::World world;
    // Points to a component that lives in the world above, so it is good only as long as that
    // world is.
    MSOnPSManager* manager = nullptr;
};

TEST_F(ParticleManager, SpawnsACopyOfTheKindAtThePlaceKeepingOrTakingTheColourAndItGoesOncePlayed) {
    GameObject* kept = manager->CreateParticle(PreCreatedParticle::StartBrust, {400, 300, 0}, kKeepColour);
    // The second copy uses the same kind with an opaque colour. Checking both afterwards shows
    // that tinting one copy changes neither the template nor the other copy.
    GameObject* tinted = manager->CreateParticle(PreCreatedParticle::StartBrust, {}, Color::FromBytes(0, 0, 255));
    ASSERT_TRUE(kept && tinted);
    EXPECT_NE(kept, tinted);
    EXPECT_FLOAT_EQ(kept->rectTransform().position().x, 400);
    EXPECT_FLOAT_EQ(kept->rectTransform().position().y, 300);
    const auto* effect = kept->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->startColor, Color::FromBytes(255, 200, 0));
    EXPECT_EQ(tinted->GetComponent<Engine::ParticleSystem>()->startColor, Color::FromBytes(0, 0, 255));

    // The reference turns false when the object is destroyed, which the raw pointer cannot show.
    // After the waits below only the reference may be used.
    const Engine::Ref<GameObject> copy(kept);
    world.Advance(0.5, kFrame);
    EXPECT_TRUE(copy);  // still shedding its last particles
    // That makes 1.5 s in all, well past the 0.8 s at which the last particle dies, so the copy
    // must have been destroyed and not just stopped.
    world.Advance(1.0, kFrame);
    EXPECT_FALSE(copy);
}

TEST_F(ParticleManager, AKindWithoutAnAuthoredEffectIsReportedAndGivesNothing) {
    EXPECT_EQ(manager->CreateParticle(PreCreatedParticle::GlowPerfect), nullptr);
    EXPECT_EQ(manager->GetTypedParticle(PreCreatedParticle::GlowPerfect), nullptr);
    // Backgrounds are asked for by a separate enum, and this manager was given none. The request
    // has to end in a log line naming the kind, as it does for the effects, and not in a crash.
    manager->StartBGParticle(Tavrix::Game::BGParticleSystems::SnowflaksFall);
    const std::string& log = Tavrix::Core::Utility::Log::logDataOnScreen();
    EXPECT_NE(log.find("Particle System not defined for the type GlowPerfect"), std::string::npos);
    EXPECT_NE(log.find("Particle System not defined for the type SnowflaksFall"), std::string::npos);
}

TEST_F(ParticleManager, AChildEffectSitsOnItsTarget) {
    auto* lives = world.CreateGameObject("Lives");
    // The target is moved away from the origin, so a copy that was parented but left at its spawn
    // place would fail the position checks.
    lives->rectTransform().anchoredPosition = {-500, 200};
    GameObject* copy = manager->CreateParticleAsChild(PreCreatedParticle::StartBrust, lives);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), lives);
    EXPECT_FLOAT_EQ(copy->rectTransform().position().x, lives->rectTransform().position().x);
    EXPECT_FLOAT_EQ(copy->rectTransform().position().y, lives->rectTransform().position().y);
}

TEST_F(ParticleManager, ACounterWithinItsOffsetShowsTheEndAtOnceElseCountsUpAndFinishesWithSparkles) {
    auto* label = world.CreateGameObject("Count")->AddComponent<Engine::Text>();
    int callbacks = 0;
    // The gap is 12 - 10 = 2, equal to minOffset, and that still counts as within it. The label
    // gets its end value during the call, and neither the callback nor the sparkles follow, even
    // after 1.5 s.
    manager->VFXCounterStart({.start = 10, .end = 12, .minOffset = 2, .plainTextLabel = label,
                              .parent = &label->gameObject(), .callback = [&] { ++callbacks; }});
    EXPECT_EQ(label->text, "12");
    world.Advance(1.5, kFrame);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(label->gameObject().childCount(), 0);

    // Now the gap of 100 is counted over one second. The callback adds to the same counter as
    // before, so a final value of 1 also shows that the first call stayed silent.
    manager->VFXCounterStart({.start = 0, .end = 100, .time = 1, .plainTextLabel = label,
                              .parent = &label->gameObject(), .callback = [&] { ++callbacks; }});
    world.time().timeScale(0);  // a reward screen counts in real time
    world.Advance(0.5, kFrame);
    // Half of the one-second count should read about 50. The wide band of 30 to 70 leaves room for
    // frame rounding and for how the count is paced.
    const int halfway = std::stoi(label->text);
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 70);
    // Brings the total to 1.1 s, just past the end, so the exact end value, the callback and the
    // sparkles are all due.
    world.Advance(0.6, kFrame);
    EXPECT_EQ(label->text, "100");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(label->gameObject().childCount(), 1);  // the BestScoreSparkels effect
}

TEST_F(ParticleManager, APunchShowsTheObjectAndSettlesOnItsEndSize) {
    auto* star = world.CreateGameObject("Star");
    // The object starts hidden, so finding it active 0.1 s later proves that the punch itself
    // switched it on.
    star->SetActive(false);
    bool done = false;
    manager->VFXPunch({.objectToPop = star, .fromSize = 3, .toSize = 1, .time = 0.5f, .callback = [&] { done = true; }});
    world.Advance(0.1, kFrame);
    EXPECT_TRUE(star->activeSelf());
    // 0.6 s in all against a punch of 0.5 s. By then the scale must be exactly toSize, with
    // nothing left over from the starting size of 3.
    world.Advance(0.5, kFrame);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(star->rectTransform().localScale.x, 1);
    EXPECT_FLOAT_EQ(star->rectTransform().localScale.z, 1);
}

TEST_F(ParticleManager, AFloatingScoreDriftsAndGoes) {
    manager->PopTheScore(25, {600, 400, 0}, {0, 120, 0}, Color::FromBytes(0, 200, 0), 0.5f);
    // The fixture registers the score template but spawns nothing from it, so the one label in
    // this world is the score just popped.
    const auto texts = world.FindObjectsOfType<Engine::Text>();
    ASSERT_EQ(texts.size(), 1u);
    const Engine::Ref<Engine::Text> score(texts.front());
    EXPECT_EQ(score->text, "+25");
    EXPECT_EQ(score->color, Color::FromBytes(0, 200, 0));
    world.Advance(0.45, kFrame);
    ASSERT_TRUE(score);
    // After 0.45 s of 0.5 s the score has covered 0.9 of its 120 units: 400 + 108 = 508. One frame
    // moves it 4 units, so a tolerance of 6 allows for a frame of rounding.
    EXPECT_NEAR(score->rectTransform().position().y, 400 + 120 * 0.9, 6);
    // 0.65 s in all, beyond the 0.5 s life, so the label has to be destroyed.
    world.Advance(0.2, kFrame);
    EXPECT_FALSE(score);
}

TEST_F(ParticleManager, TheSpriteAnimationPlaysAtTheTargetAndGoesHomeHiddenWhenItEnds) {
    auto* home = world.CreateGameObject("Home");
    auto* sparkle = world.CreateGameObject("Sparkle", home);
    auto* picture = sparkle->AddComponent<Engine::Image>();
    auto* animator = sparkle->AddComponent<SpriteTextureSwapAnimation>();
    // Two pictures at 10 a second last 0.2 s. The wait of 0.5 s further down therefore runs well
    // past the end of this Once animation.
    animator->characters.push_back(
        {.AnimationName = "Twinkle", .FPS = 10, .AType = AnimationType::Once,
         .Sprites = {std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>()}});
    // ObjParent is the home that the sprite object returns to, and SpriteAnimations is the single
    // object that is lent out to targets. It is moved and not copied, so everything a play changes
    // on it has to be undone afterwards.
    manager->ObjParent = home;
    manager->SpriteAnimations = sparkle;
    world.RunFrame(kFrame);

    auto* target = world.CreateGameObject("Target");
    target->rectTransform().anchoredPosition = {300, 0};
    manager->PlaySpriteAnimation(target, Color::FromBytes(255, 0, 0), "Twinkle", true);
    EXPECT_TRUE(sparkle->activeInHierarchy());
    EXPECT_EQ(sparkle->parent(), target);
    EXPECT_EQ(picture->color, Color::FromBytes(255, 0, 0));

    world.Advance(0.5, kFrame);
    // The end undoes each change made for the target: the object is hidden, its parent is home
    // again, the tint is back to white, the last picture is cleared and the offset is zero,
    // although the target stood at x = 300.
    EXPECT_FALSE(sparkle->activeSelf());
    EXPECT_EQ(sparkle->parent(), home);
    EXPECT_EQ(picture->color, Color::white());
    EXPECT_EQ(picture->sprite, nullptr);
    EXPECT_FLOAT_EQ(sparkle->rectTransform().anchoredPosition.x, 0);
}

}  // namespace

namespace {

// Runs against the manager that the game's own builder makes, not the small one of the fixture
// above, so a kind that was never authored shows up here by name.
TEST(GameEffects, EveryKindOfEffectIsAuthoredAndPlaysAndTheBackgroundsSwitchOnAndOff) {
    Engine::World world;
    auto* manager = Tavrix::Game::Scene::BuildParticleManager(world);
    world.RunFrame(kFrame);
    // ProgressStar is taken as the last kind. A kind added after it is not covered until this
    // bound moves.
    for (int kind = 0; kind <= static_cast<int>(PreCreatedParticle::ProgressStar); ++kind) {
        const auto type = static_cast<PreCreatedParticle>(kind);
        GameObject* copy = manager->CreateParticle(type, {1280, 720, 0});
        ASSERT_NE(copy, nullptr) << ToString(type);
        EXPECT_TRUE(copy->GetComponent<Engine::ParticleSystem>()->isPlaying()) << ToString(type);
    }
    world.Advance(0.2, kFrame);
    EXPECT_GT(world.FindObjectsOfType<Engine::ParticleSystem>().size(), 10u);
    // 3.2 s after the spawn no system may be left. No background has been started yet, so none of
    // them can be in the list either.
    world.Advance(3.0, kFrame);
    EXPECT_TRUE(world.FindObjectsOfType<Engine::ParticleSystem>().empty());  // every burst has gone

    manager->StartBGParticle(Tavrix::Game::BGParticleSystems::SnowflaksFall);
    auto* snow = world.Find(std::string(MSOnPSManager::FullName) + "/Background/SnowflaksFall");
    ASSERT_NE(snow, nullptr);
    world.time().timeScale(0);  // snow keeps falling behind a paused game
    world.Advance(0.5, kFrame);
    EXPECT_GT(snow->GetComponent<Engine::ParticleSystem>()->particleCount(), 0);
    manager->StopBGParticle(Tavrix::Game::BGParticleSystems::SnowflaksFall);
    // Stopping switches the background object off but does not destroy it, which is why the
    // pointer found earlier can still be read.
    EXPECT_FALSE(snow->activeSelf());
}

}  // namespace
