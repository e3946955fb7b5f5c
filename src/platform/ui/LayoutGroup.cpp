/*
 * Measures children and places them in rows or columns. Measuring runs upwards: MeasureLayoutChild
 * reads a child's components, and a nested group answers through its own CalculateSizes, which
 * measures its children in turn. Placing handles one axis at a time: lengths are summed along the
 * main axis and compared across it, and each result ends in SetChildAlongAxis, which writes the
 * child's RectTransform. Insets count from the left or top edge until that last step.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

namespace {

float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The conditional yields a reference, so the assignment writes into the caller's vector.
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// What the child's own content asks for along `axis`, before any LayoutElement override.
LayoutSizes ContentSizes(const RectTransform& child, int axis) {
    LayoutSizes sizes;
    const GameObject& go = child.gameObject();
    for (const auto& component : go.components()) {
        if (!component->enabled()) continue;
        if (auto* group = dynamic_cast<const LayoutGroup*>(component.get())) {
            const LayoutSizes inner = group->CalculateSizes(axis);
            // Several components on one object do not add up; the largest demand wins.
            sizes.min = std::max(sizes.min, inner.min);
            sizes.preferred = std::max(sizes.preferred, inner.preferred);
            sizes.flexible = std::max(sizes.flexible, inner.flexible);
        } else if (auto* image = dynamic_cast<const Image*>(component.get()); image && image->sprite) {
            // Sprites and texts raise only the preferred size. Their minimum stays 0, so unless a
            // LayoutElement sets one they can be squeezed to nothing when space is short.
            sizes.preferred = std::max(sizes.preferred, AxisOf(image->sprite->size, axis));
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            // Width: the unwrapped line; height: the lines it takes wrapped at its current width.
            const float wrapWidth = axis == 1 && text->wrap ? child.rect().width : 0;
            const Vector2 measured = UiSystem::MeasureText(go.world(), *text, wrapWidth);
            sizes.preferred = std::max(sizes.preferred, AxisOf(measured, axis));
        }
    }
    return sizes;
}

void Override(float& value, float setting) {
    // 0 counts as a setting, so a LayoutElement can bring a minimum or a flexible size down to
    // nothing.
    if (setting >= 0) value = setting;
}

}  // namespace

LayoutSizes MeasureLayoutChild(const RectTransform& child, int axis, bool controlSize) {
    if (!controlSize) {
        const float own = AxisOf(child.rect().size(), axis);
        // With minimum equal to preferred, the child gives up no space when the group is too
        // small.
        return {own, own, 0};
    }
    LayoutSizes sizes = ContentSizes(child, axis);
    if (auto* element = child.gameObject().GetComponent<LayoutElement>(); element && element->enabled()) {
        Override(sizes.min, axis == 0 ? element->minWidth : element->minHeight);
        Override(sizes.preferred, axis == 0 ? element->preferredWidth : element->preferredHeight);
        Override(sizes.flexible, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
    }
    // Restores min <= preferred after the overrides: a minimum of 80 set over a preferred 50 gives
    // 80 for both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// ---- LayoutGroup -----------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& go = gameObject();
    for (int i = 0; i < go.childCount(); ++i) {
        GameObject* child = go.GetChild(i);
        // Tests the child's own switch, not its parents', so a group inside a hidden panel still
        // finds its children.
        if (!child->activeSelf()) continue;
        auto* element = child->GetComponent<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout) continue;
        children.push_back(&child->rectTransform());
    }
    return children;
}

float LayoutGroup::AlignmentFraction(int axis) const {
    const int index = static_cast<int>(childAlignment);  // rows of three: upper, middle, lower
    // Relies on the declared order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across
    // and 5 / 3 = 1 gives 0.5 down.
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const Rect r = rectTransform().rect();
    const float inner = axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical();
    const float start = axis == 0 ? padding.left : padding.top;
    // A width of 200 with padding 10 left and 30 right leaves 160; content of 100, centred, starts
    // at 10 + 60 * 0.5 = 40. Content longer than the inner space makes the difference negative, so
    // centred content sticks out equally on both sides.
    return start + (inner - requiredSpace) * AlignmentFraction(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
    // Anchor the child to the group's left (x) or top (y) edge, then place its pivot from there.
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    // Both anchors get the same value, so the child no longer stretches with the group and
    // sizeDelta can hold the plain size.
    SetAxis(child.anchorMin, axis, anchor);
    SetAxis(child.anchorMax, axis, anchor);
    SetAxis(child.sizeDelta, axis, size);
    const float pivot = AxisOf(child.pivot, axis);
    // The vertical inset is negated because positions grow upwards from the top anchor: inset 20,
    // size 50 and pivot 0.5 give -20 - 25 = -45.
    SetAxis(child.anchoredPosition, axis, axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot));
}

// ---- rows and columns ------------------------------------------------------------------------------

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes = MeasureLayoutChild(child, axis, ControlsSize(axis));
    // Only raises the value: a flexible size of 0 becomes 1, while 3 stays 3 and still takes three
    // times the share.
    if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis) const {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True for axis 1 in a column and for axis 0 in a row.
    const bool mainAxis = (axis == 1) == _vertical;
    const auto children = LayoutChildren();
    LayoutSizes total;
    for (auto* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (mainAxis) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Gaps lie only between neighbours, so n children add n - 1 of them, and they count fully in
    // the minimum because spacing does not shrink.
    if (mainAxis && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred = std::max(total.preferred + pad, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    LayoutMainAxis(children, _vertical ? 1 : 0);
    LayoutCrossAxis(children, _vertical ? 0 : 1);
}

// Gives each child a cell on the axis the children follow. The totals are taken before any child
// is moved, and they include padding and gaps, so they compare directly with the group's full
// size.
void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(const std::vector<RectTransform*>& children, int axis) const {
    const float size = AxisOf(rectTransform().rect().size(), axis);
    const LayoutSizes total = CalculateSizes(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is shifted by childAlignment instead.
        // The padding is taken off first because StartOffset adds it back; this branch also keeps
        // the division below from meeting a zero.
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleShare = surplus / total.flexible;
    }
    // Short of space: every child gives up the same fraction of the way from preferred to minimum.
    const float towardsPreferred =
        total.min == total.preferred ? 1.0f : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (auto* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // Two children with minimum 50, preferred 100, flexible 1 and a gap of 10 total 110
        // minimum and 210 preferred. In a group of 300 each gets 100 + 90 / 2 = 145; in one of 160
        // the factor is 50 / 100 and each gets 75.
        const float cell = Mathf::Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
        if (ControlsSize(axis)) {
            SetChildAlongAxis(*child, axis, pos, cell);
        } else {
            const float own = AxisOf(child->rect().size(), axis);
            // The child's own size is written back unchanged; only its place within the cell
            // follows the alignment.
            SetChildAlongAxis(*child, axis, pos + (cell - own) * AlignmentFraction(axis), own);
        }
        pos += cell + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(const std::vector<RectTransform*>& children, int axis) const {
    const Rect r = rectTransform().rect();
    const float inner = axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical();
    for (auto* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // Flexible children fill the inner space and others stop at their preferred size, but the
        // minimum wins over both: with 30 available and a minimum of 50, the child gets 50 and
        // overflows.
        const float space = std::max(s.min, std::min(inner, s.flexible > 0 ? inner : s.preferred));
        const float start = StartOffset(axis, space);
        if (ControlsSize(axis)) {
            SetChildAlongAxis(*child, axis, start, space);
        } else {
            const float own = AxisOf(child->rect().size(), axis);
            SetChildAlongAxis(*child, axis, start + (space - own) * AlignmentFraction(axis), own);
        }
    }
}

}  // namespace Engine
