#pragma once
// A shuffled permutation of consecutive integers: the order in which a panel visits its slots, boxes or
// pictures. Randomness comes from the engine's random source, so a seeded run repeats its shuffles.

#include <cstdint>
#include <vector>

namespace Ollek::Utilities::Scripts::Algorithms::Shuffle {

class FisherYatesShuffle {
public:
    // ShuffledList = start, start+1, …, start+n−1 in ascending order; n ≤ 0 gives an empty list.
    explicit FisherYatesShuffle(int32_t n, int32_t start = 0);

    // Shuffles ShuffledList in place (backward Fisher–Yates); one item or none stays as it is.
    void ShuffleList();
    // Exchanges two entries; does nothing when either index is outside the list or they are equal.
    void Swap(int32_t from, int32_t to);

    int32_t NumberOfItems = 0;          // how many integers the permutation holds
    std::vector<int32_t> ShuffledList;  // the integers in their current order; read it after shuffling
};

}  // namespace Ollek::Utilities::Scripts::Algorithms::Shuffle
