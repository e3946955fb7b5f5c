#pragma once
// A cursor that walks a list round and round: the first step returns the element at the start index, the
// next ones follow in list order and wrap from the last element to the first.
//
// There is one walked list per element type T, shared by every cursor of that type: constructing a cursor
// replaces it for all of them. The shared lists belong to the current Engine::World, so each world (each
// test) starts with empty ones.

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/World.h"

namespace Ollek::Utilities::Scripts {

template <typename T>
class CircularRandomAccessList {
public:
    // Start 0 over an empty list (which replaces the shared list).
    CircularRandomAccessList() : CircularRandomAccessList(0, {}) {}
    // Installs `list` as the shared list of T and places the cursor just before `accessPoint`; a start at or
    // beyond the list's end is recorded as −1, and such a walk begins at element 0.
    CircularRandomAccessList(int32_t accessPoint, std::vector<T> list);

    // Steps the cursor on by one, wrapping, and returns the element there (T{} while the list is empty).
    T GetNextIndex();
    // `inputIndex` wrapped: at or beyond the end gives 0, a negative index gives the last index.
    int32_t GetCorrectIndex(int32_t inputIndex) const;

    // The list every cursor of element type T walks.
    static std::vector<T>& circularList();

    int32_t accessPoint() const { return _accessPoint; }
    // The index last returned; before the first step, the wrapped index just before accessPoint.
    int32_t currentElement() const { return _currentElement; }
    // The index the cursor was placed on at construction.
    int32_t lastElement() const { return _lastElement; }
    // The index the last step moved to; −1 before the first step.
    int32_t nextElement() const { return _nextElement; }

private:
    int32_t _accessPoint;
    int32_t _currentElement;
    int32_t _lastElement;
    int32_t _nextElement = -1;
};

// The shared lists of one world, one per element type (created on first use).
class CircularListStore final : public Engine::WorldSystem {
public:
    explicit CircularListStore(Engine::World&) {}

    template <typename T>
    std::vector<T>& ListOf();

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <typename T>
    struct TypedHolder final : Holder {
        std::vector<T> list;
    };
    std::map<std::type_index, std::unique_ptr<Holder>> _lists;
};

// ---- implementation --------------------------------------------------------------------------------

template <typename T>
std::vector<T>& CircularListStore::ListOf() {
    auto& slot = _lists[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<TypedHolder<T>>();
    return static_cast<TypedHolder<T>&>(*slot).list;
}

template <typename T>
CircularRandomAccessList<T>::CircularRandomAccessList(int32_t accessPoint, std::vector<T> list) {
    circularList() = std::move(list);
    _accessPoint = accessPoint < static_cast<int64_t>(circularList().size()) ? accessPoint : -1;
    _currentElement = _lastElement = GetCorrectIndex(_accessPoint - 1);
}

template <typename T>
T CircularRandomAccessList<T>::GetNextIndex() {
    const std::vector<T>& list = circularList();
    _currentElement = _nextElement = GetCorrectIndex(_currentElement + 1);
    if (list.empty()) return T{};
    return list[static_cast<size_t>(_currentElement)];
}

template <typename T>
int32_t CircularRandomAccessList<T>::GetCorrectIndex(int32_t inputIndex) const {
    const auto length = static_cast<int64_t>(circularList().size());
    if (inputIndex >= length) return 0;
    if (inputIndex < 0) return static_cast<int32_t>(length - 1);
    return inputIndex;
}

template <typename T>
std::vector<T>& CircularRandomAccessList<T>::circularList() {
    return Engine::World::Current().System<CircularListStore>().template ListOf<T>();
}

}  // namespace Ollek::Utilities::Scripts
