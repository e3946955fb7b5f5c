/*
 * Turns a seed into a repeatable stream of 64-bit values and maps them to integer and float
 * ranges. The static `Random` calls forward to the current world's source, so they all advance
 * that one state, and an extra draw anywhere shifts the results that follow.
 */
#include "platform/Random.h"

#include "platform/World.h"

namespace Engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::InitState(uint64_t seed) {
    // `SplitMix` advances `seed` on each call and maps different inputs to different outputs, so
    // the four words differ and cannot all be zero, a state the generator could never leave.
    for (auto& word : _state) word = SplitMix(seed);
}

// xoshiro256**: small, fast and well distributed.
uint64_t RandomSource::NextBits() {
    const uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

int32_t RandomSource::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, because the distance between two int32 values can exceed int32.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    // For a span of 10, `limit` is the largest multiple of 10 below 2^64; the 6 values from there
    // up are drawn again.
    do bits = NextBits();
    while (bits >= limit);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(bits % span));
}

float RandomSource::value() {
    // Keeps the top 24 bits, which a float holds exactly, and divides by the largest such number,
    // so 1 itself can occur.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::InitState(uint64_t seed) { World::Current().random().InitState(seed); }
int32_t Random::Range(int32_t a, int32_t b) { return World::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return World::Current().random().Range(a, b); }
float Random::value() { return World::Current().random().value(); }

}  // namespace Engine
