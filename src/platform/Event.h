#pragma once
// Multicast callbacks with removable subscriptions.
//
// Subscribing or unsubscribing while the event is being raised is safe: a handler added during a raise is
// first called by the next raise; a handler removed during a raise is not called again, not even later in
// the same raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription of one event; 0 means "none".
using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the id removes it again.
    SubscriptionId Subscribe(Handler handler) {
        auto id = ++_lastId;
        _slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler)}));
        return id;
    }

    // Removes one handler; unknown ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto it = _slots.begin(); it != _slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->handler = nullptr;
                _slots.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& slot : _slots) slot->handler = nullptr;
        _slots.clear();
    }

    bool empty() const { return _slots.empty(); }
    size_t size() const { return _slots.size(); }

    // Calls every handler in subscription order.
    void Invoke(Args... args) const {
        auto snapshot = _slots;
        for (auto& slot : snapshot)
            if (slot->handler) slot->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        SubscriptionId id;
        Handler handler;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
    SubscriptionId _lastId = 0;
};

}  // namespace Engine
