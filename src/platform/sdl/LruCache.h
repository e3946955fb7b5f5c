#pragma once
// A bounded cache that forgets the entry used least recently. Each entry has a cost (for textures,
// their bytes); inserting evicts old entries until the total fits the capacity again.

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : _capacity(capacity) {}

    // The cached value, now the most recently used; nullptr when absent. Valid until the next Insert.
    Value* Find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        _entries.splice(_entries.begin(), _entries, it->second);
        return &it->second->value;
    }

    // Stores `value` (replacing any under `key`) as the most recently used, then evicts from the least
    // recently used end while over capacity. The new entry itself is never evicted, even if it alone is
    // over capacity. The reference is valid until the next Insert.
    Value& Insert(const Key& key, Value value, size_t cost) {
        Erase(key);
        _entries.push_front(Entry{key, std::move(value), cost});
        _index.emplace(key, _entries.begin());
        _cost += cost;
        while (_cost > _capacity && _entries.size() > 1) EraseEntry(std::prev(_entries.end()));
        return _entries.front().value;
    }

    void Erase(const Key& key) {
        auto it = _index.find(key);
        if (it != _index.end()) EraseEntry(it->second);
    }

    void Clear() {
        _index.clear();
        _entries.clear();
        _cost = 0;
    }

    size_t size() const { return _entries.size(); }
    size_t cost() const { return _cost; }
    size_t capacity() const { return _capacity; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void EraseEntry(Iterator it) {
        _cost -= it->cost;
        _index.erase(it->key);
        _entries.erase(it);
    }

    size_t _capacity;
    size_t _cost = 0;
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<Key, Iterator, Hash> _index;
};

}  // namespace Engine
