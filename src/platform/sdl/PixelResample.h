#pragma once
// Resizing RGBA8 pictures (rows top to bottom, 4 bytes a pixel, straight alpha). Colours are weighted by
// alpha, so transparent pixels never darken the edges of what they surround.

#include <cstdint>
#include <vector>

namespace Engine {

// `source` (sourceWidth × sourceHeight) resized to width × height: averaged over each target pixel's
// footprint when shrinking, bilinear when growing. Empty when a size is not positive.
std::vector<uint8_t> ResampleRgba(const uint8_t* source, int sourceWidth, int sourceHeight, int width, int height);

}  // namespace Engine
