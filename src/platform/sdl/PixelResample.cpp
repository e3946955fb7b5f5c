/*
 * Resizes a picture by mapping each target pixel back to a span of source pixels and gathering the
 * colours there. Footprint computes the span on each axis, then one of two accumulators adds
 * weighted texels to a premultiplied sum, and Store turns that sum back into straight alpha.
 * Bilinear sampling serves only pictures that grow on both axes; the rest take the area average.
 */
#include "platform/sdl/PixelResample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// A premultiplied pixel being accumulated: r, g, b already weighted by alpha.
using Accum = std::array<double, 4>;

void AddTexel(Accum& sum, const uint8_t* texel, double weight) {
    // Colour counts in proportion to both coverage and opacity: a red of 200 with alpha 51 and
    // weight 1 adds 40 to the red sum and 0.2 to the alpha sum.
    const double alpha = texel[3] / 255.0 * weight;
    for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += texel[c] * alpha;
    sum[3] += alpha;
}

// Colour is divided by the summed alpha, but alpha by the total weight. Opaque red averaged
// equally with a transparent pixel stays red 255, with alpha 128. When nothing visible was
// gathered, colour is set to 0 to avoid dividing by zero.
void Store(const Accum& sum, double totalWeight, uint8_t* out) {
    const double alpha = totalWeight > 0 ? sum[3] / totalWeight : 0;
    for (int c = 0; c < 3; ++c)
        out[c] = sum[3] > 0 ? static_cast<uint8_t>(std::clamp(std::lround(sum[static_cast<size_t>(c)] / sum[3]), 0L, 255L)) : 0;
    out[3] = static_cast<uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L));
}

// One axis of the mapping: the source span [begin, end) a target pixel covers.
struct Span {
    double begin, end;
};

// Going from 3 pixels to 2, target 0 covers [0, 1.5) and target 1 covers [1.5, 3).
Span Footprint(int target, int targetSize, int sourceSize) {
    const double ratio = static_cast<double>(sourceSize) / targetSize;
    return {target * ratio, (target + 1) * ratio};
}

// Area average of the source under a footprint (used on an axis that shrinks or keeps its size).
void AccumulateBox(const uint8_t* src, int sw, int sh, Span xs, Span ys, Accum& sum, double& weight) {
    // Rounding up takes in a partly covered last texel; the minimum stops a rounding error in the
    // span from reading past the picture.
    const int yEnd = std::min(static_cast<int>(std::ceil(ys.end)), sh);
    const int xEnd = std::min(static_cast<int>(std::ceil(xs.end)), sw);
    for (int y = static_cast<int>(ys.begin); y < yEnd; ++y) {
        // The length of this texel inside the span: for [1.5, 3), texel 1 counts 0.5 and texel 2
        // counts 1.
        const double wy = std::min(ys.end, y + 1.0) - std::max(ys.begin, static_cast<double>(y));
        for (int x = static_cast<int>(xs.begin); x < xEnd; ++x) {
            const double wx = std::min(xs.end, x + 1.0) - std::max(xs.begin, static_cast<double>(x));
            AddTexel(sum, src + (static_cast<size_t>(y) * sw + x) * 4, wx * wy);
            weight += wx * wy;
        }
    }
}

// Bilinear sample at the footprint's centre (used when both axes grow).
void AccumulateBilinear(const uint8_t* src, int sw, int sh, Span xs, Span ys, Accum& sum, double& weight) {
    // Texel centres lie at half positions, hence the 0.5. Going from 2 pixels to 4, target 1 has
    // centre 0.75, so cx is 0.25 and mixes texels 0 and 1 as 0.75 to 0.25. Target 0 would give
    // -0.25 and is clamped to the edge texel.
    const double cx = std::clamp((xs.begin + xs.end) / 2 - 0.5, 0.0, sw - 1.0);
    const double cy = std::clamp((ys.begin + ys.end) / 2 - 0.5, 0.0, sh - 1.0);
    const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
    const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
    const double fx = cx - x0, fy = cy - y0;
    const auto at = [&](int x, int y) { return src + (static_cast<size_t>(y) * sw + x) * 4; };
    AddTexel(sum, at(x0, y0), (1 - fx) * (1 - fy));
    AddTexel(sum, at(x1, y0), fx * (1 - fy));
    AddTexel(sum, at(x0, y1), (1 - fx) * fy);
    AddTexel(sum, at(x1, y1), fx * fy);
    // The four weights above sum to 1.
    weight += 1;
}

}  // namespace

// `source` must hold sourceWidth × sourceHeight × 4 bytes with no padding between rows; a null
// source gives an empty result.
std::vector<uint8_t> ResampleRgba(const uint8_t* source, int sourceWidth, int sourceHeight, int width, int height) {
    if (!source || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return {};
    const bool grows = width > sourceWidth && height > sourceHeight;
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Span ys = Footprint(y, height, sourceHeight);
        for (int x = 0; x < width; ++x) {
            const Span xs = Footprint(x, width, sourceWidth);
            Accum sum{};
            double weight = 0;
            if (grows) AccumulateBilinear(source, sourceWidth, sourceHeight, xs, ys, sum, weight);
            else AccumulateBox(source, sourceWidth, sourceHeight, xs, ys, sum, weight);
            Store(sum, weight, &out[(static_cast<size_t>(y) * width + x) * 4]);
        }
    }
    return out;
}

}  // namespace Engine
