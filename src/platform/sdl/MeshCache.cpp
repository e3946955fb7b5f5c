/*
 * Looks up each requested shape by its exact parameters and builds a mesh only on a miss. Filled
 * quads and rounded rectangles live in separate least-recently-used caches, and the returned
 * references point into their entries.
 */
#include "platform/sdl/MeshCache.h"

#include <functional>
#include <initializer_list>

namespace Engine {

namespace {

// Mixes each value into the running hash, so the order of the values matters. Equal floats hash
// equally, 0 and -0 included, as the keys' comparison requires.
size_t HashFloats(std::initializer_list<float> values) {
    size_t h = 0;
    for (const float value : values) h ^= std::hash<float>{}(value) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

size_t MeshCache::ShapeHash::operator()(const QuadShape& shape) const {
    return HashFloats({shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, static_cast<float>(shape.method),
                       shape.amount, static_cast<float>(shape.origin), shape.clockwise ? 1.0f : 0.0f});
}

size_t MeshCache::ShapeHash::operator()(const RoundedShape& shape) const {
    return HashFloats({shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, shape.radius});
}

// Each cache gets the whole capacity, so together they may hold twice as many meshes.
MeshCache::MeshCache(size_t capacity) : _quads(capacity), _rounded(capacity) {}

const Mesh& MeshCache::FilledQuad(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise) {
    // An unfilled picture is the whole quad, however its fill fields are set.
    const QuadShape shape = method == FillMethod::None ? QuadShape{rect} : QuadShape{rect, method, amount, origin, clockwise};
    if (const Mesh* cached = _quads.Find(shape)) return *cached;
    ++_built;
    // A cost of 1 makes the capacity a count of meshes, not bytes.
    return _quads.Insert(shape, FilledQuadMesh(rect, method, amount, origin, clockwise), 1);
}

const RoundedRect& MeshCache::Rounded(const Rect& rect, float radius) {
    // The radius is keyed as given, before clamping, so two oversized radii take two entries with
    // equal meshes.
    const RoundedShape shape{rect, radius};
    if (const RoundedRect* cached = _rounded.Find(shape)) return *cached;
    ++_built;
    return _rounded.Insert(shape, RoundedRectMesh(rect, radius), 1);
}

}  // namespace Engine
