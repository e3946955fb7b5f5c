#pragma once
// A small publish–subscribe bus keyed by name. An observer — a component — registers one handler per
// notification name; a post under that name calls every registered observer's handler with the post's
// data, in registration order. The bus creates itself on first use and lives for the whole run
// (Tavrix/Core/NotificationSystem/NotificationCenter), so posting needs no set-up:
//
//   NotificationCenter::Me()->AddObserver(this, "AdSuccess", [this](const std::any& data) { … });
//   NotificationCenter::Me()->PostNotification(this, "AdSuccess", std::string("AdMob"));
//
// Data is one value of any type and reaches the handler unchanged: pass text as std::string, not as a
// character pointer, so handlers can read it back with std::any_cast<std::string>.
// An observer that is destroyed without unregistering receives nothing more and is pruned by the next
// post under the name.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"

namespace Tavrix::Core::NotificationSystem {

// One posted notification.
struct NotificationInfo {
    Engine::Ref<Engine::Component> sender;  // the poster; may be absent
    std::string method;                     // the notification's name, also the name of the handler called
    std::any data;                          // one value of any type, or none
};

// What an observer registers for one name: called with the posted data.
using NotificationHandler = std::function<void(const std::any& data)>;

class NotificationCenter final : public SingletonAuto<NotificationCenter> {
public:
    static constexpr std::string_view FullName = "Tavrix.Core.NotificationSystem.NotificationCenter";
    static constexpr auto Attributes = DeclaredOn<NotificationCenter>(PersistentSingleton(true, true));

    // One registration under a name.
    struct Observer {
        Engine::Ref<Engine::Component> component;
        NotificationHandler handler;  // empty: the observer has no handler for the name and is skipped
    };

    // Registers `observer` under `name` with its handler. An empty name logs and registers nothing; an
    // observer already registered under the name keeps its first registration.
    void AddObserver(Engine::Component* observer, std::string_view name, NotificationHandler handler);
    // Unregisters `observer` from `name`; the name itself goes once nobody observes it.
    void RemoveLister(Engine::Component* observer, std::string_view name);

    // Delivers now to every live observer of `info.method`; logs when the name is empty or unobserved.
    void PostNotification(const NotificationInfo& info);
    void PostNotification(Engine::Component* sender, std::string_view name);
    void PostNotification(Engine::Component* sender, std::string_view name, std::any data);

    // Delivers after `wait` seconds: real time when `ignoreTimeScale` (the default), else game time, which
    // stands still while the time scale is 0. Each delayed post runs on its own.
    void DelayedPostNotification(Engine::Component* sender, std::string_view name, float wait);
    void DelayedPostNotification(Engine::Component* sender, std::string_view name, float wait, bool ignoreTimeScale);
    void DelayedPostNotification(Engine::Component* sender, std::string_view name, std::any data, float wait);
    void DelayedPostNotification(Engine::Component* sender, std::string_view name, std::any data, float wait,
                                 bool ignoreTimeScale);
    void DelayedPostNotification(NotificationInfo info, float wait, bool ignoreTimeScale);
    void DelayedPostNotification(NotificationInfo info, float wait);

    // Name → observers in registration order. A name whose observers were all pruned stays, empty.
    const std::map<std::string, std::vector<Observer>, std::less<>>& listnersData() const { return _listnersData; }

private:
    Engine::Routine DeliverAfter(NotificationInfo info, float wait, bool ignoreTimeScale);
    bool IsRegistered(const Engine::Component* observer, std::string_view name) const;

    std::map<std::string, std::vector<Observer>, std::less<>> _listnersData;
};

}  // namespace Tavrix::Core::NotificationSystem
