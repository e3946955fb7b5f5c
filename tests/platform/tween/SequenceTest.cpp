/*
 * Plays sequences of tweens through a real world, frame by frame, and checks where each child
 * stands and which callbacks have run. Children animate plain floats through getter and setter
 * lambdas, and a sequence places them on one timeline that the world's frames advance. Frame
 * lengths are exact binary fractions, so the expected positions can be worked out by hand. The
 * later tests cover ownership: a child obeys its sequence, joins it only while both are new, and
 * ends with it.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/RectTransformTweens.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;
using Strings = std::vector<std::string>;

class SequenceTest : public zonko_test::TweenFixture {
protected:
    // A linear tween of `target` from its value to `end` in `seconds`.
    static Tween Linear(float& target, float end, float seconds) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    // Members rather than locals, because Linear captures them by reference and the tweens use
    // those references in later frames.
    float x = 0, y = 0, z = 0;
};

TEST_F(SequenceTest, ATweenEndingMidFrameHandsTheRestOfTheFrameToTheNext) {
    Tween a = Linear(x, 1, 1);
    Tween b = Linear(y, 1, 1);
    Logged(a, "a");
    Logged(b, "b");
    Sequence sequence = Tweens::Sequence().Append(a).Append(b);
    Logged(sequence, "s");
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);

    // Three frames reach 0.9375 s and the fourth 1.25 s, so the boundary at 1 s falls inside a
    // frame and b receives the 0.25 s left over.
    Frames(4, 0.3125f);  // 1.25 s: a ended 0.25 s before the end of the fourth frame
    EXPECT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.25f);
    // a has completed but is not killed: a finished child stays alive until its sequence ends.
    EXPECT_EQ(log, (Strings{"s:start", "a:start", "a:step", "a:complete", "b:start"}));

    // Seven frames make 2.1875 s; the 0.1875 s beyond the end is dropped and y stops at exactly 1.
    Frames(3, 0.3125f);
    EXPECT_EQ(y, 1);
    // The sequence reports its own step and completion first, then the kills run from the last
    // child to the first, with the sequence itself last.
    EXPECT_EQ(log, (Strings{"s:start", "a:start", "a:step", "a:complete", "b:start", "b:step", "b:complete",
                            "s:step", "s:complete", "b:kill", "a:kill", "s:kill"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(a.IsActive());
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksPlaceItemsOnTheTimeline) {
    int calls = 0;
    // Prepending half a second moves everything: a 0.5–1.5, b 0.5–1.0, c 0.75–1.0, the call at 2.0.
    Sequence sequence = Tweens::Sequence()
                            .Append(Linear(x, 1, 1))
                            .Join(Linear(y, 1, 0.5f))
                            .AppendInterval(0.5f)
                            .AppendCallback([&] { ++calls; })
                            .Insert(0.25f, Linear(z, 1, 0.25f))
                            .PrependInterval(0.5f);
    // Half a second prepended, one second of x and half a second appended; the callback takes no
    // time, and the joined and inserted tweens fit inside.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);

    // At 0.5 s the timeline only just reaches the start of x and y, so nothing has moved yet.
    Frames(2);
    EXPECT_EQ(x + y + z, 0);
    // At 0.75 s x is a quarter through its second, y half through its half second, and z is just
    // starting.
    Frames(1);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(z, 0);
    Frames(1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 1);
    Frames(3);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sequence.IsActive());
    // The callback sits on the very end of the timeline, at 2.0 s, and must still fire before the
    // sequence is gone.
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PrependPutsATweenBeforeEverything) {
    Tweens::Sequence().Append(Linear(x, 1, 0.5f)).Prepend(Linear(y, 1, 0.5f));
    Frames(2);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(x, 0);
    Frames(2);
    EXPECT_EQ(x, 1);
}

TEST_F(SequenceTest, LoopsRewindOrPlayTheWholeTimelineBackwards) {
    struct Case {
        LoopType type;
        // Values after 2.5 s and 3.5 s. The timeline lasts 2 s, so these are 0.5 s and 1.5 s into
        // the second loop; Yoyo runs that loop backwards, which puts it at 1.5 s and then 0.5 s.
        float xAt2_5, yAt2_5, xAt3_5, yAt3_5, xEnd, yEnd;
        int calls;  // the callback at the end of the timeline fires when passed forwards
    };
    const Case cases[] = {
        {LoopType::Restart, 5, 0, 10, 5, 10, 10, 2},
        {LoopType::Yoyo, 10, 5, 5, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Start values are read when a tween starts, so leftovers from the Restart case (10 and
        // 10) would leave the Yoyo case nothing to animate.
        x = y = 0;
        int calls = 0;
        Sequence sequence = Tweens::Sequence()
                                .Append(Linear(x, 10, 1))
                                .Append(Linear(y, 10, 1))
                                .AppendCallback([&] { ++calls; })
                                .SetLoops(2, c.type);
        // Duration counts the loops by default, 2 × 2 s; passing false gives a single pass.
        EXPECT_FLOAT_EQ(sequence.Duration(), 4);
        EXPECT_FLOAT_EQ(sequence.Duration(false), 2);
        Frames(10);
        EXPECT_FLOAT_EQ(x, c.xAt2_5);
        EXPECT_FLOAT_EQ(y, c.yAt2_5);
        Frames(4);
        EXPECT_FLOAT_EQ(x, c.xAt3_5);
        EXPECT_FLOAT_EQ(y, c.yAt3_5);
        Frames(2);
        EXPECT_FLOAT_EQ(x, c.xEnd);
        EXPECT_FLOAT_EQ(y, c.yEnd);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, AnEaseOnTheSequenceBendsItsWholeTimeline) {
    Tweens::Sequence().Append(Linear(x, 10, 1)).SetEase(Ease::InQuad);
    Frames(2);
    // Half of the timeline eased by InQuad is 0.5 × 0.5 = 0.25, and the linear child turns that
    // into 2.5.
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(SequenceTest, CompleteRunsEveryChildToItsEndInOrder) {
    Tween a = Linear(x, 10, 1);
    Tween b = Linear(y, 10, 1);
    Logged(a, "a");
    Logged(b, "b");
    Sequence sequence = Tweens::Sequence().Append(a).Append(b);
    Frames(1);
    // Only 0.25 s has played, so a is under way and b has not started; b still gets its start
    // callback before it ends.
    sequence.Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(log, (Strings{"a:start", "a:step", "a:complete", "b:start", "b:step", "b:complete", "b:kill",
                            "a:kill"}));
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheirSequenceOnly) {
    Tween nested = Linear(x, 10, 1);
    Sequence sequence = Tweens::Sequence().Append(nested);
    // Both calls are refused with one warning each, and the tween goes on as part of its sequence.
    nested.Kill();
    nested.Pause();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(nested.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_TRUE(nested.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(nested.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, OnlyNewTweensGoIntoASequenceThatHasNotPlayed) {
    Tween played = Linear(x, 10, 1);
    Frames(1);
    // A tween that has already run a frame is refused, which leaves this sequence empty.
    Tweens::Sequence().Append(played);
    EXPECT_EQ(warnings.size(), 1u);
    Frames(3);
    EXPECT_EQ(x, 10);  // it went on by itself

    Tween fresh = Linear(y, 10, 1);
    Sequence first = Tweens::Sequence().Append(fresh);
    Tweens::Sequence().Append(fresh);  // already taken
    EXPECT_EQ(warnings.size(), 2u);

    Frames(1);
    // After the refusal z needs its full second from here, which the four frames below supply.
    first.Append(Linear(z, 10, 1));  // the sequence has started: the tween stays on its own
    EXPECT_EQ(warnings.size(), 3u);
    Frames(4);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(z, 10);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstStep) {
    bool completed = false;
    // With no items the duration is zero, yet completion still waits for a frame to step the
    // sequence.
    Tweens::Sequence().OnComplete([&] { completed = true; });
    Frames(1);
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, DestroyedTargetsInsideASequence) {
    auto* lid = world.CreateGameObject("Lid");
    auto* box = world.CreateGameObject("Box");

    // Without a target of its own a sequence takes its first tween's, and dies with it.
    bool adoptedCalledBack = false;
    // Destroying lid ends this sequence about 0.25 s in, before the tween of x is due at 1 s, so x
    // never leaves 0 and OnKill stays silent.
    Sequence adopted = Tweens::Sequence()
                           .Append(Engine::DOAnchorPosX(lid->rectTransform(), 100, 1))
                           .Append(Linear(x, 10, 1))
                           .OnKill([&] { adoptedCalledBack = true; });
    // With a target of its own it plays on without the lost tween.
    Sequence own = Tweens::Sequence()
                       .SetTarget(*box)
                       .Append(Engine::DOAnchorPosY(lid->rectTransform(), 100, 1))
                       .Append(Linear(y, 10, 1));
    Frames(1);
    world.Destroy(lid);
    // Nine frames in all make 2.25 s, enough for the whole 2 s timeline of the surviving sequence
    // to play out.
    Frames(8);
    EXPECT_FALSE(adopted.IsActive());
    EXPECT_FALSE(adoptedCalledBack);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(own.IsActive());
}

}  // namespace
