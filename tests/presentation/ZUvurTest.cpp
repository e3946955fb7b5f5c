/*
 * Checks the shared utility object: its lookup, its two kinds of delayed call, its arc movement
 * and its turning of identifiers into words. Tests that need the object make a World first and
 * then call INSTANCE(), which finds or makes it there. The arc points and the readable names are
 * static calls and need no world. Time passes only through world.Advance, in steps of a sixtieth
 * of a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/World.h"
#include "presentation/ZUvur.h"

using KorvuLib::ZUvur;
using Engine::Vector2;

namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(UtilityObject, IsFoundOrMadeOnce) {
    Engine::World world;
    ZUvur& first = ZUvur::INSTANCE();
    EXPECT_EQ(first.gameObject().name(), "mZuvur");
    EXPECT_EQ(&ZUvur::INSTANCE(), &first);
}

TEST(UtilityObject, GameTimeCallsWaitForTheClockAndRealTimeCallsDoNot) {
    std::vector<const char*> calls;
    Engine::World world;
    ZUvur& utility = ZUvur::INSTANCE();
    utility.WaitForSecondsAndCall(0.5f, [&] { calls.push_back("game"); });
    utility.WaitForSecondsReatimeAndCall(0.5f, [&] { calls.push_back("real"); });
    world.time().timeScale(0);
    // One second of steps with the scale at 0 covers the real-time delay of 0.5 s but adds nothing
    // to game time, so only "real" may be in the list.
    world.Advance(1.0, kStep);
    EXPECT_EQ(calls, (std::vector<const char*>{"real"}));
    world.time().timeScale(1);
    world.Advance(0.6, kStep);
    EXPECT_EQ(calls, (std::vector<const char*>{"real", "game"}));
}

TEST(ArcMovement, AFlatArcRunsAlongTheStraightLineInTenEvenLegs) {
    const auto points = ZUvur::SplinePoints({0, 0}, {100, 0}, true, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        // The start is not among the points: index 0 is already at x = 10 and index 9 lands on the
        // target, x = 100.
        EXPECT_NEAR(points[i].x, 10.0f * static_cast<float>(i + 1), 1e-3);
        EXPECT_NEAR(points[i].y, 0.0f, 1e-3);
    }
}

TEST(ArcMovement, TheArcBulgesToTheLeftOfTheWayWhenClockwiseAndToTheRightOtherwise) {
    // Index 4 is the fifth of the ten points, halfway along. Travel is towards positive x, so
    // positive y is the left side.
    const float middleClockwise = ZUvur::SplinePoints({0, 0}, {100, 0}, true, 40)[4].y;
    const float middleOther = ZUvur::SplinePoints({0, 0}, {100, 0}, false, 40)[4].y;
    EXPECT_GT(middleClockwise, 0);
    EXPECT_LT(middleOther, 0);
    EXPECT_NEAR(middleClockwise, -middleOther, 1e-3);
}

TEST(ArcMovement, TheRectangleArrivesAfterTheDurationAndTheFlagTurns) {
    Engine::World world;
    auto* mover = world.CreateGameObject("Mover");
    ZUvur& utility = ZUvur::INSTANCE();
    utility.MoveInSpline(mover->rectTransform(), {300, 100}, true, 1.0f, 50);
    EXPECT_FALSE(utility.isSplineFinish);
    world.Advance(0.5, kStep);
    EXPECT_FALSE(utility.isSplineFinish);
    world.Advance(1.0, kStep);
    EXPECT_TRUE(utility.isSplineFinish);
    EXPECT_NEAR(mover->rectTransform().anchoredPosition.x, 300, 1e-3);
    EXPECT_NEAR(mover->rectTransform().anchoredPosition.y, 100, 1e-3);
}

TEST(ReadableIdentifiers, CapitalsStartNewLowerCaseWords) {
    const struct {
        const char* identifier;
        const char* readable;
    } cases[] = {
        {"TakeATest", "Take a test"},
        {"GamePlay", "Game play"},
        {"Home", "Home"},
        {"lowerStart", "lower start"},
        {"Level2Clear", "Level2 clear"},
        {"", ""},
    };
    // The first letter keeps its case, and a digit stays with the word before it, so Level2Clear
    // splits only at the C.
    for (const auto& c : cases) EXPECT_EQ(ZUvur::getCorrectString(c.identifier), c.readable) << c.identifier;
}

}  // namespace
