/*
 * Checks the engine's basic parts one by one: event dispatch, the frame clock, random numbers,
 * colour text and rectangle geometry. Time moves only through RunFrame and Advance with given
 * steps, so the results do not depend on how fast the tests run. Tests that need a world build
 * their own, which keeps clock, random state and objects from leaking between them.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

using namespace Engine;

namespace {

TEST(EventDispatch, HandlersAddedDuringARaiseWaitForTheNextAndRemovedOnesStopAtOnce) {
    Event<int> event;
    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference; the real id is filled in
    // by the second Subscribe, before the first raise.
    SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(v);
        event.Subscribe([&](int w) { calls.push_back(100 + w); });
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { calls.push_back(-v); });
    event(1);
    // The second handler was removed before its turn and the new one was added too late for this
    // raise, so just the first one has run.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    event(2);
    EXPECT_EQ(calls[0], 2);
    // This is the handler added during the first raise, now taking part: 100 + 2.
    EXPECT_EQ(calls[1], 102);
}

// A 0.1 s frame at half speed gives 0.05 scaled and 0.1 unscaled. A 10 s frame is cut to the
// maximum even in unscaled time, and a negative scale is stored as 0.
TEST(FrameClock, DeltaIsScaledCappedAndRealTimeIgnoresTheScale) {
    World world;
    world.time().timeScale(0.5f);
    world.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.1f);
    world.RunFrame(10.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), world.time().maximumDeltaTime());
    EXPECT_EQ(world.time().frameCount(), 2);
    world.time().timeScale(-3);
    EXPECT_EQ(world.time().timeScale(), 0);
}

class FixedCounter : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

// About 50 steps in one second means a fixed step of about 0.02 s; the tolerance of 1 absorbs
// rounding in the sum of frames. At scale 0 another second adds no steps.
TEST(FrameClock, FixedStepsFollowScaledTime) {
    World world;
    auto* counter = world.CreateGameObject("F")->AddComponent<FixedCounter>();
    world.Advance(1.0, 1.0f / 60.0f);
    EXPECT_NEAR(counter->fixedSteps, 50, 1);
    world.time().timeScale(0);
    world.Advance(1.0, 1.0f / 60.0f);
    EXPECT_NEAR(counter->fixedSteps, 50, 1);
}

// Both sources draw once per pass to stay in step. 2000 draws are ample to meet 3, 4, 5 and 6,
// while 7 must not appear. An empty or reversed range returns its first bound, and float ranges
// may include both ends.
TEST(RandomSourceTest, SeedRepeatsTheSequenceAndRangesAreHalfOpen) {
    RandomSource a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(3, 7);
        EXPECT_EQ(v, b.Range(3, 7));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = a.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

// Seeding through the facade and then through the world must give the same first number, which
// shows that both reach one generator.
TEST(RandomSourceTest, TheStaticFacadeUsesTheCurrentWorld) {
    World world;
    Random::InitState(7);
    const int first = Random::Range(0, 1000000);
    world.random().InitState(7);
    EXPECT_EQ(world.random().Range(0, 1000000), first);
}

// Eight digits carry alpha and six do without it; lower case is accepted. A missing '#', a wrong
// length or a non-hex digit makes the parse return false.
TEST(ColorParsing, HtmlColoursRoundTripAndBadTextIsRefused) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF800040", c));
    EXPECT_EQ(c.ToHtml(), "#FF800040");
    ASSERT_TRUE(Color::TryParseHtml("#00ff00", c));
    EXPECT_EQ(c, Color::FromBytes(0, 255, 0));
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF0000FF00"}) EXPECT_FALSE(Color::TryParseHtml(bad, c)) << bad;
}

struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedBounds;  // in canvas space, under a 1000 × 500 parent at the canvas's lower-left
};

// The size is the anchor span plus sizeDelta, and the pivot is placed relative to the anchors.
// Stretched: 1000 − 20 = 980 wide around x = 500, so the left edge is at 10. Top-right: the pivot
// sits at 990, so a width of 100 starts at 890.
TEST(RectGeometry, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 980, 490}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {890, 390, 100, 100}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 40}, {0, 20, 1000, 40}},
    };
    for (const auto& c : cases) {
        World world;
        auto* parent = world.CreateGameObject("Parent");
        parent->rectTransform().Place({0, 0}, {1000, 500}, {0, 0}, {0, 0});
        auto& rt = world.CreateGameObject("Child", parent)->rectTransform();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const Rect b = rt.WorldBounds();
        EXPECT_NEAR(b.x, c.expectedBounds.x, 1e-3) << c.what;
        EXPECT_NEAR(b.y, c.expectedBounds.y, 1e-3) << c.what;
        EXPECT_NEAR(b.width, c.expectedBounds.width, 1e-3) << c.what;
        EXPECT_NEAR(b.height, c.expectedBounds.height, 1e-3) << c.what;
    }
}

// The 400 × 40 bar is centred at (1280, 720). Turned by 90 degrees it reaches 200 up and down but
// 20 to each side, so a point 150 above hits and one 150 to the right misses.
TEST(RectGeometry, RotationAndScaleTurnAroundThePivotAndHitTestsFollow) {
    World world;
    auto& rt = world.CreateGameObject("Bar")->rectTransform();
    rt.Place({0.5f, 0.5f}, {400, 40});
    rt.localRotation = 90;
    EXPECT_TRUE(rt.ContainsCanvasPoint({1280, 720 + 150}));
    EXPECT_FALSE(rt.ContainsCanvasPoint({1280 + 150, 720}));
    rt.localScale = {0, 0, 1};
    EXPECT_FALSE(rt.ContainsCanvasPoint({1280, 720})) << "a zero scale cannot be hit";
}

}  // namespace
