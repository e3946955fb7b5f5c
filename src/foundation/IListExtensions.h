#pragma once
// Shuffling any indexable list in place: std::vector, std::array, std::deque, std::span, a C array.
// Randomness comes from the engine's random source, so a seeded run repeats its shuffles.

#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include "platform/Random.h"

namespace Ollek::Utilities::Extensions::IListExtensions {

// Forward Fisher–Yates: each position in turn takes an element picked uniformly from itself onwards.
template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
void Shuffle(List&& list) {
    const auto count = static_cast<int32_t>(std::ranges::size(list));
    auto first = std::ranges::begin(list);
    for (int32_t index = 0; index < count - 1; ++index) {
        const int32_t pick = Engine::Random::Range(index, count);
        using std::swap;
        swap(first[index], first[pick]);
    }
}

}  // namespace Ollek::Utilities::Extensions::IListExtensions
