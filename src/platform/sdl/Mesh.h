#pragma once
// Triangle meshes for the draw commands, in the command's local space, before they meet the GPU.
// Texture coordinates follow the texture's rows: v = 0 is the picture's top edge.

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/DrawList.h"

namespace Engine {

struct Mesh {
    std::vector<Vector2> positions;  // local space
    std::vector<Vector2> uvs;        // one per position
    std::vector<int> indices;        // three per triangle

    bool empty() const { return indices.empty(); }
    // The area the triangles cover (local units²); they never overlap.
    float Area() const;
};

// The part of the unit square [0,1]² (y up) that a filled picture shows, as a fan around its first
// point: the trimmed square for Horizontal/Vertical/None, the pie from the centre for Radial360.
// Empty when nothing shows. `origin` and `clockwise` as in DrawCommand.
std::vector<Vector2> FillShape(FillMethod method, float amount, int origin, bool clockwise);

// A picture over `rect`, showing the part FillShape selects.
Mesh FilledQuadMesh(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise);

// A rectangle with corners rounded by `radius` (clamped to half the shorter side): a plain cross-shaped
// body, and four corner squares that map onto the quadrants of a texture holding one filled circle.
struct RoundedRect {
    Mesh body;     // untextured
    Mesh corners;  // textured by the circle
};
RoundedRect RoundedRectMesh(const Rect& rect, float radius);

// The mesh as one axis-aligned rectangle and the texture rectangle on it (uv space), if that is what it is.
struct AxisAlignedQuad {
    Rect rect;  // local space
    Rect uv;    // x, y: the uv at the rect's upper-left corner; width, height: the uv extent
};
bool AsAxisAlignedQuad(const Mesh& mesh, AxisAlignedQuad& quad);

// The largest rectangle of `aspect` (width / height) inside `rect`, kept at the pivot's proportion of
// the free space (the pivot is local (0, 0), as the UI places it).
Rect FitAspect(const Rect& rect, float aspect);

// Where a block of `size` sits inside `rect` for `anchor` (it may overflow `rect`).
Rect AlignBlock(const Rect& rect, Vector2 size, TextAnchor anchor);

}  // namespace Engine
