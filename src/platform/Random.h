#pragma once
// The engine's one random source. Seed it once (command line or test) and every shuffle, variation and
// computer move repeats exactly; the mapping from raw bits to ranges is our own, so a seed gives the same
// game on every platform and standard library.

#include <cstdint>

namespace Engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x5A4F4E4B4FULL) { InitState(seed); }

    void InitState(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float value();
    uint64_t NextBits();

private:
    uint64_t _state[4] = {};
};

// Static facade over the current world's random source, as the game's code calls it.
struct Random {
    static void InitState(uint64_t seed);
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace Engine
