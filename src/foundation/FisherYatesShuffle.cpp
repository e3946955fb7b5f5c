/*
 * Fills a list with consecutive integers at construction and permutes it in place on request; a
 * second shuffle starts from the current order, not the ascending one.
 */
#include "foundation/FisherYatesShuffle.h"

#include <cstddef>
#include <utility>

#include "platform/Random.h"

namespace Ollek::Utilities::Scripts::Algorithms::Shuffle {

FisherYatesShuffle::FisherYatesShuffle(int32_t n, int32_t start) : NumberOfItems(n > 0 ? n : 0) {
    ShuffledList.reserve(static_cast<size_t>(NumberOfItems));
    for (int32_t i = 0; i < NumberOfItems; ++i) ShuffledList.push_back(start + i);
}

void FisherYatesShuffle::ShuffleList() {
    for (int32_t i = 0; i < NumberOfItems - 1; ++i) {
        // With 4 items `to` runs 3, 2, 1; the draw includes `to` itself, so an entry may keep its
        // place.
        const int32_t to = NumberOfItems - 1 - i;
        Swap(Engine::Random::Range(0, to + 1), to);
    }
}

void FisherYatesShuffle::Swap(int32_t from, int32_t to) {
    const auto count = static_cast<int32_t>(ShuffledList.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    std::swap(ShuffledList[static_cast<size_t>(from)], ShuffledList[static_cast<size_t>(to)]);
}

}  // namespace Ollek::Utilities::Scripts::Algorithms::Shuffle
