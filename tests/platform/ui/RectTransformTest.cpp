// Where anchors, pivot, size and position put a rectangle on the canvas.

#include "UiFixture.h"

namespace ZonkoTest {
namespace {

using Engine::Rect;
using Engine::Vector2;

// One row gives the five values written to the child and the canvas rectangle they must produce.
// With equal anchors sizeDelta is the size itself; with spread anchors it is added to the anchored
// span, so {-40, -60} on the 1000 × 600 parent leaves 960 × 540.
struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // canvas bounds
};

class Placement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The parent is 1000 × 600 in the middle of the canvas: x 780..1780, y 420..1020.
TEST_P(Placement, AnchorsPivotAndSizePlaceTheRectangle) {
    auto* parent = world.CreateGameObject("Parent");
    parent->rectTransform().Place({0.5f, 0.5f}, {1000, 600});
    auto* child = world.CreateGameObject("Child", parent);
    auto& rt = child->rectTransform();
    const auto& c = GetParam();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    const Rect bounds = rt.WorldBounds();
    EXPECT_NEAR(bounds.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.y, c.expected.y, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.width, c.expected.width, 1e-3f) << c.what;
    EXPECT_NEAR(bounds.height, c.expected.height, 1e-3f) << c.what;
}

// The margin row, worked through: the size is 960 × 540, and the centred pivot moves from the
// parent's centre (1280, 720) by (-10, -10) to (1270, 710). The lower-left corner is then 1270 -
// 480 = 790 and 710 - 270 = 440.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{"centred point anchor", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {1230, 695, 100, 50}},
        PlacementCase{"lower-left corner, offset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {790, 440, 100, 50}},
        PlacementCase{"upper-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1670, 950, 100, 50}},
        PlacementCase{"top-left pivot at the top-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {780, 970, 100, 50}},
        PlacementCase{"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {780, 420, 1000, 600}},
        PlacementCase{"stretch with margins 10 20 30 40", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60},
                      {790, 440, 960, 540}},
        PlacementCase{"horizontal stretch, fixed height", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-100, 80},
                      {830, 680, 900, 80}},
        PlacementCase{"middle half, pivot lower-left", {.25f, .25f}, {.75f, .75f}, {0, 0}, {0, 0}, {0, 0},
                      {1030, 570, 500, 300}}));

// The arguments run left, bottom, right, top: x is 780 + 10, y is 420 + 20, the width 1000 - 10 -
// 30 and the height 600 - 20 - 40. The result must equal the margin row of the table above.
TEST_F(UiFixture, StretchIsTheMarginForm) {
    auto* parent = world.CreateGameObject("Parent");
    parent->rectTransform().Place({0.5f, 0.5f}, {1000, 600});
    auto* child = world.CreateGameObject("Child", parent);
    child->rectTransform().Stretch(10, 20, 30, 40);
    EXPECT_EQ(child->rectTransform().WorldBounds(), (Rect{790, 440, 960, 540}));
}

TEST_F(UiFixture, PositionSetterPutsThePivotOnACanvasPointUnderATurnedParent) {
    auto* parent = world.CreateGameObject("Parent");
    parent->rectTransform().Place({0.5f, 0.5f}, {400, 400}, {100, -50});
    parent->rectTransform().localRotation = 30;
    parent->rectTransform().localScale = {2, 2, 1};
    auto* child = world.CreateGameObject("Child", parent);
    // The setter takes a canvas point, so it has to undo the parent's offset, 30 degree turn and
    // doubled scale to find the local position. Reading it back applies them again, hence the
    // wider tolerance.
    child->rectTransform().position({300, 900});
    const Vector2 at = child->rectTransform().position();
    EXPECT_NEAR(at.x, 300, 1e-2f);
    EXPECT_NEAR(at.y, 900, 1e-2f);
}

}  // namespace
}  // namespace ZonkoTest
