/*
 * Checks a cache that bounds the summed cost of its entries, not their number, and drops the least
 * recently used first. A successful lookup also counts as a use, so the order of the Find calls
 * shapes the outcome as much as the order of the inserts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/LruCache.h"

using namespace Engine;

namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedWhenOverCapacity) {
    LruCache<std::string, int> cache(30);
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent; "b" the oldest
    // Takes the cost to 40 against a bound of 30, so one entry of 10 has to go.
    cache.Insert("d", 4, 10);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(*cache.Find("d"), 4);
    EXPECT_EQ(cache.cost(), 30u);
}

TEST(LruCache, ReplacingAKeyRecountsItsCostAndAnOversizedEntryStaysAlone) {
    LruCache<int, std::unique_ptr<int>> cache(100);
    cache.Insert(1, std::make_unique<int>(1), 40);
    cache.Insert(2, std::make_unique<int>(2), 40);
    // Same key again: its old 40 is taken off before the new 10 counts, leaving 50.
    cache.Insert(1, std::make_unique<int>(10), 10);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.cost(), 50u);
    EXPECT_EQ(**cache.Find(1), 10);

    // Bigger than the whole cache: everything else goes, the new entry stays.
    std::unique_ptr<int>& huge = cache.Insert(3, std::make_unique<int>(3), 500);
    EXPECT_EQ(*huge, 3);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Find(1), nullptr);
    cache.Erase(3);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.cost(), 0u);
}

}  // namespace
