#pragma once
// The meshes of the draw commands, kept from frame to frame while their shape stays the same. A mesh
// lies in its command's local space, so a picture that moves, turns, scales or fades (its map and its
// colour) keeps its mesh; only a new size, corner radius or fill makes a new one.

#include <cstddef>

#include "platform/sdl/LruCache.h"
#include "platform/sdl/Mesh.h"

namespace Engine {

class MeshCache {
public:
    // Meshes of each kind kept before the least recently drawn are dropped.
    static constexpr size_t kDefaultCapacity = 2048;

    explicit MeshCache(size_t capacity = kDefaultCapacity);

    // FilledQuadMesh of these arguments; valid until the next call.
    const Mesh& FilledQuad(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise);
    // RoundedRectMesh of these arguments; valid until the next call.
    const RoundedRect& Rounded(const Rect& rect, float radius);

    // Meshes built so far (cache misses).
    size_t built() const { return _built; }
    size_t size() const { return _quads.size() + _rounded.size(); }

private:
    struct QuadShape {
        Rect rect;
        FillMethod method = FillMethod::None;
        float amount = 1;
        int origin = 0;
        bool clockwise = true;
        bool operator==(const QuadShape&) const = default;
    };
    struct RoundedShape {
        Rect rect;
        float radius = 0;
        bool operator==(const RoundedShape&) const = default;
    };
    struct ShapeHash {
        size_t operator()(const QuadShape& shape) const;
        size_t operator()(const RoundedShape& shape) const;
    };

    LruCache<QuadShape, Mesh, ShapeHash> _quads;
    LruCache<RoundedShape, RoundedRect, ShapeHash> _rounded;
    size_t _built = 0;
};

}  // namespace Engine
