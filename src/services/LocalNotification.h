#pragma once
// The core library's generic reminder scheduler, driven entirely by authored entries: it cancels every
// notification of the app before its first frame and when the app comes back, and schedules each entry
// when the app goes to the background and when it quits. The game's own reminders are
// LocalNotificationScript's; the game scene holds no LocalNotification (two schedulers would cancel and
// double each other's reminders), so this one serves a scene that wants plain authored reminders.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/services/LocalNotifications.h"

namespace Tavrix::Core::Notification {

// The unit of an entry's delay.
enum class FierDealy : int32_t { Seconds = 0, Mintes = 1, Hours = 2, Days = 3 };

struct PushNotificationInfo {
    FierDealy dealyType = FierDealy::Hours;
    int32_t dealy = 2;
    std::string message;
    std::string androidTitle;
};

class LocalNotification : public Tavrix::Core::Singleton<LocalNotification> {
public:
    static constexpr std::string_view FullName = "Tavrix.Core.Notification.LocalNotification";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<LocalNotification>(Tavrix::Core::PersistentSingleton(true, true));

    // Authored entries, scheduled in this order.
    std::vector<PushNotificationInfo> notifications;

    // Cancels every notification of the app.
    void ClearLocalNotifications();
    // Schedules every entry (ids are not kept).
    void SecheduleLocalNotification();
    // The requests SecheduleLocalNotification makes of the entries: an unknown unit keeps the seconds of
    // the entry before (0 for the first).
    static std::vector<Engine::LocalNotificationRequest> Requests(const std::vector<PushNotificationInfo>& entries);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnSingletonApplicationQuit() override;
};

}  // namespace Tavrix::Core::Notification
