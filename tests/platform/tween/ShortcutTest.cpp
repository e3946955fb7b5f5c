/*
 * Checks the ready-made tweens for rects and UI components by starting each on a fresh object and
 * reading the driven property back. Tables pair a starter with a reader that packs its property
 * into a Vector3, so one loop can test positions, scales and rotations alike. Plain moves are
 * compared at their end, while jumps, punches and shakes are also sampled along the way. The last
 * tests check that shakes leave the shared random numbers alone and that UI tweens belong to their
 * component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "TweenFixture.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::RectTransform;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector2;
using Engine::Vector3;

class ShortcutTest : public zonko_test::TweenFixture {
protected:
    // A child of a moved, scaled parent, so local and canvas space differ.
    RectTransform& NewRect() {
        auto* parent = world.CreateGameObject("Panel");
        parent->rectTransform().Place({0.25f, 0.5f}, {800, 600}, {40, -20});
        parent->rectTransform().localScale = {2, 2, 1};
        auto* child = world.CreateGameObject("Item", parent);
        // An uneven, non-zero start lets the single-axis cases show that the other axis keeps its
        // value.
        child->rectTransform().anchoredPosition = {10, 20};
        return child->rectTransform();
    }

    // The largest distance of `read` from its start value over `frames` frames.
    float LargestSwing(const std::function<Vector3()>& read, int frames) {
        const Vector3 start = read();
        float largest = 0;
        for (int i = 0; i < frames; ++i) {
            // A step of 1/64 s is exact in binary, so 64 frames add up to exactly one second.
            Frames(1, 1.0f / 64);
            const Vector3 d = read() - start;
            largest = std::max({largest, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
        }
        return largest;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    // The margin leaves room for float rounding, for instance when a canvas position is converted
    // through the scaled parent and back.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

Vector3 Flat(Vector2 v) { return {v.x, v.y, 0}; }

TEST_F(ShortcutTest, EachShortcutDrivesItsOwnPropertyToTheEndValue) {
    struct Case {
        const char* name;
        std::function<Tween(RectTransform&)> start;
        std::function<Vector3(const RectTransform&)> read;
        Vector3 expected;
    };
    // The starters are called without a namespace; argument-dependent lookup finds them in Engine
    // through their RectTransform parameter. Starting from {10, 20}, DOAnchorPosX to 30 must give
    // {30, 20}. A single number given to DOScale sets z as well, while the Vector3 form sets each
    // axis separately.
    const Case cases[] = {
        {"DOAnchorPos", [](RectTransform& r) { return DOAnchorPos(r, {30, -40}, 1); },
         [](const RectTransform& r) { return Flat(r.anchoredPosition); }, {30, -40, 0}},
        {"DOAnchorPosX", [](RectTransform& r) { return DOAnchorPosX(r, 30, 1); },
         [](const RectTransform& r) { return Flat(r.anchoredPosition); }, {30, 20, 0}},
        {"DOAnchorPosY", [](RectTransform& r) { return DOAnchorPosY(r, 30, 1); },
         [](const RectTransform& r) { return Flat(r.anchoredPosition); }, {10, 30, 0}},
        {"DOLocalMove", [](RectTransform& r) { return DOLocalMove(r, {200, 100}, 1); },
         [](const RectTransform& r) { return Flat(r.localPosition()); }, {200, 100, 0}},
        {"DOMove", [](RectTransform& r) { return DOMove(r, {1000, 500}, 1); },
         [](const RectTransform& r) { return Flat(r.position()); }, {1000, 500, 0}},
        {"DOScale", [](RectTransform& r) { return DOScale(r, 2, 1); },
         [](const RectTransform& r) { return r.localScale; }, {2, 2, 2}},
        {"DOScale3", [](RectTransform& r) { return DOScale(r, Vector3{2, 3, 1}, 1); },
         [](const RectTransform& r) { return r.localScale; }, {2, 3, 1}},
        {"DOScaleX", [](RectTransform& r) { return DOScaleX(r, 3, 1); },
         [](const RectTransform& r) { return r.localScale; }, {3, 1, 1}},
        {"DOScaleY", [](RectTransform& r) { return DOScaleY(r, 3, 1); },
         [](const RectTransform& r) { return r.localScale; }, {1, 3, 1}},
        {"DORotate", [](RectTransform& r) { return DORotate(r, -90, 1); },
         [](const RectTransform& r) { return Vector3{r.localRotation, 0, 0}; }, {-90, 0, 0}},
        {"DOSizeDelta", [](RectTransform& r) { return DOSizeDelta(r, {300, 200}, 1); },
         [](const RectTransform& r) { return Flat(r.sizeDelta); }, {300, 200, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rect for each case keeps one case's result from becoming the next one's start
        // value.
        RectTransform& rect = NewRect();
        const Vector3 before = c.read(rect);
        Tween tween = c.start(rect);
        Frames(2);
        // Halfway through, the property must already differ, so a shortcut that only jumped at the
        // end would fail.
        EXPECT_NE(c.read(rect), before);
        // The rect shortcuts register the game object as their target, which is what lets Tweens
        // find them by object.
        EXPECT_TRUE(Tweens::IsTweening(rect.gameObject()));
        Frames(2);
        ExpectNear(c.read(rect), c.expected);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(ShortcutTest, JumpsArcAboveTheLineAndLandOnTheEnd) {
    RectTransform& rect = NewRect();
    // Starting from zero keeps the arc easy to work out: two hops over 400 units in one second
    // make each hop 200 wide and half a second long.
    rect.anchoredPosition = {0, 0};
    DOJumpAnchorPos(rect, {400, 0}, 100, 2, 1).SetEase(Ease::Linear);
    Frames(1);  // the top of the first hop
    ExpectNear(Flat(rect.anchoredPosition), {100, 100, 0});
    Frames(1);  // down between the hops
    ExpectNear(Flat(rect.anchoredPosition), {200, 0, 0});
    Frames(2);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{400, 0}));

    // A relative end is added to the current position, so {400, 0} plus {-100, 50} lands on {300,
    // 50}. Two frames cover the half second.
    DOJumpAnchorPos(rect, {-100, 50}, 30, 1, 0.5f).SetRelative();
    Frames(2);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{300, 50}));
}

TEST_F(ShortcutTest, PunchesAndShakesSwingWithinTheirStrengthAndEndWhereTheyStarted) {
    struct Case {
        const char* name;
        std::function<Tween(RectTransform&)> start;
        std::function<Vector3(const RectTransform&)> read;
        // The most a single axis may move away from its start value.
        float strength;
    };
    const auto position = [](const RectTransform& r) { return Flat(r.anchoredPosition); };
    const auto scale = [](const RectTransform& r) { return r.localScale; };
    const auto rotation = [](const RectTransform& r) { return Vector3{r.localRotation, 0, 0}; };
    const Case cases[] = {
        {"DOPunchPosition", [](RectTransform& r) { return DOPunchPosition(r, {0, 40}, 1); }, position, 40},
        {"DOPunchScale", [](RectTransform& r) { return DOPunchScale(r, {0.5f, 0.5f, 0}, 1, 6, 0.5f); }, scale, 0.5f},
        {"DOPunchRotation", [](RectTransform& r) { return DOPunchRotation(r, 20, 1); }, rotation, 20},
        {"DOShakePosition", [](RectTransform& r) { return DOShakePosition(r, 1, 30); }, position, 30},
        {"DOShakeScale", [](RectTransform& r) { return DOShakeScale(r, 1, 0.5f, 5, 90); }, scale, 0.5f},
        {"DOShakeRotation", [](RectTransform& r) { return DOShakeRotation(r, 1, 30, 5, 0, false); }, rotation, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = NewRect();
        // A tilted start proves that the rotation returns to where it was and not merely to zero.
        rect.localRotation = 15;
        const Vector3 before = c.read(rect);
        Tween tween = c.start(rect);
        // The tween exists but has not been stepped, so the start reading inside is still the
        // untouched value. The 64 frames cover its full second.
        const float swing = LargestSwing([&] { return c.read(rect); }, 64);
        // The lower bound proves there is real movement and the upper one allows only for
        // rounding: a strength of 40 must swing more than 10 and at most 40.004.
        EXPECT_GT(swing, c.strength / 4);
        EXPECT_LE(swing, c.strength * 1.0001f);
        EXPECT_FALSE(tween.IsActive());
        // Compared exactly, so no rounding residue may remain after the swing.
        EXPECT_EQ(c.read(rect), before);
    }
}

TEST_F(ShortcutTest, ShakesFadeOutAndLeaveTheGamesRandomSequenceAlone) {
    Engine::Random::InitState(7);
    // Seeded like the game's generator but never drawn from before the final check. If a shake
    // took even one number from the shared generator, the two would be out of step there.
    Engine::RandomSource untouched(7);
    RectTransform& rect = NewRect();
    const Vector2 start = rect.anchoredPosition;
    DOShakePosition(rect, 1, 50, 12);
    DOShakeRotation(rect, 1, 10);
    DOShakeScale(rect, 1, 0.2f);

    const auto offset = [&] { return Flat(rect.anchoredPosition - start); };
    const float early = LargestSwing(offset, 16);
    // Runs the middle half second only to pass the time; its result is not needed. Together the
    // three calls cover 16 + 32 + 16 frames, the full second.
    LargestSwing(offset, 32);
    // Measured from the offset at 0.75 s, not from the original position.
    const float late = LargestSwing(offset, 16);
    EXPECT_LT(late, early / 2);
    EXPECT_EQ(Engine::Random::value(), untouched.value());
}

TEST_F(ShortcutTest, UiTweensFadeAndColourTheirComponent) {
    auto* object = world.CreateGameObject("Popup");
    auto* image = object->AddComponent<Engine::Image>();
    auto* text = object->AddComponent<Engine::Text>();
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    // Three different colour channels would reveal a fade that touched more than alpha.
    image->color = {1, 0.5f, 0.25f, 1};
    image->fillAmount = 0;

    // The fade and the fill below run on the same image at once; they drive different properties
    // and must not disturb each other.
    DOFade(*image, 0, 1);
    DOColor(*text, Color{0, 0, 1, 0.5f}, 1);
    DOFade(*group, 0.25f, 1);
    Tween fill = DOFillAmount(*image, 1, 1);
    EXPECT_TRUE(Tweens::IsTweening(*image));
    EXPECT_FALSE(Tweens::IsTweening(*object));  // the component is the target, not its object
    Frames(4);
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(text->color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(image->fillAmount, 1);
    EXPECT_FALSE(fill.IsActive());

    Tween fade = DOFade(*text, 1, 1).OnKill([this] { log.push_back("kill"); });
    Frames(1);
    // Only the component is destroyed, not its object. That is enough to end the fade, and it ends
    // without calling OnKill.
    world.Destroy(text);
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(log.empty());
}

}  // namespace
