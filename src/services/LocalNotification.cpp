/*
 * Turns the authored reminder entries into schedule requests for the phone's notification service.
 * Requests does the conversion without touching the service; SecheduleLocalNotification passes its
 * results on one at a time, in the entries' order. Start, pause and quit choose between scheduling
 * the whole list and cancelling everything.
 */
#include "services/LocalNotification.h"

#include "platform/services/Services.h"

namespace Tavrix::Core::Notification {

namespace {

Engine::ILocalNotifications& Phone() { return Engine::Services::Get().notifications(); }

// Seconds per unit of `type`; 0 for an unknown one.
int64_t SecondsPer(FierDealy type) {
    switch (type) {
        case FierDealy::Seconds: return 1;
        case FierDealy::Mintes: return 60;
        case FierDealy::Hours: return 3600;
        case FierDealy::Days: return 86400;
    }
    // Reached by a value outside the four units; 0 tells Requests to leave its running delay
    // alone.
    return 0;
}

}  // namespace

std::vector<Engine::LocalNotificationRequest> LocalNotification::Requests(const std::vector<PushNotificationInfo>& entries) {
    std::vector<Engine::LocalNotificationRequest> requests;
    int64_t seconds = 0;
    for (const PushNotificationInfo& entry : entries) {
        // `seconds` outlives each pass: 2 Hours gives 7200, and a following entry with an unknown
        // unit gets 7200 too, whatever its own dealy. The 64-bit unit widens the product, so many
        // days cannot overflow.
        if (const int64_t unit = SecondsPer(entry.dealyType); unit > 0) seconds = entry.dealy * unit;
        requests.push_back({.delaySeconds = seconds,
                            .title = entry.androidTitle,
                            .text = entry.message,
                            .tickerText = entry.androidTitle,
                            .smallIcon = "small_icon",
                            .largeIcon = "small_icon",
                            .requestCode = 0,
                            .extraData = ""});
    }
    return requests;
}

void LocalNotification::ClearLocalNotifications() { Phone().CancelAll(); }

void LocalNotification::SecheduleLocalNotification() {
    for (const auto& request : Requests(notifications)) Phone().Schedule(request);
}

void LocalNotification::Start() { ClearLocalNotifications(); }

void LocalNotification::OnApplicationPause(bool paused) {
    if (paused) SecheduleLocalNotification();
    else ClearLocalNotifications();
}

void LocalNotification::OnSingletonApplicationQuit() { SecheduleLocalNotification(); }

}  // namespace Tavrix::Core::Notification
