// Which object a tap lands on: drawing order backwards, groups, transforms.

#include "UiFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ZonkoTest {
namespace {

using Engine::Vector2;

// Builds overlapping boxes and asks which object a canvas point lands on. The tests change sibling
// order, components, groups or transforms between questions, so each expectation depends on the
// state left by the lines above it. Canvas y grows upwards, and a child box is placed by its
// centre, counted from the parent's lower-left corner. The parameterized part asks the same
// question of one bar under different rotations and scales.
class HitTest : public UiFixture {};

TEST_F(HitTest, TopmostInDrawingOrderWins) {
    // Back covers 300..700 on both axes. The child's centre is at 300 + 100 = 400, so (350, 350)
    // is the child's lower-left corner and the check also shows that the edge counts as inside.
    auto* back = Box("Back", {500, 500}, {400, 400});
    auto* child = Box("Child", {100, 100}, {100, 100}, back);  // canvas 400..500 × 400..500
    Box("Front", {700, 500}, {400, 400});                     // overlaps Back on x 500..700

    EXPECT_EQ(HitName({350, 350}), "Child") << "a child is drawn above its parent";
    EXPECT_EQ(HitName({650, 500}), "Front") << "a later root is drawn above an earlier one";
    EXPECT_EQ(HitName({400, 600}), "Back");
    EXPECT_EQ(HitName({1500, 500}), "<none>");

    auto* sibling = Box("Sibling", {100, 100}, {100, 100}, back);
    EXPECT_EQ(HitName({350, 350}), "Sibling") << "a later sibling is drawn above an earlier one";
    child->SetAsLastSibling();
    EXPECT_EQ(HitName({350, 350}), "Child");
    // Both boxes over the point have to drop out, each in a different way, before Back can answer.
    sibling->SetActive(false);
    child->GetComponent<Engine::Image>()->enabled(false);
    EXPECT_EQ(HitName({350, 350}), "Back") << "inactive objects and disabled graphics are skipped";
}

TEST_F(HitTest, NonRaycastTargetsAndTextsLetTapsThrough) {
    Box("Panel", {500, 500}, {400, 400});
    auto* label = world.CreateGameObject("Label");
    // The label covers the same 300..700 square as Panel and is drawn after it, so only its being
    // no raycast target lets Panel answer.
    label->rectTransform().Place({0, 0}, {400, 400}, {500, 500});
    label->AddComponent<Engine::Text>()->text = "Hello";
    EXPECT_EQ(HitName({500, 500}), "Panel") << "a text is not a raycast target by default";

    auto* cover = Box("Cover", {500, 500}, {400, 400});
    cover->GetComponent<Engine::Image>()->raycastTarget = false;
    EXPECT_EQ(HitName({500, 500}), "Panel");
    cover->GetComponent<Engine::Image>()->raycastTarget = true;
    cover->GetComponent<Engine::Image>()->color = Engine::Color::clear();
    EXPECT_EQ(HitName({500, 500}), "Cover") << "a transparent raycast target still blocks (a tap catcher)";
}

TEST_F(HitTest, CanvasSortingOrderLiftsARootAboveLaterOnes) {
    auto* popup = Box("Popup", {500, 500}, {400, 400});
    popup->AddComponent<Engine::Canvas>()->sortingOrder = 10;
    Box("Screen", {500, 500}, {400, 400});
    // All three boxes share one rectangle, so order alone decides. Popup is the earliest root and
    // would be lowest without its canvas.
    auto* other = Box("Other", {500, 500}, {400, 400});
    EXPECT_EQ(HitName({500, 500}), "Popup");

    other->AddComponent<Engine::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(HitName({500, 500}), "Other") << "equal orders keep hierarchy order";
}

TEST_F(HitTest, GroupThatDoesNotBlockRaycastsMakesItsSubtreeTransparent) {
    Box("Under", {500, 500}, {400, 400});
    auto* over = Box("Over", {500, 500}, {400, 400});
    // Inner is centred at 300 + 200 = 500 and covers 450..550. So (400, 400) tests Over itself,
    // while (500, 500) tests its child.
    auto* inner = Box("Inner", {200, 200}, {100, 100}, over);
    auto* group = over->AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName({400, 400}), "Under");
    EXPECT_EQ(HitName({500, 500}), "Under") << "children of the group are transparent too";

    // The new group is left at its defaults, and the parent's blocksRaycasts = false still holds
    // for it.
    auto* innerGroup = inner->AddComponent<Engine::CanvasGroup>();
    EXPECT_EQ(HitName({500, 500}), "Under") << "a nested group cannot undo its parent";
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(HitName({500, 500}), "Inner") << "unless it ignores its parents";

    group->blocksRaycasts = true;
    group->interactable = false;
    group->alpha = 0;
    EXPECT_EQ(HitName({400, 400}), "Over") << "non-interactable and invisible groups still block";
}

struct TransformCase {
    const char* what;
    float rotation;
    Vector2 scale;
    Vector2 point;
    bool hits;
};

// Takes the fixture from HitTest and the parameter from WithParamInterface. The case's text is
// printed on failure, as the bar is the same in each case.
class HitTestTransforms : public HitTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(HitTestTransforms, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn) {
    // A 400 × 100 bar centred at (1000, 700).
    auto* bar = Box("Bar", {1000, 700}, {400, 100});
    bar->rectTransform().localRotation = GetParam().rotation;
    bar->rectTransform().localScale = {GetParam().scale.x, GetParam().scale.y, 1};
    EXPECT_EQ(ui.HitTest(GetParam().point) == bar, GetParam().hits) << GetParam().what;
}

// Unturned, the bar covers 800..1200 × 650..750. At 45 degrees, (1120, 820) is 120·√2 ≈ 170 along
// the bar, within its half length of 200. (1150, 600) is inside the bounding box, which reaches
// 250/√2 ≈ 177 each way, but lies about 177 across the bar, where only 50 is covered. So a test
// against bounds alone would fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestTransforms,
    ::testing::Values(TransformCase{"plain, inside the long side", 0, {1, 1}, {1180, 700}, true},
                      TransformCase{"plain, above the bar", 0, {1, 1}, {1000, 790}, false},
                      TransformCase{"turned upright, former end is empty", 90, {1, 1}, {1180, 700}, false},
                      TransformCase{"turned upright, now tall", 90, {1, 1}, {1000, 880}, true},
                      TransformCase{"turned 45 degrees, on the diagonal", 45, {1, 1}, {1120, 820}, true},
                      TransformCase{"turned 45 degrees, bounding box corner", 45, {1, 1}, {1150, 600}, false},
                      TransformCase{"halved, old end is empty", 0, {0.5f, 0.5f}, {1150, 700}, false},
                      TransformCase{"doubled, reaches further", 0, {2, 2}, {1350, 780}, true},
                      TransformCase{"zero scale cannot be hit", 0, {0, 0}, {1000, 700}, false}));

TEST_F(HitTest, ParentTransformCarriesToChildren) {
    auto* parent = Box("Parent", {1000, 700}, {200, 200});
    auto* child = Box("Child", {300, 100}, {100, 100}, parent);  // 200 right of the parent's centre
    EXPECT_EQ(ui.HitTest({1200, 700}), child);
    // A quarter turn counterclockwise about the parent's centre takes the child's offset (200, 0)
    // to (0, 200), hence (1000, 900).
    parent->rectTransform().localRotation = 90;
    EXPECT_EQ(ui.HitTest({1000, 900}), child) << "the child turned with its parent";
    EXPECT_NE(ui.HitTest({1200, 700}), child);
}

}  // namespace
}  // namespace ZonkoTest
