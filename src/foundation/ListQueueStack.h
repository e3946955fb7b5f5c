#pragma once
// A stack kept in a plain list whose last element is the top: the screen history is one.

#include <algorithm>
#include <utility>
#include <vector>

namespace Tavrix::Game::ListQueueStack {

// Puts `item` on top.
template <typename T>
void Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}

// The top element, or T{} (0, the enum's zero value, nullptr) when the stack is empty.
template <typename T>
T Peek(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

// Peek, then removes the top element; T{} when the stack is empty.
template <typename T>
T Pop(std::vector<T>& list) {
    T top = Peek(list);
    if (!list.empty()) list.pop_back();
    return top;
}

template <typename T>
bool IsStackEmpty(const std::vector<T>& list) {
    return list.empty();
}

// Removes every element and gives the spare capacity back.
template <typename T>
void ClearStack(std::vector<T>& list) {
    list.clear();
    list.shrink_to_fit();
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace Tavrix::Game::ListQueueStack
