// The frame-by-frame sprite animator: how it steps through its pictures in game time or real time, how
// each kind of animation turns at its ends, and what it tells its listeners.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "presentation/effects/SpriteTextureSwapAnimation.h"

namespace {

using namespace Tavrix::Game;

constexpr float kFrame = 1.0f / 60.0f;

// Makes blank pictures named f0, f1 and so on. The name is all that Shown() needs to tell which
// picture is on the image.
std::vector<Engine::SpritePtr> Frames(int count) {
    std::vector<Engine::SpritePtr> frames;
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_shared<Engine::Sprite>();
        frame->name = "f" + std::to_string(i);
        frames.push_back(std::move(frame));
    }
    return frames;
}

class SpriteAnimator : public ::testing::Test {
protected:
    SpriteAnimator() {
        picture = object->AddComponent<Engine::Image>();
        animator = object->AddComponent<SpriteTextureSwapAnimation>();
        // Subscribed before a test can play anything, so the recorded list starts with the very
        // first event.
        animator->AnimationStateChange.Subscribe([this](AnimationStateChnage change) { events.push_back(change); });
    }

    // Adds an animation of `frames` pictures at 10 frames a second.
    void Author(std::string name, AnimationType type, int frames, bool realTime = false) {
        animator->characters.push_back({.AnimationName = std::move(name), .FPS = 10, .IsIgnoreTimeScale = realTime,
                                        .AType = type, .Sprites = Frames(frames)});
    }
    // Runs frames of exactly one picture's length each, so every frame steps once.
    void Step(int pictures) {
        for (int i = 0; i < pictures; ++i) world.RunFrame(0.1f);
    }
    std::string Shown() const { return picture->sprite ? picture->sprite->name : "none"; }

    Engine::World world;
    // This initialiser uses the world, so the world has to stay declared above it: members are
    // initialised in order of declaration.
    Engine::GameObject* object = world.CreateGameObject("Sparkle");
    Engine::Image* picture = nullptr;
    SpriteTextureSwapAnimation* animator = nullptr;
    std::vector<AnimationStateChnage> events;
};

TEST_F(SpriteAnimator, AOnceAnimationOfFiveFramesEndsOnTheLastWithStopThenEnd) {
    Author("Burst", AnimationType::Once, 5);
    animator->Play("Burst");
    EXPECT_EQ(Shown(), "f0");
    // Play shows f0 at once, so four steps reach f4 with the animation still playing. The fifth
    // step finds no next picture and ends it, which gives the last picture its full tenth of a
    // second.
    Step(4);
    EXPECT_EQ(Shown(), "f4");
    EXPECT_EQ(animator->status, AnimationState::Play);
    Step(1);
    EXPECT_EQ(animator->frameIndex(), 4);
    EXPECT_EQ(animator->status, AnimationState::Stop);
    EXPECT_EQ(events, (std::vector{AnimationStateChnage::Start, AnimationStateChnage::Playing,
                                   AnimationStateChnage::Stop, AnimationStateChnage::End}));
    // An ended animation ignores further frames: it keeps its last picture and sends no second
    // Stop or End.
    Step(3);
    EXPECT_EQ(Shown(), "f4");
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SpriteAnimator, LoopsWrapAndPingPongsTurnAtBothEnds) {
    Author("Loop", AnimationType::Loop, 3);
    Author("Swing", AnimationType::PingPong, 3);
    animator->Play("Loop");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        seen.push_back(animator->frameIndex());
    }
    // Play leaves the index at 0, so four steps over three pictures give 1, 2, 0, 1. The single
    // wrap from 2 to 0 is the one LoopStartAgain counted below.
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(std::count(events.begin(), events.end(), AnimationStateChnage::LoopStartAgain), 1);

    animator->Play("Swing");
    // Drops the events of the loop and of the start of this animation, so that only the turns are
    // counted.
    events.clear();
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        Step(1);
        seen.push_back(animator->frameIndex());
    }
    // The end pictures are not repeated at a turn: after 2 comes 1, and after 0 comes 1. That is
    // one change of direction at each end, two in five steps.
    EXPECT_EQ(seen, (std::vector{1, 2, 1, 0, 1}));
    EXPECT_EQ(std::count(events.begin(), events.end(), AnimationStateChnage::PingPongChange), 2);
}

TEST_F(SpriteAnimator, GameTimeAnimationsStandWithTheClockAndRealTimeOnesGoOn) {
    Author("Game", AnimationType::Loop, 4);
    Author("Real", AnimationType::Loop, 4, true);
    world.time().timeScale(0);
    animator->Play("Game");
    Step(3);
    // Three steps of real time count for nothing here, because this animation was authored without
    // IsIgnoreTimeScale and the clock stands.
    EXPECT_EQ(animator->frameIndex(), 0);
    animator->Play("Real");
    Step(3);
    EXPECT_EQ(animator->frameIndex(), 3);

    // A slow frame advances one picture only: the rest of its time is dropped.
    world.time().timeScale(1);
    animator->Play("Game");
    // 0.3 s would be three pictures at 10 a second, yet the index goes from 0 to 1 only.
    world.RunFrame(0.3f);
    EXPECT_EQ(animator->frameIndex(), 1);
}

TEST_F(SpriteAnimator, PauseHoldsTheFrameResumeGoesOnAndStopRewindsTheDirection) {
    Author("Loop", AnimationType::Loop, 4);
    animator->Play(0);
    Step(1);
    animator->Pause();
    Step(3);
    // The pause lasts 0.3 s. That time is not made up on resuming, so the next step goes to 2 and
    // not further.
    EXPECT_EQ(animator->frameIndex(), 1);
    animator->Resume();
    Step(1);
    EXPECT_EQ(animator->frameIndex(), 2);
    animator->Stop();
    Step(2);
    // Stop leaves the index where it was and does not return to the first picture.
    EXPECT_EQ(animator->frameIndex(), 2);
    EXPECT_EQ(animator->lastEvent(), AnimationStateChnage::Stop);
}

TEST_F(SpriteAnimator, BadRequestsAreReportedAndChangeNothing) {
    Author("Loop", AnimationType::Loop, 2);
    // This entry has neither sprites nor textures. At index 1 it is a valid index with nothing to
    // play, a different case from index 7, which is outside the list.
    animator->characters.push_back({.AnimationName = "Empty"});
    animator->Play(7);
    animator->Play(1);
    animator->Play("Missing");
    const std::string& log = Tavrix::Core::Utility::Log::logDataOnScreen();
    EXPECT_NE(log.find("Provided animation index is not valid"), std::string::npos);
    EXPECT_NE(log.find("There are no animation at provided index"), std::string::npos);
    // Logged text is searched letter for letter, its spelling included, and this message also ends
    // with the name of the fixture's object.
    EXPECT_NE(log.find("Animation Missing is not setup on obejct: Sparkle"), std::string::npos);
    // A refused request must not select anything or send an event, or listeners would take it for
    // a start.
    EXPECT_EQ(animator->currentAnimation(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(SpriteAnimator, TheAuthoredAnimationIsSelectedAndScaledBeforeTheFirstFrameAndAutoPlays) {
    animator->characters.push_back({.AnimationName = "Idle", .FPS = 10, .IsAutoPlay = true, .Sprites = Frames(2),
                                    .Scale = {2, 3, 1}});
    animator->characters.push_back({.AnimationName = "Tex", .FPS = 4, .Textures = Frames(6)});
    // Selects the entry that the first frame picks up. Index, scale and multiplier all have to be
    // set before that frame runs.
    animator->aniIndex = 0;
    animator->commonScaleMultiplier = {0.5f, 2, 1};
    world.RunFrame(kFrame);
    EXPECT_EQ(animator->status, AnimationState::Play);
    // The entry's own scale is multiplied by the common one, axis by axis: 2 x 0.5 = 1 and 3 x 2 =
    // 6.
    EXPECT_FLOAT_EQ(object->rectTransform().localScale.x, 1);
    EXPECT_FLOAT_EQ(object->rectTransform().localScale.y, 6);

    // The duration is the number of pictures divided by the rate, whether they are listed as
    // sprites or as textures: 2 / 10 = 0.2 s and 6 / 4 = 1.5 s.
    animator->CalculateAnimationDuration();
    EXPECT_FLOAT_EQ(animator->characters[0].Duration, 0.2f);
    EXPECT_FLOAT_EQ(animator->characters[1].Duration, 1.5f);
}

}  // namespace
