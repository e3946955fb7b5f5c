/*
 * Builds triangle meshes in a command's local space and computes placements inside rectangles.
 * Filled pictures start as an outline in the unit square: FillShape picks it, and AddFan stretches
 * it over the target rectangle, adding texture coordinates and indices. RoundedRectMesh sends its
 * plain bands through the same AddFan but writes its corner squares itself. AsAxisAlignedQuad
 * reads a finished mesh back as a rectangle, which works only while it and AddFan's callers agree
 * on corner order. No state is kept between calls.
 */
#include "platform/sdl/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTwoPi = 2 * Mathf::PI;

// Appends to whatever the mesh already holds, so several fans can share one mesh. The outline must
// be convex or, like the pie, wholly visible from its first point; an empty outline adds nothing.
void AddFan(Mesh& mesh, const std::vector<Vector2>& unitPoints, const Rect& rect) {
    const int first = static_cast<int>(mesh.positions.size());
    for (Vector2 p : unitPoints) {
        mesh.positions.push_back({rect.x + p.x * rect.width, rect.y + p.y * rect.height});
        // Positions have y up while v counts down from the picture's top edge, hence the flip.
        mesh.uvs.push_back({p.x, 1 - p.y});
    }
    // Four points give the triangles (0, 1, 2) and (0, 2, 3), shifted by `first`; fewer than three
    // points give none.
    for (int i = 1; i + 1 < static_cast<int>(unitPoints.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

// Where the ray from the square's centre at `angle` (radians, counter-clockwise from +x) leaves it.
Vector2 SquareEdgePoint(float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // Stretches the direction until its larger component is 0.5. At 45 degrees both are about
    // 0.707, so t is about 0.707 and the point is the corner (1, 1). The two components are never
    // both near zero, so the division holds.
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

// The outline is the centre, the starting edge point, the square's corners the sweep passes, then
// the end point. Without the corners the triangles would cut straight across them.
std::vector<Vector2> RadialShape(float amount, int origin, bool clockwise) {
    // Origins 0..3 are bottom, right, top, left.
    static constexpr std::array<float, 4> kStart = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
    const float sweep = amount * kTwoPi;
    const float direction = clockwise ? -1.0f : 1.0f;

    std::vector<float> cornerOffsets;
    for (int k = 0; k < 4; ++k) {
        const float corner = Mathf::PI / 4 + k * Mathf::PI / 2;
        // The angle travelled from the start to this corner, brought into (0, 2π]. Starting at the
        // bottom and going clockwise, the corner at 45 degrees gives -135, which becomes 225.
        float offset = std::fmod(direction * (corner - start), kTwoPi);
        if (offset <= 0) offset += kTwoPi;
        if (offset < sweep) cornerOffsets.push_back(offset);
    }
    // The corners were visited counter-clockwise, not in sweep order. A clockwise half from the
    // bottom finds offsets 135 and then 45; unsorted, the fan would fold over itself.
    std::sort(cornerOffsets.begin(), cornerOffsets.end());

    std::vector<Vector2> fan{{0.5f, 0.5f}, SquareEdgePoint(start)};
    for (float offset : cornerOffsets) fan.push_back(SquareEdgePoint(start + direction * offset));
    fan.push_back(SquareEdgePoint(start + direction * sweep));
    return fan;
}

}  // namespace

// Halves the cross product of two sides of each triangle. The absolute value is needed because
// clockwise and counter-clockwise pies wind in opposite directions.
float Mesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = positions[static_cast<size_t>(indices[i])];
        const Vector2 b = positions[static_cast<size_t>(indices[i + 1])];
        const Vector2 c = positions[static_cast<size_t>(indices[i + 2])];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Origin 1 anchors a straight fill at the right or top edge, and other values at the left or
// bottom: a Horizontal amount of 0.25 from origin 1 spans x from 0.75 to 1. Straight fills list
// their corners in the order AsAxisAlignedQuad expects.
std::vector<Vector2> FillShape(FillMethod method, float amount, int origin, bool clockwise) {
    if (method == FillMethod::None) amount = 1;
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return {};
    switch (method) {
    case FillMethod::None:
    case FillMethod::Horizontal: {
        const float x0 = origin == 1 ? 1 - amount : 0;
        const float x1 = origin == 1 ? 1 : amount;
        return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
        const float y0 = origin == 1 ? 1 - amount : 0;
        const float y1 = origin == 1 ? 1 : amount;
        return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case FillMethod::Radial360:
        return RadialShape(amount, origin, clockwise);
    }
    return {};
}

Mesh FilledQuadMesh(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise) {
    Mesh mesh;
    AddFan(mesh, FillShape(method, amount, origin, clockwise), rect);
    return mesh;
}

RoundedRect RoundedRectMesh(const Rect& rect, float radius) {
    // A 100 by 40 rectangle with radius 30 gets r = 20, so the corner squares meet but never
    // overlap.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    const float x0 = rect.x, x1 = rect.x + r, x2 = rect.x + rect.width - r, x3 = rect.x + rect.width;
    const float y0 = rect.y, y1 = rect.y + r, y2 = rect.y + rect.height - r, y3 = rect.y + rect.height;
    const std::vector<Vector2> unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    RoundedRect shape;
    // A full-height middle band and two side bands between the corner squares. They do not
    // overlap, so a translucent body blends once per pixel. At the largest radius some bands have
    // no extent and are skipped.
    for (const Rect& band : {Rect{x1, y0, x2 - x1, y3 - y0}, Rect{x0, y1, x1 - x0, y2 - y1}, Rect{x2, y1, x3 - x2, y2 - y1}})
        if (band.width > 0 && band.height > 0) AddFan(shape.body, unit, band);
    if (r <= 0) return shape;
    // Each corner square shows the matching quarter of the circle; the circle is symmetric, so the
    // texture's rows need no flipping.
    const struct {
        Rect square;
        Vector2 uvAtOrigin;
    } corners[] = {{{x0, y0, r, r}, {0, 0}}, {{x2, y0, r, r}, {0.5f, 0}}, {{x2, y2, r, r}, {0.5f, 0.5f}}, {{x0, y2, r, r}, {0, 0.5f}}};
    for (const auto& corner : corners) {
        const int first = static_cast<int>(shape.corners.positions.size());
        for (Vector2 p : unit) {
            shape.corners.positions.push_back({corner.square.x + p.x * r, corner.square.y + p.y * r});
            // Each square spans half the texture each way. The lower-left square runs from uv (0,
            // 0) at its outer corner to (0.5, 0.5), the circle's centre, at its inner one.
            shape.corners.uvs.push_back({corner.uvAtOrigin.x + p.x / 2, corner.uvAtOrigin.y + p.y / 2});
        }
        shape.corners.indices.insert(shape.corners.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return shape;
}

bool AsAxisAlignedQuad(const Mesh& mesh, AxisAlignedQuad& quad) {
    if (mesh.positions.size() != 4 || mesh.indices.size() != 6) return false;
    const auto& p = mesh.positions;
    const auto& t = mesh.uvs;
    // The corner order AddFan makes: lower-left, lower-right, upper-right, upper-left.
    const bool rectangle = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool uvRectangle = t[0].y == t[1].y && t[1].x == t[2].x && t[2].y == t[3].y && t[3].x == t[0].x;
    if (!rectangle || !uvRectangle) return false;
    // `quad` is written before the size test below, so its contents count only when the result is
    // true.
    quad.rect = {p[0].x, p[0].y, p[1].x - p[0].x, p[3].y - p[0].y};
    // Point 3 is the upper-left corner. A Vertical fill of 0.25 from the bottom has v = 0.75 there
    // and 1 below, giving a uv height of 0.25.
    quad.uv = {t[3].x, t[3].y, t[2].x - t[3].x, t[0].y - t[3].y};
    return quad.rect.width > 0 && quad.rect.height > 0;
}

Rect FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    Vector2 size{rect.width, rect.width / aspect};
    // Full width is tried first. Aspect 0.5 in a 100 by 100 rectangle would need height 200, so
    // the height limits it and the size becomes 50 by 100.
    if (size.y > rect.height) size = {rect.height * aspect, rect.height};
    // Local (0, 0) as a fraction of the rectangle, clamped when it lies outside. With x = -50 and
    // width 100 it is 0.5, so half the free width goes on the left.
    const Vector2 pivot{Mathf::Clamp01(-rect.x / rect.width), Mathf::Clamp01(-rect.y / rect.height)};
    return {rect.x + (rect.width - size.x) * pivot.x, rect.y + (rect.height - size.y) * pivot.y, size.x, size.y};
}

// Relies on the anchors being numbered row by row from the upper left: 5 gives column 1 and row
// 0.5, the middle right. A block larger than the rectangle makes the free space negative and
// overflows by the same proportions.
Rect AlignBlock(const Rect& rect, Vector2 size, TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float column = static_cast<float>(index % 3) / 2;    // 0 left, 0.5 centre, 1 right
    const float row = 1 - static_cast<float>(index / 3) / 2;  // 1 upper, 0.5 middle, 0 lower
    return {rect.x + (rect.width - size.x) * column, rect.y + (rect.height - size.y) * row, size.x, size.y};
}

}  // namespace Engine
