/*
 * Fills in the named algorithms as constexpr function objects, so calls written for the full
 * library compile unchanged. The two finds stop at the first match and return its iterator, or the
 * end when there is none. any_of and all_of are phrased as a find_if compared with the end, while
 * count_if and equal run their own loops.
 */
#pragma once
// std::ranges::find, find_if, any_of, all_of, count_if and equal for the browser build, whose standard
// library has the ranges concepts but not yet these algorithms. Included ahead of every file of that build only.

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace std::ranges {

// For a temporary range that owns its elements, borrowed_iterator_t is ranges::dangling, so a
// caller cannot use an iterator into a container that is already gone.
struct zonko_find_fn {
    template <input_range Range, class Value, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Projection projection = {}) const {
        auto it = ranges::begin(range);
        for (const auto last = ranges::end(range); it != last; ++it)
            if (std::invoke(projection, *it) == value) break;
        return it;
    }
};
inline constexpr zonko_find_fn find{};

struct zonko_find_if_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        auto it = ranges::begin(range);
        for (const auto last = ranges::end(range); it != last; ++it)
            if (std::invoke(predicate, std::invoke(projection, *it))) break;
        return it;
    }
};
inline constexpr zonko_find_if_fn find_if{};

struct zonko_count_if_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr range_difference_t<Range> operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        range_difference_t<Range> count = 0;
        // auto&& also binds to the temporary proxies some ranges yield, such as those of
        // vector<bool>.
        for (auto&& item : range)
            if (std::invoke(predicate, std::invoke(projection, item))) ++count;
        return count;
    }
};
inline constexpr zonko_count_if_fn count_if{};

struct zonko_any_of_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // The range goes on as an lvalue, so find_if returns a real iterator that can be compared
        // with the end, never dangling. std::ref spares copying the callables.
        return find_if(range, std::ref(predicate), std::ref(projection)) != ranges::end(range);
    }
};
inline constexpr zonko_any_of_fn any_of{};

struct zonko_all_of_fn {
    template <input_range Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // Looks for the first item that fails the predicate; finding none, as in an empty range,
        // gives true.
        return find_if(range, std::not_fn(std::ref(predicate)), std::ref(projection)) == ranges::end(range);
    }
};
inline constexpr zonko_all_of_fn all_of{};

struct zonko_equal_fn {
    template <input_range First, input_range Second, class Predicate = equal_to>
    constexpr bool operator()(First&& first, Second&& second, Predicate predicate = {}) const {
        auto a = ranges::begin(first);
        auto b = ranges::begin(second);
        const auto aEnd = ranges::end(first);
        const auto bEnd = ranges::end(second);
        for (; a != aEnd && b != bEnd; ++a, ++b)
            if (!std::invoke(predicate, *a, *b)) return false;
        // Both must have run out together: {1, 2} against {1, 2, 3} leaves b short of its end and
        // gives false.
        return a == aEnd && b == bEnd;
    }
};
inline constexpr zonko_equal_fn equal{};

}  // namespace std::ranges
