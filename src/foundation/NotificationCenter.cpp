/*
 * Keeps a table from notification name to the observers registered under it and calls their
 * handlers when a post arrives. Immediate posts, whether given as separate values or as a ready
 * NotificationInfo, end in one delivery method, and delayed posts reach that same method from a
 * coroutine once the wait is over. Delivery walks a copy of the observer list but checks entries
 * against the live table, so handlers can change the registrations while a post is running.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>

#include "foundation/Log.h"

namespace Tavrix::Core::NotificationSystem {

using Utility::Log;

// The component alone identifies a registration under a name, so a second handler from the same
// observer is dropped; to swap handlers, call RemoveLister first.
void NotificationCenter::AddObserver(Engine::Component* observer, std::string_view name, NotificationHandler handler) {
    if (name.empty()) {
        Log::i("NotificationCenter::AddObserver => empty name specificed for method in AddListener.");
        return;
    }
    if (!observer) return;
    auto it = _listnersData.find(name);
    if (it == _listnersData.end()) it = _listnersData.emplace(std::string(name), std::vector<Observer>{}).first;
    auto& observers = it->second;
    const bool known = std::any_of(observers.begin(), observers.end(),
                                   [observer](const Observer& o) { return o.component == observer; });
    if (!known) observers.push_back({Engine::Ref<Engine::Component>(observer), std::move(handler)});
}

// Erasing the name with its last observer makes the next post under it log a warning. A handler
// may call this in the middle of a post, so PostNotification must not reuse an iterator from
// before its handler calls.
void NotificationCenter::RemoveLister(Engine::Component* observer, std::string_view name) {
    auto it = _listnersData.find(name);
    if (it == _listnersData.end()) return;
    std::erase_if(it->second, [observer](const Observer& o) { return o.component == observer; });
    if (it->second.empty()) _listnersData.erase(it);
}

void NotificationCenter::PostNotification(const NotificationInfo& info) {
    if (info.method.empty()) {
        Log::e("NotificationCenter::PostNotification => empty name sent to NotificationCenter.");
        return;
    }
    const auto it = _listnersData.find(info.method);
    if (it == _listnersData.end()) {
        // The sender is optional and may have been destroyed during a delayed post's wait, so its
        // object's name is read only after this check.
        if (info.sender)
            Log::w("NotificationCenter::PostNotification => Method: " + info.method +
                   " Sent by: " + info.sender->gameObject().name() + " not found in listners data.");
        else
            Log::w("NotificationCenter::PostNotification => Method: " + info.method + " not found in listners data.");
        return;
    }
    // Handlers may register and unregister observers: walk a copy, and skip whoever left meanwhile.
    const std::vector<Observer> observers = it->second;
    bool sawDestroyed = false;
    for (const Observer& observer : observers) {
        Engine::Component* component = observer.component.get();
        if (!component) {
            sawDestroyed = true;
            continue;
        }
        // With A and B registered, if A's handler removes B, B is still in the copy but fails the
        // live check. An observer that A adds is in the table but not in the copy, so it first
        // hears the next post.
        if (observer.handler && IsRegistered(component, info.method)) observer.handler(info.data);
    }
    if (!sawDestroyed) return;
    // A handler may have erased this name, which would leave the earlier iterator dangling, so the
    // name is looked up again.
    if (const auto after = _listnersData.find(info.method); after != _listnersData.end())
        std::erase_if(after->second, [](const Observer& o) { return !o.component; });
}

void NotificationCenter::PostNotification(Engine::Component* sender, std::string_view name) {
    PostNotification(NotificationInfo{sender, std::string(name), {}});
}

void NotificationCenter::PostNotification(Engine::Component* sender, std::string_view name, std::any data) {
    PostNotification(NotificationInfo{sender, std::string(name), std::move(data)});
}

void NotificationCenter::DelayedPostNotification(Engine::Component* sender, std::string_view name, float wait) {
    DelayedPostNotification(NotificationInfo{sender, std::string(name), {}}, wait, true);
}

void NotificationCenter::DelayedPostNotification(Engine::Component* sender, std::string_view name, float wait,
                                                 bool ignoreTimeScale) {
    DelayedPostNotification(NotificationInfo{sender, std::string(name), {}}, wait, ignoreTimeScale);
}

void NotificationCenter::DelayedPostNotification(Engine::Component* sender, std::string_view name, std::any data,
                                                 float wait) {
    DelayedPostNotification(NotificationInfo{sender, std::string(name), std::move(data)}, wait, true);
}

void NotificationCenter::DelayedPostNotification(Engine::Component* sender, std::string_view name, std::any data,
                                                 float wait, bool ignoreTimeScale) {
    DelayedPostNotification(NotificationInfo{sender, std::string(name), std::move(data)}, wait, ignoreTimeScale);
}

void NotificationCenter::DelayedPostNotification(NotificationInfo info, float wait, bool ignoreTimeScale) {
    StartCoroutine(DeliverAfter(std::move(info), wait, ignoreTimeScale));
}

void NotificationCenter::DelayedPostNotification(NotificationInfo info, float wait) {
    DelayedPostNotification(std::move(info), wait, true);
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference could dangle by the time the wait ends.
Engine::Routine NotificationCenter::DeliverAfter(NotificationInfo info, float wait, bool ignoreTimeScale) {
    if (ignoreTimeScale)
        co_await Engine::WaitForSecondsRealtime(wait);
    else
        co_await Engine::WaitForSeconds(wait);
    // Observers are looked up now, not when the post was scheduled: one that registered during the
    // wait is called, one that left is not.
    PostNotification(info);
}

bool NotificationCenter::IsRegistered(const Engine::Component* observer, std::string_view name) const {
    const auto it = _listnersData.find(name);
    return it != _listnersData.end() && std::any_of(it->second.begin(), it->second.end(), [observer](const Observer& o) {
               return o.component.get() == observer;
           });
}

}  // namespace Tavrix::Core::NotificationSystem
