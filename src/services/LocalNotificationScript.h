#pragma once
// The come-back reminders: on the way to the background the game schedules one reminder for each of
// the authored days (2, 4, 7 and 30), each with a teaser line drawn at random; on start and on every
// return all of them are cancelled. The player's notification setting switches the scheduling off.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/World.h"
#include "platform/services/LocalNotifications.h"

namespace Tavrix::Game::Notification {

class LocalNotificationScript : public Tavrix::Core::Singleton<LocalNotificationScript> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Notification.LocalNotificationScript";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<LocalNotificationScript>(Tavrix::Core::PersistentSingleton(true, true));

    // Authored (data/reminders.json): the teaser lines and the days after which a reminder comes.
    std::vector<std::string> localPushMessages;
    std::vector<int32_t> notificiationAfterDays{2, 4, 7, 30};
    // The reminders of the last scheduling, as they were asked for.
    std::vector<Engine::LocalNotificationRequest> androidNotificions;

    // Cancels every reminder of the app and each id the player record holds, then empties that list
    // (saved with the record's next save).
    void ClearNotifications();
    // With the player's setting on: one reminder per day of notificiationAfterDays, their ids kept in
    // the player record, which is saved.
    void SecheduleLocalNotification();

protected:
    // Before the first frame: what an earlier run left scheduled is cancelled.
    void Start() override;
    // Both ways the reminders are cleared; on the way to the background a fresh set is scheduled.
    void OnApplicationPause(bool paused) override;
};

// The authored reminders: the teaser lines and the days after which a reminder comes.
struct Reminders {
    std::vector<std::string> teasers;
    std::vector<int32_t> afterDays;
};

// The reminders loaded once at start; every build of the game scene hands them over.
class ReminderContent final : public Engine::WorldSystem {
public:
    explicit ReminderContent(Engine::World&) {}
    Reminders reminders;
};

inline constexpr std::string_view RemindersFile = "reminders.json";

struct RemindersResult {
    std::optional<Reminders> reminders;  // present exactly when `problem` is empty
    std::string problem;                  // one line naming the file, the entry and the field
};

// Reads the reminders: at least one teaser line, none empty, and days from 1 to 365.
RemindersResult ParseReminders(std::string_view file, std::string_view text);
// Reads `dataDir`/reminders.json.
RemindersResult LoadReminders(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game::Notification
