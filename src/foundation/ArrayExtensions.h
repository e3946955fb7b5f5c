#pragma once
// Conveniences over arrays (std::array, std::vector, C arrays, spans — any range).

#include <concepts>
#include <iterator>
#include <ranges>
#include <vector>

namespace Tavrix::Core::Extension::ArrayExtensions {

// A new list with the array's elements in order.
template <std::ranges::input_range Array>
std::vector<std::ranges::range_value_t<Array>> ToList(const Array& array) {
    return {std::ranges::begin(array), std::ranges::end(array)};
}

// A new array holding a's elements followed by b's.
template <std::ranges::input_range A, std::ranges::input_range B>
    requires std::same_as<std::ranges::range_value_t<A>, std::ranges::range_value_t<B>>
std::vector<std::ranges::range_value_t<A>> Add(const A& a, const B& b) {
    std::vector<std::ranges::range_value_t<A>> joined(std::ranges::begin(a), std::ranges::end(a));
    joined.insert(joined.end(), std::ranges::begin(b), std::ranges::end(b));
    return joined;
}

}  // namespace Tavrix::Core::Extension::ArrayExtensions
