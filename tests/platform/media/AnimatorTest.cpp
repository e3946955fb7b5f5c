/*
 * Runs an animator on one object and reads its effect back from the object's transform, sprite and
 * reported state. States hold clips, which turn a time into a pose; the poses are laid over the
 * rest pose the object had before, and that rest pose has to come back when a state or the
 * animator stops. Most checks follow one path: add states and transitions while the object is
 * inactive, show it, step the world, then compare position and normalized time. Mistakes are
 * expected to arrive as warnings through the world's diagnostic sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1 / 60.f;

// A clip that moves its object right by 100 units per second: easy to read the clip's time off.
AnimationClip Slide(float length = 1, bool loop = false) {
    // The pose is an offset from rest, so with the fixture's rest x of 100 a position of 150 means
    // the clip is at 0.5 seconds.
    return AnimationClips::Custom(length, loop, [](float t) { return AnimationPose{.offset = {100 * t, 0}}; });
}

class AnimatorTest : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it; the sink set in the constructor
    // writes here.
    std::vector<std::string> warnings;
    World world;
    GameObject* monkey = world.CreateGameObject("Monkey");
    Animator* animator = nullptr;
    const Vector2 rest{100, 50};

    AnimatorTest() {
        world.SetDiagnosticSink([this](Severity, std::string_view m) { warnings.emplace_back(m); });
        // Set before the animator exists, so this is the position it takes as rest. A value away
        // from zero tells a restored rest from a plain reset.
        monkey->rectTransform().anchoredPosition = rest;
        // Built inactive, as a scene does, so the states exist before the animator is first enabled.
        monkey->SetActive(false);
        animator = monkey->AddComponent<Animator>();
    }
    void Show() { monkey->SetActive(true); }
    Vector2 position() const { return monkey->rectTransform().anchoredPosition; }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAppliesItsClipAroundTheRestPose) {
    animator->AddState("Still", AnimationClips::Custom(1, true, [](float) { return AnimationPose{}; }));
    animator->AddState("Idle", AnimationClips::Bob(20, 1));
    // Where this is left unset, the tests below start in the state that was added first. "Still"
    // was first here, so starting in "Idle" shows that the setting counts.
    animator->layers[0].defaultState = "Idle";
    Show();
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    world.Advance(0.25, 0.25f);
    EXPECT_NEAR(position().x, 100, 1e-4);
    EXPECT_NEAR(position().y, 70, 1e-3);  // a quarter period in: the top of the bob
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25f, 1e-5);
}

TEST_F(AnimatorTest, ATriggerMovesFromItsStateAndIsUsedUp) {
    animator->AddState("Idle", Slide(1, true));
    animator->AddState("Jump", Slide());
    animator->AddState("Run", Slide(1, true));
    animator->AddTransition({.from = "Idle", .to = "Jump", .trigger = "jump"});
    animator->AddTransition({.from = "Run", .to = "Idle", .trigger = "stop"});
    Show();
    world.Advance(0.5);

    animator->SetTrigger("stop");  // no transition from Idle uses it: it waits
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("stop"));

    animator->SetTrigger("jump");
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_FALSE(animator->IsTriggerSet("jump"));
    // The new state begins at zero on the frame that enters it; that frame's own time is not
    // added.
    EXPECT_NEAR(animator->GetNormalizedTime(), 0, 1e-6);

    animator->Play("Run");  // the waiting trigger fires as soon as its state is reached
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("stop"));

    animator->SetTrigger("jump");
    // Both calls come before the frame, so no update sees the trigger and the jump is not taken.
    animator->ResetTrigger("jump");
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsInterruptEveryStateButTheirOwnTarget) {
    animator->AddState("Idle", Slide(1, true));
    animator->AddState("Run", Slide(1, true));
    animator->AddState("Fail", Slide(2, true));
    animator->AddTransition({.from = "Idle", .to = "Run", .trigger = "fail"});  // loses to the any-state one
    // Leaving out from makes this an any-state transition. It wins over the one from "Idle"
    // although it was added later.
    animator->AddTransition({.to = "Fail", .trigger = "fail"});
    Show();

    animator->SetTrigger("fail");
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Fail"));

    world.Advance(0.5);
    // The object is already in "Fail", so the transition does not apply and nothing uses the
    // trigger up. After 0.5 seconds of a 2 second clip the normalized time was 0.25, and one more
    // frame takes it above that; a restart would have put it back near 0.
    animator->SetTrigger("fail");
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Fail"));
    EXPECT_GT(animator->GetNormalizedTime(), 0.25f);  // not restarted
    EXPECT_TRUE(animator->IsTriggerSet("fail"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToRunItsCourse) {
    animator->AddState("Jump", Slide(0.5f));
    animator->AddState("Idle", Slide(1, true));
    animator->AddState("Wave", Slide(1, true));
    // Without a trigger, the exit time alone moves the state on. At 0.45 seconds "Jump" is 0.9
    // through its half second clip and stays; by 0.55 seconds it has ended and "Idle" has taken
    // over.
    animator->AddTransition({.from = "Jump", .to = "Idle", .hasExitTime = true});
    animator->AddTransition({.from = "Idle", .to = "Wave", .trigger = "wave", .hasExitTime = true, .exitTime = 0.5f});
    Show();

    world.Advance(0.45);
    EXPECT_TRUE(animator->IsInState("Jump"));
    world.Advance(0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetTrigger("wave");  // also needs Idle halfway through
    // "Idle" has run for at most about 0.05 seconds already, so this brings it to roughly 0.45,
    // short of its halfway point at 0.5. The trigger stays set meanwhile and is acted on during
    // the next 0.15 seconds.
    world.Advance(0.4);
    EXPECT_TRUE(animator->IsInState("Idle"));
    world.Advance(0.15);
    EXPECT_TRUE(animator->IsInState("Wave"));
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastPose) {
    animator->AddState("Jump", Slide(0.5f));
    Show();
    world.Advance(2);
    // The pose is held at the clip's end, 100 * 0.5 = 50 to the right, while normalized time keeps
    // counting: 2 seconds over a 0.5 second clip is about 4.
    EXPECT_NEAR(position().x, rest.x + 50, 1e-3);
    EXPECT_GT(animator->GetNormalizedTime(), 3.9f);
}

TEST_F(AnimatorTest, ChangingStateOrDisablingRestoresTheRestPose) {
    animator->AddState("Wobble", AnimationClips::Compose({AnimationClips::Shake(30, 1, 7, true),
                                                          AnimationClips::Spin(2), AnimationClips::Pulse(0.5f, 1)}));
    animator->AddState("Still", AnimationClips::Custom(1, true, [](float) { return AnimationPose{}; }));
    // Scale and rotation get values other than the defaults, so that going back to 1 and 0 instead
    // of the true rest would fail the checks.
    monkey->rectTransform().localScale = {2, 2, 1};
    monkey->rectTransform().localRotation = 10;
    Show();
    world.Advance(0.3);
    // Makes sure the clip really moved, turned and scaled the object; otherwise the restore checks
    // below would prove nothing.
    ASSERT_NE(position(), rest);
    ASSERT_NE(monkey->rectTransform().localRotation, 10);
    ASSERT_NE(monkey->rectTransform().localScale.x, 2);

    animator->Play("Still");
    world.RunFrame(kFrame);
    EXPECT_EQ(position(), rest);
    EXPECT_EQ(monkey->rectTransform().localRotation, 10);
    EXPECT_EQ(monkey->rectTransform().localScale, (Vector3{2, 2, 1}));

    animator->Play("Wobble");
    world.Advance(0.3);
    // No frame runs after this, so the rest pose must be put back by the disabling itself.
    animator->enabled(false);
    EXPECT_EQ(position(), rest);
    EXPECT_EQ(monkey->rectTransform().localScale, (Vector3{2, 2, 1}));
}

TEST_F(AnimatorTest, APositionSetFromOutsideBecomesTheNewRest) {
    animator->AddState("Idle", AnimationClips::Bob(20, 1));
    Show();
    world.Advance(0.25, 0.25f);
    monkey->rectTransform().anchoredPosition.x = 700;  // a tween moving the monkey along
    // The clip is now at 0.75 seconds, the bottom of the bob. Only x was written from outside, so
    // the rest moves to 700 in x and stays 50 in y; the animator must not take its own bob offset
    // for an outside change.
    world.Advance(0.5, 0.25f);
    EXPECT_NEAR(position().x, 700, 1e-4);
    EXPECT_NEAR(position().y, 50 - 20, 1e-3);  // still bobbing around the old height
    animator->enabled(false);
    EXPECT_EQ(position(), (Vector2{700, 50}));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezesThePose) {
    // The reference is to the state the animator plays, so changing its speed later takes effect
    // while it runs.
    auto& state = animator->AddState("Slide", Slide(10));
    Show();
    animator->speed = 2;
    // The animator's speed multiplies the state's: 0.5 seconds at 2 gives one clip second, or 100
    // units. The next 0.5 seconds run at 2 * 0.5 = 1 and add 50, and at speed 0 a whole second
    // adds nothing.
    world.Advance(0.5);
    EXPECT_NEAR(position().x, rest.x + 100, 0.5);

    state.speed = 0.5f;
    world.Advance(0.5);
    EXPECT_NEAR(position().x, rest.x + 150, 0.5);

    animator->speed = 0;
    world.Advance(1);
    EXPECT_NEAR(position().x, rest.x + 150, 0.5);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameClockIsPaused) {
    animator->AddState("Slide", Slide(10));
    auto* other = world.CreateGameObject("Other");
    other->SetActive(false);
    auto* realTime = other->AddComponent<Animator>();
    realTime->updateMode = AnimatorUpdateMode::UnscaledTime;
    realTime->AddState("Slide", Slide(10));
    Show();
    other->SetActive(true);

    world.time().timeScale(0);
    world.Advance(1);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0, 1e-6);
    EXPECT_EQ(position(), rest);
    // One real second of a ten second clip is 0.1.
    EXPECT_NEAR(realTime->GetNormalizedTime(), 0.1f, 1e-3);
}

TEST_F(AnimatorTest, LayersRunTheirOwnStatesAndTheirPosesAddUp) {
    animator->AddState("Slide", Slide(10));
    animator->AddState("Grow", AnimationClips::Custom(1, false, [](float t) {
        return AnimationPose{.offset = {0, 10 * t}, .scale = {1 + t, 1 + t}};
    }), 1);
    animator->AddState("Shrink", AnimationClips::Custom(1, false, [](float) { return AnimationPose{.scale = {0.5f, 0.5f}}; }), 1);
    Show();
    ASSERT_EQ(animator->layerCount(), 2);
    // At 0.5 seconds "Slide" gives 50 in x, while "Grow" gives 5 in y and a scale of 1.5.
    world.Advance(0.5, 0.25f);
    EXPECT_NEAR(position().x, rest.x + 50, 1e-3);
    EXPECT_NEAR(position().y, rest.y + 5, 1e-3);
    EXPECT_NEAR(monkey->rectTransform().localScale.x, 1.5f, 1e-5);

    animator->Play("Shrink");  // found on layer 1; layer 0 carries on
    // "Slide" goes on to 0.75 seconds and 75 units. "Shrink" has no offset, so the height "Grow"
    // had added is gone again.
    world.RunFrame(0.25f);
    EXPECT_TRUE(animator->IsInState("Slide", 0));
    EXPECT_TRUE(animator->IsInState("Shrink", 1));
    EXPECT_NEAR(position().x, rest.x + 75, 1e-3);
    EXPECT_NEAR(position().y, rest.y, 1e-3);
    EXPECT_NEAR(monkey->rectTransform().localScale.x, 0.5f, 1e-5);
}

TEST_F(AnimatorTest, FrameClipsShowTheirSpritesAndGiveTheOwnSpriteBack) {
    auto sprite = [](std::string name) {
        auto made = std::make_shared<Sprite>();
        made->name = std::move(name);
        return SpritePtr(made);
    };
    auto* image = monkey->AddComponent<Image>();
    // This is the sprite the animator has to give back, so it is set before the animator is first
    // enabled.
    image->sprite = sprite("door-closed");
    animator->AddState("Open", AnimationClips::Frames({sprite("door-1"), sprite("door-2"), sprite("door-open")}, 10));
    animator->AddState("Idle", AnimationClips::Bob());
    Show();

    // At ten frames a second the sprites change at 0.1 and 0.2 seconds. The steps add up to 0.05,
    // 0.15, 0.25 and 1.25, so the first three samples fall in the middle of a frame and the last
    // one, long after the clip's end, finds the final sprite held.
    const std::pair<double, std::string> timeline[] = {{0.05, "door-1"}, {0.1, "door-2"}, {0.1, "door-open"}, {1, "door-open"}};
    for (const auto& [seconds, expected] : timeline) {
        world.Advance(seconds, 0.05f);
        EXPECT_EQ(image->sprite->name, expected);
    }
    // "Idle" shows no sprites of its own, so entering it must hand the image its original one
    // back.
    animator->Play("Idle");
    world.RunFrame(kFrame);
    EXPECT_EQ(image->sprite->name, "door-closed");
}

TEST_F(AnimatorTest, ReenablingStartsOverFromTheDefaultStateUnlessPlayChoseOne) {
    animator->AddState("Idle", Slide(1, true));
    animator->AddState("Jump", Slide(1, true));
    Show();
    // The arguments after the name are the layer and the normalized time to start from.
    animator->Play("Jump", 0, 0.5f);
    world.RunFrame(kFrame);
    monkey->SetActive(false);
    monkey->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0, 1e-6);

    monkey->SetActive(false);
    // A choice made while inactive is kept for the next enabling and takes the place of the
    // default state, start time included.
    animator->Play("Jump", 0, 0.5f);
    monkey->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-6);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheObjectAndChangeNothing) {
    animator->AddState("Idle", Slide(1, true));
    animator->AddTransition({.from = "Idle", .to = "Jump"});  // neither trigger nor exit time
    Show();
    animator->Play("Jupm");
    animator->SetTrigger("jmup");
    world.RunFrame(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->layers[0].transitions.empty());
    // One warning for each mistake in the order made: the transition that could never fire, the
    // unknown state and the trigger no transition uses.
    ASSERT_EQ(warnings.size(), 3u);
    for (const auto& w : warnings) EXPECT_NE(w.find("\"Monkey\""), std::string::npos) << w;
    EXPECT_NE(warnings[1].find("\"Jupm\""), std::string::npos);
    EXPECT_NE(warnings[2].find("\"jmup\""), std::string::npos);
}

}  // namespace
