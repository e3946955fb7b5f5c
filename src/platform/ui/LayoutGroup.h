#pragma once
// Automatic placement of children in a row, a column or a grid. The UI system runs every enabled layout
// group once per frame, parents before children, just before drawing (headless too), so a group's
// children are where the group says by the time anything is drawn or tapped.
//
// Sizes follow the usual component-UI rules: a child contributes a minimum, a preferred and a flexible
// size along each axis. A group that controls its children's size shrinks them from preferred towards
// minimum when space is short and shares any surplus by flexible size; "force expand" makes every child
// at least 1 flexible. A child that is not size-controlled keeps its own size and is aligned in its cell.
// Positions are computed from the group's top-left corner with y growing downwards, as rows are read.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/DrawList.h"

namespace Engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// What one axis of a child asks for. Axis 0 is horizontal, 1 vertical.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Overrides what layout groups read about this object; a negative value means "not set".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  // true: the parent group neither counts nor moves this child
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions (and sizes, where controlled) the children that take part.
    virtual void SetLayout() = 0;
    // What this group needs along `axis` to hold its children, padding included.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;

    // The active children not marked ignoreLayout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    // Where `childAlignment` puts content along `axis`: 0 at the start (left / top), 1 at the end.
    float AlignmentFraction(int axis) const;
    // The inset from the start edge of content `requiredSpace` long, aligned inside the padding.
    float StartOffset(int axis, float requiredSpace) const;
    // Puts `child` `inset` from this group's start edge along `axis` with the given size on that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);
};

// Min, preferred and flexible size of a child along `axis`. Without size control the child's own
// rectangle is all three (flexible 0); with it, the child's content decides (a nested layout group, a
// sprite's natural size, a text's measured size), overridden by a LayoutElement.
LayoutSizes MeasureLayoutChild(const RectTransform& child, int axis, bool controlSize);

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;  // canvas units between neighbours
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    LayoutSizes CalculateSizes(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void LayoutMainAxis(const std::vector<RectTransform*>& children, int axis) const;
    void LayoutCrossAxis(const std::vector<RectTransform*>& children, int axis) const;

    bool _vertical;
};

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children stacked, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
