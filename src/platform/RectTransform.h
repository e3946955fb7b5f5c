#pragma once
// The placement of a scene object on the 2560 × 1440 canvas.
//
// Canvas space has its origin at the lower-left corner and y growing upwards. A root object is placed
// in the canvas rectangle; a child in its parent's rectangle: the anchors pick a sub-rectangle of the
// parent (0..1 on each axis), `sizeDelta` adds to it, and `anchoredPosition` moves the pivot away from
// the anchor point. Scale and rotation (degrees, counter-clockwise) turn around the pivot.

#include "platform/Math.h"

namespace Engine {

class GameObject;

// An affine map of the plane: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool operator==(const Affine2D&) const = default;
    Affine2D operator*(const Affine2D& o) const;  // this after o
    // The inverse map; the identity when this map is singular (a zero scale hides, it cannot be hit).
    Affine2D Inverse(bool* invertible = nullptr) const;
    static Affine2D TRS(Vector2 translation, float rotationDegrees, Vector2 scale);
};

class RectTransform {
public:
    static constexpr float kCanvasWidth = 2560;
    static constexpr float kCanvasHeight = 1440;

    explicit RectTransform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees around the pivot, counter-clockwise

    // Anchors, pivot and the rest at once: both anchors at `anchor`, the given size and position.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, Vector2 pivotPoint = {0.5f, 0.5f});
    // Anchors to the parent's edges with margins: left, bottom, right, top (canvas units).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The parent's rectangle (the canvas for a root), in the parent's local space.
    Rect ParentRect() const;
    // This object's rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // The pivot's position in the parent's local space.
    Vector2 localPosition() const;
    // Moves the pivot to `position` in the parent's local space (adjusts anchoredPosition).
    void localPosition(Vector2 position);
    // Local space → canvas space.
    Affine2D LocalToCanvas() const;
    // The pivot in canvas space.
    Vector2 position() const;
    // Moves the pivot to a canvas-space point.
    void position(Vector2 canvasPoint);
    // The four corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // The bounding box of the four corners in canvas space.
    Rect WorldBounds() const;
    // True when the canvas point lies inside the (possibly rotated and scaled) rectangle.
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;

private:
    Affine2D ParentToCanvas() const;
    GameObject* _owner;
};

}  // namespace Engine
