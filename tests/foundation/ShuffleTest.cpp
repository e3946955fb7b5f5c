/*
 * Checks two shuffles and a cursor that walks round a list. FisherYatesShuffle mixes a range of
 * integers that it holds itself, while IListExtensions::Shuffle mixes the caller's container in
 * place. Both take their order from Engine::Random, so calling InitState first makes a result
 * repeatable. Cursors of CircularRandomAccessList keep their own position but read one list shared
 * by all cursors of the same element type in the current world.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "FoundationTest.h"
#include "foundation/CircularRandomAccessList.h"
#include "foundation/FisherYatesShuffle.h"
#include "foundation/IListExtensions.h"
#include "platform/Math.h"
#include "platform/Random.h"

using Ollek::Utilities::Scripts::CircularRandomAccessList;
using Ollek::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;
namespace IListExtensions = Ollek::Utilities::Extensions::IListExtensions;

namespace {

using ShuffleTest = FoundationTest;

std::vector<int32_t> Range(int32_t start, int32_t count) {
    // A negative count has to be raised to 0 before the cast, which would otherwise turn it into a
    // huge size.
    std::vector<int32_t> values(static_cast<size_t>(std::max(count, 0)));
    std::iota(values.begin(), values.end(), start);
    return values;
}

// Takes a copy, so the list under test keeps its shuffled order.
std::vector<int32_t> Sorted(std::vector<int32_t> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// ---- FisherYatesShuffle -----------------------------------------------------------------------------

TEST_F(ShuffleTest, FisherYatesShuffleYieldsAPermutationOfItsRange) {
    struct Case {
        int32_t n, start;
        std::vector<int32_t> values;
    };
    // A count of 0 or below gives an empty list, and NumberOfItems then reads 0, not the -2 passed
    // in.
    const Case cases[] = {
        {5, 0, Range(0, 5)}, {3, 10, {10, 11, 12}}, {1, 4, {4}}, {0, 0, {}}, {-2, 0, {}},
    };
    for (const auto& c : cases) {
        FisherYatesShuffle shuffle(c.n, c.start);
        EXPECT_EQ(shuffle.ShuffledList, c.values) << "ascending before shuffling";
        EXPECT_EQ(shuffle.NumberOfItems, static_cast<int32_t>(c.values.size()));
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            Engine::Random::InitState(seed);
            // The same object is shuffled again for each seed, starting from its last order, so a
            // lost or doubled item would carry on into later rounds.
            shuffle.ShuffleList();
            EXPECT_EQ(Sorted(shuffle.ShuffledList), c.values) << "n=" << c.n << " seed=" << seed;
        }
    }
}

TEST_F(ShuffleTest, FisherYatesShuffleReachesEveryOrder) {
    std::set<std::vector<int32_t>> seen;
    // Three items have 6 orders, so 600 runs give about 100 of each and a missing one is no
    // accident. A shuffle that always moved each item would reach only 2.
    for (int run = 0; run < 600; ++run) {
        FisherYatesShuffle shuffle(3);
        shuffle.ShuffleList();
        seen.insert(shuffle.ShuffledList);
    }
    EXPECT_EQ(seen.size(), 6u);  // the unshuffled order included: an item may stay in place
}

TEST_F(ShuffleTest, SameSeedSameShuffle) {
    auto shuffled = [](uint64_t seed) {
        // Seeded before each shuffle, so the result depends on the seed alone and not on earlier
        // draws.
        Engine::Random::InitState(seed);
        FisherYatesShuffle shuffle(10);
        shuffle.ShuffleList();
        return shuffle.ShuffledList;
    };
    EXPECT_EQ(shuffled(42), shuffled(42));
    // Two seeds could in principle agree, but ten items have 3,628,800 orders.
    EXPECT_NE(shuffled(42), shuffled(43));
}

TEST_F(ShuffleTest, SwapIgnoresIndicesItCannotExchange) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> after;
    };
    // The last valid index is 4. One index out of range is enough to leave the list untouched,
    // whichever side it is on.
    const Case cases[] = {
        {0, 4, {4, 1, 2, 3, 0}},
        {2, 2, {0, 1, 2, 3, 4}},
        {-1, 2, {0, 1, 2, 3, 4}},
        {1, 5, {0, 1, 2, 3, 4}},
        {5, 1, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        FisherYatesShuffle shuffle(5);
        shuffle.Swap(c.from, c.to);
        EXPECT_EQ(shuffle.ShuffledList, c.after) << c.from << "↔" << c.to;
    }
}

// ---- IListExtensions::Shuffle -----------------------------------------------------------------------

TEST_F(ShuffleTest, ListShuffleKeepsTheElementsOfAnyIndexableList) {
    std::vector<int32_t> numbers = Range(0, 20);
    std::array<std::string, 4> names{"a", "b", "c", "d"};
    std::vector<Engine::Vector2> points{{0, 0}, {1, 0}, {0, 1}};
    for (int run = 0; run < 20; ++run) {
        IListExtensions::Shuffle(numbers);
        IListExtensions::Shuffle(names);
        IListExtensions::Shuffle(points);
    }
    EXPECT_EQ(Sorted(numbers), Range(0, 20));
    std::array<std::string, 4> sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end());
    EXPECT_EQ(sortedNames, (std::array<std::string, 4>{"a", "b", "c", "d"}));
    // Sorted takes only int32_t lists, so the points are checked by counting one of them and by
    // the size.
    EXPECT_EQ(std::count(points.begin(), points.end(), Engine::Vector2{1, 0}), 1);
    EXPECT_EQ(points.size(), 3u);

    // With fewer than two elements there is nothing to exchange; for the empty list, returning is
    // the whole test.
    std::vector<int32_t> empty, single{7};
    IListExtensions::Shuffle(empty);
    IListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int32_t>{7});
}

TEST_F(ShuffleTest, ListShuffleReachesEveryOrderAndRepeatsWithTheSeed) {
    std::set<std::vector<int32_t>> seen;
    for (int run = 0; run < 600; ++run) {
        std::vector<int32_t> values{0, 1, 2};
        IListExtensions::Shuffle(values);
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 6u);

    auto shuffled = [](uint64_t seed) {
        Engine::Random::InitState(seed);
        std::vector<int32_t> values = Range(0, 10);
        IListExtensions::Shuffle(values);
        return values;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
}

// ---- CircularRandomAccessList -------------------------------------------------------------------------

TEST_F(ShuffleTest, CursorWalksRoundFromItsStart) {
    struct Case {
        int32_t start;
        std::string walk;
    };
    // Despite its name GetNextIndex returns the element, and the first call gives the one at the
    // start position. A start past the end begins at index 0: 7 gives A, where 7 % 3 = 1 would
    // give B.
    const Case cases[] = {
        {1, "BCAB"}, {7, "ABCA"}, {3, "ABCA"}, {0, "ABCA"}, {2, "CABC"},
    };
    for (const auto& c : cases) {
        CircularRandomAccessList<char> cursor(c.start, {'A', 'B', 'C'});
        std::string walked;
        for (size_t i = 0; i < c.walk.size(); ++i) walked += cursor.GetNextIndex();
        EXPECT_EQ(walked, c.walk) << "start " << c.start;
    }
}

TEST_F(ShuffleTest, CursorRecordsWhereItStandsAndWraps) {
    CircularRandomAccessList<char> cursor(7, {'A', 'B', 'C'});
    // Before the first step the cursor stands on the last index, 2, so that stepping forward lands
    // on 0.
    EXPECT_EQ(cursor.accessPoint(), -1);
    EXPECT_EQ(cursor.currentElement(), 2);
    EXPECT_EQ(cursor.lastElement(), 2);
    EXPECT_EQ(cursor.nextElement(), -1);
    cursor.GetNextIndex();
    EXPECT_EQ(cursor.currentElement(), 0);
    EXPECT_EQ(cursor.nextElement(), 0);

    struct Case {
        int32_t input, wrapped;
    };
    // Not a modulo: an index past the end becomes 0 and a negative one becomes the last index. -5
    // gives 2, where a modulo of 3 would give 1.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{9, 0}, Case{-1, 2}, Case{-5, 2}})
        EXPECT_EQ(cursor.GetCorrectIndex(c.input), c.wrapped) << c.input;
}

TEST_F(ShuffleTest, CursorsOfOneElementTypeShareTheirList) {
    CircularRandomAccessList<std::string> first(0, {"A", "B", "C"});
    EXPECT_EQ(first.GetNextIndex(), "A");

    // Building this cursor replaces the list but not the position of the first one, which stands
    // at 0 and so reads index 1, "Y", next.
    CircularRandomAccessList<std::string> second(0, {"X", "Y"});
    EXPECT_EQ(first.GetNextIndex(), "Y");  // the first cursor now walks the second's list
    EXPECT_EQ(second.GetNextIndex(), "X");
    EXPECT_EQ(CircularRandomAccessList<std::string>::circularList(), (std::vector<std::string>{"X", "Y"}));

    CircularRandomAccessList<int> other(0, {1, 2});  // another element type, another list
    // The first cursor stood at index 1, the end of the two-element list, so it wraps to "X"; the
    // int cursor has not touched its list.
    EXPECT_EQ(first.GetNextIndex(), "X");
}

TEST_F(ShuffleTest, CursorOverNothingGivesTheDefaultValue) {
    // The shared int list starts empty in this test's world, so there is no element to give and
    // int's default, 0, comes back.
    CircularRandomAccessList<int> cursor;
    EXPECT_EQ(cursor.GetNextIndex(), 0);
    EXPECT_EQ(cursor.accessPoint(), -1);
}

TEST_F(ShuffleTest, EachWorldStartsWithEmptySharedLists) {
    CircularRandomAccessList<int> cursor(0, {1, 2, 3});
    {
        // While this world lives, the static list is the one belonging to it; the first world's
        // three elements are back once its scope ends.
        Engine::World other;
        EXPECT_TRUE(CircularRandomAccessList<int>::circularList().empty());
    }
    EXPECT_EQ(CircularRandomAccessList<int>::circularList().size(), 3u);
}

}  // namespace
