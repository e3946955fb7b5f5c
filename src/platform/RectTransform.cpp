/*
 * Works out where an object lies on the canvas from its anchors, pivot, scale and rotation.
 * `rect()` and `localPosition()` resolve the layout against the parent's rectangle, and
 * `LocalToCanvas()` chains the maps of all ancestors up to the root. Nothing is cached: every
 * query walks up the parents again, so a changed field takes effect at the next call, and deep
 * hierarchies cost more.
 */
#include "platform/RectTransform.h"

#include "platform/GameObject.h"

namespace Engine {

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// The translation is undone after the linear part: for scale 2 and tx = 10, the inverse has a =
// 0.5 and tx = -5, taking 16 back to 3.
Affine2D Affine2D::Inverse(bool* invertible) const {
    const float det = a * d - b * c;
    if (invertible) *invertible = det != 0;
    if (det == 0) return {};
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Scales first, then rotates, then translates. With 90 degrees and scale (2, 1), the point (1, 0)
// lands at (0, 2) before the translation.
Affine2D Affine2D::TRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
    const float rad = rotationDegrees * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pivotPoint;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With left = 10 and right = 30 in a parent 100 wide, the width is 100 - 40 = 60 and the
    // centre shifts by -10, so the edges lie at 10 and 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

Rect RectTransform::ParentRect() const {
    if (auto* parent = _owner->parent()) return parent->rectTransform().rect();
    return {0, 0, kCanvasWidth, kCanvasHeight};
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    const Vector2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // The origin is the pivot, so the lower-left corner is usually negative: width 200 with pivot
    // 0.25 spans -50 to 150.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::localPosition() const {
    const Rect parent = ParentRect();
    const Vector2 aMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 aMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    // When the anchors are apart, the pivot also picks the reference point between them; when they
    // coincide, that term is zero.
    return Vector2{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y} + anchoredPosition;
}

void RectTransform::localPosition(Vector2 position) {
    // The position changes one for one with `anchoredPosition`, so adding the missing distance is
    // enough and the anchors stay as they are.
    anchoredPosition += position - localPosition();
}

Affine2D RectTransform::ParentToCanvas() const {
    if (auto* parent = _owner->parent()) return parent->rectTransform().LocalToCanvas();
    return {};  // a root's parent space is the canvas itself
}

Affine2D RectTransform::LocalToCanvas() const {
    return ParentToCanvas() * Affine2D::TRS(localPosition(), localRotation, {localScale.x, localScale.y});
}

// Uses the parent's map, since the pivot's local position is already in the parent's space.
Vector2 RectTransform::position() const { return ParentToCanvas().Apply(localPosition()); }

void RectTransform::position(Vector2 canvasPoint) {
    localPosition(ParentToCanvas().Inverse().Apply(canvasPoint));
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    const Rect r = rect();
    const Affine2D m = LocalToCanvas();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::WorldBounds() const {
    Vector2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    bool invertible = false;
    const Affine2D toLocal = LocalToCanvas().Inverse(&invertible);
    // The flag must be tested: a singular map yields the identity as its inverse, and a collapsed
    // object could otherwise seem hit.
    return invertible && rect().Contains(toLocal.Apply(canvasPoint));
}

}  // namespace Engine
