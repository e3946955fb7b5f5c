/*
 * Exercises single tweens from start to finish by running world frames and comparing the animated
 * value, the handle's answers and the logged callbacks. Most tests drive the fixture's float with
 * a linear ease, so progress is simply elapsed time over duration. The first group covers timing,
 * delays, loops and value shaping, the second control through handles, targets and ids. The last
 * group changes tweens from inside callbacks or destroys their targets, where the order of events
 * within a frame matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TweenFixture.h"
#include "platform/tween/RectTransformTweens.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;
using Strings = std::vector<std::string>;

class TweenTest : public zonko_test::TweenFixture {};

// ---- one tween -----------------------------------------------------------------------------------------

TEST_F(TweenTest, ReachesItsEndValueAndCallsBackInOrder) {
    Tween tween = TweenValue(10, 1);
    Logged(tween, "a", true);

    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(log, (Strings{"a:start", "a:update"}));
    EXPECT_TRUE(tween.IsActive());

    Frames(3);
    EXPECT_EQ(value, 10);
    // Update runs on the last frame too, before the step, completion and kill callbacks.
    EXPECT_EQ(log, (Strings{"a:start", "a:update", "a:update", "a:update", "a:update", "a:step", "a:complete",
                            "a:kill"}));
    EXPECT_FALSE(tween.IsActive());

    Frames(2);
    EXPECT_EQ(log.size(), 8u);  // a finished tween is gone for good
}

TEST_F(TweenTest, DefaultsAreScaledTimeOutQuadAndOneLoop) {
    Tween tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 8, 1);
    Frames(2);
    // OutQuad gives 1 − (1 − 0.5)² = 0.75, and 0.75 × 8 is 6.
    EXPECT_FLOAT_EQ(value, 6);  // OutQuad at half time is three quarters of the way
    EXPECT_FLOAT_EQ(tween.Duration(), 1);
    // At time scale zero the eight frames add no scaled time, so the tween resumes exactly where
    // it stood.
    world.time().timeScale(0);
    Frames(8);
    EXPECT_FLOAT_EQ(value, 6);
    world.time().timeScale(1);
    Frames(2);
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Tween tween = TweenValue(10, 1).SetDelay(0.5f);
    Logged(tween, "a");
    Frames(1);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(log.empty());
    // Elapsed leaves the delay out, so it stays at zero while the tween waits.
    EXPECT_EQ(tween.Elapsed(), 0);

    value = 4;  // moved by something else while the tween waits
    Frames(2);  // 0.25 s into the tween itself
    EXPECT_EQ(log, Strings{"a:start"});
    // The start value is the 4 read after the delay: 4 + 0.25 × (10 − 4) = 5.5.
    EXPECT_FLOAT_EQ(value, 5.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    Frames(3);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, EachLoopTypeCarriesTheLeftoverOfAFrameIntoTheNextLoop) {
    struct Case {
        LoopType type;
        // After four frames, 1.25 s, the second loop is 0.25 s in: Restart gives 2.5 again, Yoyo
        // counts back from 10 to 7.5, and Incremental goes on from 10 to 12.5.
        float afterFirstFrame, afterFourthFrame, atEnd;  // frames of 0.3125 s: the fourth crosses the loop end
    };
    const Case cases[] = {
        {LoopType::Restart, 3.125f, 2.5f, 10},
        {LoopType::Yoyo, 3.125f, 7.5f, 0},
        {LoopType::Incremental, 3.125f, 12.5f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween reads its start from value, so what the previous case left behind has to go
        // first.
        value = 0;
        log.clear();
        Tween tween = TweenValue(10, 1).SetLoops(2, c.type);
        Logged(tween, "a");
        Frames(1, 0.3125f);
        EXPECT_FLOAT_EQ(value, c.afterFirstFrame);
        Frames(3, 0.3125f);
        EXPECT_FLOAT_EQ(value, c.afterFourthFrame);
        // With false, Elapsed gives the time within the current loop instead of the 1.25 s in
        // total.
        EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);
        Frames(3, 0.3125f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        // Each finished loop logs a step, but start, completion and kill come once for the whole
        // tween.
        EXPECT_EQ(log, (Strings{"a:start", "a:step", "a:step", "a:complete", "a:kill"}));
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndEndAfterTheCurrentLoopWhenCompleted) {
    Tween endless = TweenValue(10, 1).SetLoops(-1, LoopType::Yoyo);
    Logged(endless, "a");
    EXPECT_EQ(endless.Duration(), std::numeric_limits<float>::infinity());
    // Thirty-one loops of one second, four frames each. The first runs forwards, so the 32nd,
    // coming next, runs backwards.
    Frames(4 * 31);
    EXPECT_TRUE(endless.IsActive());
    Frames(2);  // half way back in the 32nd loop
    EXPECT_FLOAT_EQ(value, 5);
    endless.Complete();
    EXPECT_EQ(value, 0);  // a backward loop ends on the start value
    EXPECT_EQ(log.back(), "a:kill");
    EXPECT_EQ(log[log.size() - 2], "a:complete");
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, RealTimeTweensRunWhileTimeScaleIsZeroAndScaledOnesWait) {
    float real = 0;
    // SetUpdate(true) puts the tween on unscaled time, as the last argument of DelayedCall does
    // below.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    TweenValue(1, 1);
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; }, true);

    world.time().timeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(called);

    world.time().timeScale(2);
    // One frame adds 0.25 s of real time but 0.5 s at double speed.
    Frames(1);
    EXPECT_FLOAT_EQ(real, 0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RelativeAndSnappingShapeTheWrittenValues) {
    value = 3;
    TweenValue(10, 1).SetRelative();
    Frames(4);
    // A relative end is an offset from the start value: 3 + 10.
    EXPECT_EQ(value, 13);

    value = 0;
    std::vector<float> seen;
    Tweens::To([this] { return value; }, [&](float v) { value = v; seen.push_back(v); }, 3, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    Frames(4, 0.125f);
    for (float v : seen) EXPECT_EQ(v, std::round(v));
    // The unrounded values are 0.375, 0.75, 1.125 and 1.5. Progress follows the exact value and
    // only the written one is rounded, so the small steps are not lost.
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 1, 2}));
}

TEST_F(TweenTest, FloatAndDelayedCall) {
    std::vector<float> seen;
    // Float has no getter, as both ends are given; the setter sees 150 at half time and then 200.
    Tweens::Float(100, 200, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.75f, [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(seen, (std::vector<float>{150, 200}));
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
    Frames(4);
    EXPECT_EQ(calls, 1);
}

// ---- control -------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsWhereItIsButCompleteJumpsToTheEnd) {
    Tween killed = TweenValue(10, 1);
    Logged(killed, "k");
    Frames(1);
    killed.Kill();
    EXPECT_FLOAT_EQ(value, 2.5f);
    // A plain kill reports neither a step nor a completion.
    EXPECT_EQ(log, (Strings{"k:start", "k:kill"}));

    log.clear();
    float other = 0;
    Tween completed = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 7, 1).SetDelay(2);
    Logged(completed, "c");
    Frames(1);
    // Passing true completes the tween before killing it, so the full set of callbacks runs even
    // though no time has been spent on the tween itself.
    completed.Kill(true);  // still in its delay: it starts and ends at once
    EXPECT_EQ(other, 7);
    EXPECT_EQ(log, (Strings{"c:start", "c:step", "c:complete", "c:kill"}));
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenTest, PausePlayRestartAndTheQueries) {
    Tween tween = TweenValue(10, 1).SetDelay(0.25f);
    Logged(tween, "a");
    Frames(3);
    // Three frames make 0.75 s, of which the delay took 0.25 s.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 5);

    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 7.5f);

    tween.Pause();
    tween.Restart();  // back to the start value, the delay again, and playing
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(2);
    // Of the half second since the restart, the repeated delay uses the first 0.25 s.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(log, Strings{"a:start"});  // OnStart is once per tween, not per restart
}

TEST_F(TweenTest, AFinishedTweensHandleIsInert) {
    Tween tween = TweenValue(10, 0.25f);
    Frames(1);
    ASSERT_FALSE(tween.IsActive());
    tween.Pause();
    tween.Play();
    tween.Restart();
    tween.Kill(true);
    // Setters on a finished handle still return something to chain on, but change nothing and
    // store no callback.
    tween.SetLoops(3).SetDelay(1).OnComplete([this] { log.push_back("late"); });
    Frames(8);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Elapsed(), 0);
    EXPECT_EQ(tween.Duration(), 0);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KillCompletePauseAndPlayByTargetOrId) {
    auto* a = world.CreateGameObject("A");
    auto* b = world.CreateGameObject("B");
    float other = 0;
    // Target and id overlap on purpose: a has two tweens, and the id "lid" is shared between one
    // of those and the tween on b.
    Tween onA1 = TweenValue(10, 1).SetTarget(*a).SetId("lid");
    Tween onA2 = Engine::DOAnchorPosX(a->rectTransform(), 100, 1);
    Tween onB = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetTarget(*b).SetId("lid");
    Logged(onA1, "a1");

    EXPECT_TRUE(Tweens::IsTweening(*a));
    EXPECT_EQ(Tweens::Pause(*a), 2);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    // Only onB moves during this frame; its 0.25 s matters for the value checked at the end.
    Frames(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Tweens::Play(*a), 2);

    EXPECT_EQ(Tweens::Complete(*a), 2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(a->rectTransform().anchoredPosition.x, 100);
    // onA1 was paused before its first frame, so completing it also has to deliver the start
    // callback.
    EXPECT_EQ(log, (Strings{"a1:start", "a1:step", "a1:complete", "a1:kill"}));
    EXPECT_FALSE(onA2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(*a));
    EXPECT_TRUE(onB.IsActive());

    // onA1 has gone, so the id now matches onB alone. Pausing does not hide it from the kill that
    // follows.
    EXPECT_EQ(Tweens::Pause("lid"), 1);
    EXPECT_EQ(Tweens::Kill("lid"), 1);
    EXPECT_FALSE(onB.IsActive());
    // This tween keeps the default OutQuad: 1 − 0.75² = 0.4375 of the way to 10.
    EXPECT_FLOAT_EQ(other, 4.375f);  // killed where it was
    EXPECT_EQ(Tweens::Kill(*b), 0);
}

// ---- lifetime and re-entrancy --------------------------------------------------------------------------

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    auto* object = world.CreateGameObject("Monkey");
    Engine::Ref<Engine::GameObject> ref(object);
    Tween move = Engine::DOAnchorPosY(object->rectTransform(), 400, 1);
    Tween paused = Engine::DOScale(object->rectTransform(), 2, 1);
    Logged(move, "move", true);
    Logged(paused, "paused", true);
    Frames(1);
    paused.Pause();
    log.clear();

    world.Destroy(object);
    Frames(1);  // the object goes at the end of this frame
    // The object lives until the end of that frame, so its tween may still have logged an update;
    // only what comes afterwards counts.
    log.clear();
    ASSERT_TRUE(ref.IsDestroyed());
    Frames(2);
    // Even a completing kill must not reach callbacks once the target is gone.
    paused.Kill(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());
}

TEST_F(TweenTest, ATweenKilledInItsOwnCallbackStopsAtOnce) {
    Tween tween = TweenValue(10, 1);
    Logged(tween, "a");
    // The kill comes in the second frame, when value reaches 5; the rest of the tween must not go
    // on after the callback returns.
    tween.OnUpdate([&] {
        if (value >= 5) tween.Kill();
    });
    Frames(4);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(log, (Strings{"a:start", "a:kill"}));
}

TEST_F(TweenTest, ATweenCompletedInItsOwnCallbackJumpsToTheEndOnce) {
    Tween tween = TweenValue(10, 1);
    Logged(tween, "a");
    // Replaces the start callback set by Logged, which is why "a:start" is absent from the log
    // below. Completion happens inside the first step, and that step must not then finish the
    // tween a second time.
    tween.OnStart([&] { tween.Complete(); });
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(log, (Strings{"a:step", "a:complete", "a:kill"}));
}

TEST_F(TweenTest, RestartFromOnCompletePlaysItAgain) {
    int rounds = 0;
    Tween tween = TweenValue(10, 0.5f);
    // OnComplete runs before the tween is killed, so a restart here can still revive it.
    tween.OnComplete([&] {
        if (++rounds < 3) tween.Restart();
    });
    Frames(3);
    EXPECT_EQ(rounds, 1);
    // The first round ends at 0.5 s and the third frame is half of the second round.
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(tween.IsActive());
    Frames(3);
    EXPECT_EQ(rounds, 3);
    // The third completion no longer restarts, so the tween ends as usual at 1.5 s.
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TweensStartedInACallbackMoveFromTheNextFrame) {
    std::vector<float> others(64, 0);
    std::vector<Tween> started;
    TweenValue(1, 0.25f).OnComplete([&] {
        // Enough new tweens to move the system's storage while it is stepping.
        for (auto& other : others)
            started.push_back(
                Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f).SetEase(Ease::Linear));
    });
    Frames(1);
    ASSERT_EQ(started.size(), others.size());
    // The frame that created the new tweens does not step them as well; the next one takes them
    // 0.25 s into their half second.
    EXPECT_EQ(others.front(), 0);
    Frames(1);
    for (float other : others) EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensAndTheirTargets) {
    auto* object = world.CreateGameObject("Lid");
    float other = 0;
    Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetEase(Ease::Linear);
    Logged(victim, "victim");
    // Created after victim and before the tween on object, so the kills hit both a tween already
    // stepped in this frame and one behind it in creation order.
    TweenValue(1, 0.25f).OnComplete([&] {
        victim.Kill();
        Tweens::Kill(*object);
        world.Destroy(object);
    });
    Engine::DOAnchorPosX(object->rectTransform(), 50, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(other, 2.5f);  // stepped before the killer, then killed
    EXPECT_EQ(log, (Strings{"victim:start", "victim:kill"}));
    Frames(3);
    EXPECT_FLOAT_EQ(other, 2.5f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, KillingOneTweensOnKillFromAnotherDoesNotRecurse) {
    Tween first = TweenValue(10, 1);
    Tween second = TweenValue(10, 1);
    int kills = 0;
    // Each callback kills the other tween. first.Kill() runs this one, which kills second, whose
    // callback calls first.Kill() again; that call finds first already being killed and does
    // nothing, so the count stops at two.
    first.OnKill([&] { ++kills; second.Kill(); });
    second.OnKill([&] { ++kills; first.Kill(); });
    first.Kill();
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
