// Layout groups: rows, columns and grids placing their active children.

#include "UiFixture.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"

namespace ZonkoTest {
namespace {

using Engine::Rect;
using Engine::Vector2;

// Checks where layout groups put their children. A test makes a group, adds children to it, runs a
// frame so that the layout happens, and then compares rectangles. The helpers share the group
// pointer: MakeGroup sets it, while Child and Placed work on whatever it points to, so MakeGroup
// has to come first. Expected rectangles are measured from the group's top-left corner, which
// keeps them independent of where the group sits on the canvas.
class Layout : public UiFixture {
protected:
    // A 1000 × 200 group in the middle of the canvas.
    template <typename Group>
    Group* MakeGroup(Vector2 size = {1000, 200}) {
        // Each call repoints the shared member, so later calls of Child and Placed refer to the
        // newest group.
        group = world.CreateGameObject("Group");
        group->rectTransform().Place({0.5f, 0.5f}, size);
        return group->AddComponent<Group>();
    }
    Engine::GameObject* Child(Vector2 size) {
        // The number in the name is the child's index, because the count is read before the child
        // is added.
        auto* child = world.CreateGameObject("Child" + std::to_string(group->childCount()), group);
        child->rectTransform().sizeDelta = size;
        return child;
    }
    // The child's rectangle measured from the group's top-left corner, y down: {left, top, width, height}.
    Rect Placed(int index) const {
        const Rect g = group->rectTransform().WorldBounds();
        const Rect c = group->GetChild(index)->rectTransform().WorldBounds();
        // World y grows upwards, so the top is the distance between the two upper edges. With a
        // group from 0 to 200 and a child from 150 to 200, it is 200 - 200 = 0.
        return {c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
    }
    void ExpectPlaced(int index, Rect expected, const char* what) const {
        const Rect got = Placed(index);
        // The tolerance is needed because some expected values are thirds, rounded to three
        // decimals.
        EXPECT_NEAR(got.x, expected.x, 0.01f) << what << ", child " << index << " left";
        EXPECT_NEAR(got.y, expected.y, 0.01f) << what << ", child " << index << " top";
        EXPECT_NEAR(got.width, expected.width, 0.01f) << what << ", child " << index << " width";
        EXPECT_NEAR(got.height, expected.height, 0.01f) << what << ", child " << index << " height";
    }

    Engine::GameObject* group = nullptr;
};

struct RowCase {
    const char* what;
    // This flag and expand are each applied to width and height alike.
    bool control;
    bool expand;
    Engine::TextAnchor alignment;
    float groupWidth;
    bool useElements;  // children ask for min 50, preferred (100, 200, 100) × 50 through LayoutElements
    // In the coordinates that Placed returns, in child order.
    Rect expected[3];
};

class RowLayout : public Layout, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, PlacesChildrenLeftToRight) {
    const auto& c = GetParam();
    auto* row = MakeGroup<Engine::HorizontalLayoutGroup>({c.groupWidth, 200});
    row->spacing = 10;
    row->childControlWidth = row->childControlHeight = c.control;
    row->childForceExpandWidth = row->childForceExpandHeight = c.expand;
    row->childAlignment = c.alignment;
    for (float width : {100.0f, 200.0f, 100.0f}) {
        // The width serves as the child's own size and, with elements, also as its preferred
        // width. So the cases with and without control start from the same numbers.
        auto* child = Child({width, 50});
        if (!c.useElements) continue;
        auto* element = child->AddComponent<Engine::LayoutElement>();
        element->minWidth = 50;
        element->preferredWidth = width;
        element->preferredHeight = 50;
    }
    world.RunFrame(kFrame);
    for (int i = 0; i < 3; ++i) ExpectPlaced(i, c.expected[i], c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayout,
    ::testing::Values(
        RowCase{"own sizes, packed to the left", false, false, Engine::TextAnchor::UpperLeft, 1000, false,
                {{0, 0, 100, 50}, {110, 0, 200, 50}, {320, 0, 100, 50}}},
        RowCase{"own sizes, centred block", false, false, Engine::TextAnchor::MiddleCenter, 1000, false,
                {{290, 75, 100, 50}, {400, 75, 200, 50}, {610, 75, 100, 50}}},
        RowCase{"own sizes, expanded cells", false, true, Engine::TextAnchor::UpperLeft, 1000, false,
                {{0, 0, 100, 50}, {303.333f, 0, 200, 50}, {706.667f, 0, 100, 50}}},
        RowCase{"controlled and expanded share the width", true, true, Engine::TextAnchor::UpperLeft, 1000, false,
                {{0, 0, 326.667f, 200}, {336.667f, 0, 326.667f, 200}, {673.333f, 0, 326.667f, 200}}},
        RowCase{"controlled at preferred sizes", true, false, Engine::TextAnchor::LowerRight, 1000, true,
                {{580, 150, 100, 50}, {690, 150, 200, 50}, {900, 150, 100, 50}}},
        RowCase{"short of space shrinks towards the minimum", true, false, Engine::TextAnchor::UpperLeft, 300, true,
                {{0, 0, 76, 50}, {86, 0, 128, 50}, {224, 0, 76, 50}}}));

TEST_F(Layout, ColumnStacksTopToBottomWithPaddingSkippingInactiveAndIgnoredChildren) {
    auto* column = MakeGroup<Engine::VerticalLayoutGroup>({300, 1000});
    column->padding = {10, 20, 30, 40};  // left, right, top, bottom
    column->spacing = 5;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    column->childAlignment = Engine::TextAnchor::UpperCenter;
    Child({100, 100});
    // Inactive children keep their index, as do ignored ones, so the last child is number 3 below.
    Child({100, 100})->SetActive(false);
    auto* ignored = Child({50, 50});
    ignored->AddComponent<Engine::LayoutElement>()->ignoreLayout = true;
    // An arbitrary position that the layout would overwrite if it placed this child.
    ignored->rectTransform().anchoredPosition = {7, 7};
    Child({200, 60});
    world.RunFrame(kFrame);

    ExpectPlaced(0, {95, 30, 100, 100}, "first");   // centred in the 270 wide inner area
    // Left is 10 + (270 - 200) / 2 = 45. Top is 30 + 100 + 5 = 135, so only one child and one gap
    // are counted before it.
    ExpectPlaced(3, {45, 135, 200, 60}, "after the inactive one, no gap for it");
    EXPECT_EQ(ignored->rectTransform().anchoredPosition, (Vector2{7, 7})) << "ignored children are left alone";
}

TEST_F(Layout, NestedGroupReportsItsContentSizeToItsParent) {
    auto* column = MakeGroup<Engine::VerticalLayoutGroup>({600, 600});
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // The size of zero shows that the final size comes from the column, which takes it from the
    // row's content.
    auto* rowObject = Child({0, 0});
    auto* row = rowObject->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->padding = {5, 5, 5, 5};
    row->childForceExpandWidth = row->childForceExpandHeight = false;  // expanding would make it flexible
    for (int i = 0; i < 2; ++i) {
        auto* cell = world.CreateGameObject("Cell", rowObject);
        cell->rectTransform().sizeDelta = {100, 80};
    }
    world.RunFrame(kFrame);
    // Width is 2 · 100 + 20 + 10 = 230 and height 80 + 10 = 90.
    ExpectPlaced(0, {0, 0, 230, 90}, "the row's preferred size: cells, spacing and padding");
    const Rect second = rowObject->GetChild(1)->rectTransform().WorldBounds();
    const Rect rowBounds = rowObject->rectTransform().WorldBounds();
    // Left padding, first cell and gap: 5 + 100 + 20 = 125.
    EXPECT_NEAR(second.x - rowBounds.x, 125, 0.01f) << "the nested row laid out its own cells";
}

struct GridCase {
    const char* what;
    Engine::GridLayoutGroup::Constraint constraint;
    Engine::GridLayoutGroup::Corner corner;
    Engine::GridLayoutGroup::Axis axis;
    Vector2 topLeftOfChild[5];
};

class GridLayout : public Layout, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, FillsCellsFromTheStartCorner) {
    const auto& c = GetParam();
    auto* grid = MakeGroup<Engine::GridLayoutGroup>({350, 400});
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = c.constraint;
    // Has no effect in the Flexible case, where three columns come out.
    grid->constraintCount = 2;
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    // The children's own size differs from the cell size, so the 100 × 100 checked below must come
    // from the grid.
    for (int i = 0; i < 5; ++i) Child({30, 30});
    world.RunFrame(kFrame);
    for (int i = 0; i < 5; ++i)
        ExpectPlaced(i, {c.topLeftOfChild[i].x, c.topLeftOfChild[i].y, 100, 100}, c.what);
}

using Grid = Engine::GridLayoutGroup;
// Three columns need 320 of the 350 width, and a fourth would need 430. With two columns, five
// children make three rows, a block of 210 × 320. The lower right start counts from the corner of
// that block, not of the group, so the first child lands at (110, 220) and the last, alone in the
// top row, at (110, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        GridCase{"as many columns as fit (3), row by row",
                 Grid::Constraint::Flexible, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
                 {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
        GridCase{"two columns from the lower right",
                 Grid::Constraint::FixedColumnCount, Grid::Corner::LowerRight, Grid::Axis::Horizontal,
                 {{110, 220}, {0, 220}, {110, 110}, {0, 110}, {110, 0}}},
        GridCase{"two rows, column by column",
                 Grid::Constraint::FixedRowCount, Grid::Corner::UpperLeft, Grid::Axis::Vertical,
                 {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}}));

TEST_F(Layout, RunsEveryFrameWithoutADrawList) {
    auto* row = MakeGroup<Engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    Child({100, 50});
    auto* late = Child({100, 50});
    late->SetActive(false);
    world.RunFrame(kFrame);
    // Guards the premise: with a draw list wanted, the test would not show that layout runs
    // without one.
    ASSERT_FALSE(ui.wantDrawList());
    // The two children swap roles, so the second has to move from behind the first to the left
    // edge.
    late->SetActive(true);
    group->GetChild(0)->SetActive(false);
    world.RunFrame(kFrame);
    EXPECT_NEAR(Placed(1).x, 0, 0.01f) << "the layout followed the change in the next frame";
}

// The groups are found again only when the hierarchy changes; each kind of change must be seen.
TEST_F(Layout, GroupsMadeSwitchedMovedAndDestroyedAreFollowedInTheNextFrame) {
    auto* row = MakeGroup<Engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    Child({100, 50});
    Child({100, 50});
    world.RunFrame(kFrame);
    // The starting point for the steps below: one 100 wide child and no spacing. It is an ASSERT
    // because the later checks mean nothing without it.
    ASSERT_NEAR(Placed(1).x, 100, 0.01f);

    row->enabled(false);
    // Moved by hand while the group is off. A group that still ran would put it back, and
    // switching the group on must do so.
    group->GetChild(1)->rectTransform().anchoredPosition = {7, 7};
    world.RunFrame(kFrame);
    EXPECT_NEAR(group->GetChild(1)->rectTransform().anchoredPosition.x, 7, 0.01f) << "a switched-off group stays still";
    row->enabled(true);
    world.RunFrame(kFrame);
    EXPECT_NEAR(Placed(1).x, 100, 0.01f) << "switched on again";

    // A column made later, holding a row of its own that it sizes: the column comes first in the walk,
    // so the row lays out in the size the column gave it in the same frame.
    auto* outer = world.CreateGameObject("Outer");
    outer->rectTransform().Place({0.5f, 0.5f}, {400, 400});
    auto* column = outer->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    // This frame lets the column be found while it is empty, so the move after it is a change of
    // its own.
    world.RunFrame(kFrame);
    Engine::GameObject* rowObject = group;
    rowObject->SetParent(outer);
    row->childForceExpandWidth = true;
    world.RunFrame(kFrame);
    EXPECT_NEAR(rowObject->rectTransform().WorldBounds().width, 400, 0.01f) << "moved under the column";
    // Two 100 wide children leave 200 of the 400 free. Each cell gets 100 more, so the second
    // starts at 200.
    EXPECT_NEAR(Placed(1).x, 200, 0.01f) << "and laid out in its new width at once";

    // Outer holds the row by now. The test passes by getting through both frames and does not use
    // the pointers to these objects again.
    world.Destroy(outer);
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);  // a destroyed group is not laid out again
}

}  // namespace
}  // namespace ZonkoTest
