/*
 * Reads and validates the authored reminders, and keeps the phone's pending reminders in step with
 * the ids in the player record. LoadReminders fetches the text, ParseReminders runs ReadReminders
 * over it, and a failed check comes back as one problem line instead of reminders. At run time
 * each pause or return clears first, and only a pause schedules again. Scheduling stores the new
 * ids in the record, where the next clearing finds them.
 */
#include "services/LocalNotificationScript.h"

#include "platform/Random.h"
#include "platform/services/AuthoredFiles.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game::Notification {

namespace {

using namespace Tavrix::Game::Authored;

constexpr int64_t kSecondsPerDay = 86400;

Engine::ILocalNotifications& Phone() { return Engine::Services::Get().notifications(); }

// Stops at the first fault by throwing Problem, teasers before afterDays, so a file wrong in both
// is reported for its teasers.
Reminders ReadReminders(const json& root) {
    Object(root, "", {"afterDays", "teasers"});
    Reminders reminders;
    const json& teasers = Member(root, "", "teasers");
    if (!teasers.is_array() || teasers.empty()) throw Problem{"teasers", "", "must be a list of at least one line"};
    for (size_t i = 0; i < teasers.size(); ++i) {
        if (!teasers[i].is_string() || teasers[i].get<std::string>().empty())
            throw Problem{"teasers[" + std::to_string(i) + "]", "", "must be a non-empty text"};
        reminders.teasers.push_back(teasers[i].get<std::string>());
    }
    const json& days = Member(root, "", "afterDays");
    if (!days.is_array() || days.empty()) throw Problem{"afterDays", "", "must be a list of at least one day"};
    for (size_t i = 0; i < days.size(); ++i) {
        // The type is tested before the value is read, so 7.0 is refused. Reading as 64 bits lets
        // the range check reject a number too large for int32_t before the narrowing below.
        if (!days[i].is_number_integer() || days[i].get<int64_t>() < 1 || days[i].get<int64_t>() > 365)
            throw Problem{"afterDays[" + std::to_string(i) + "]", "", "must be a whole number from 1 to 365"};
        reminders.afterDays.push_back(days[i].get<int32_t>());
    }
    return reminders;
}

}  // namespace

void LocalNotificationScript::Start() { ClearNotifications(); }

// Clearing comes first on a pause as well, because scheduling overwrites the stored ids; it also
// leaves nothing pending when the player has switched reminders off.
void LocalNotificationScript::OnApplicationPause(bool paused) {
    ClearNotifications();
    if (paused) SecheduleLocalNotification();
}

void LocalNotificationScript::ClearNotifications() {
    Engine::ILocalNotifications& phone = Phone();
    phone.CancelAll();
    auto* record = GameDataManager::Existing();
    // CancelAll has already run, so without a loaded record only the cancelling by id is skipped.
    if (!record || !record->data) return;
    for (const int32_t id : record->androidNotificationIds()) phone.Cancel(id);
    record->androidNotificationIds({});
}

void LocalNotificationScript::SecheduleLocalNotification() {
    auto* record = GameDataManager::Existing();
    // An empty teaser list must stop here, since the loop below indexes it with a random draw.
    if (!record || !record->data || !record->localPushNotification() || localPushMessages.empty()) return;
    std::vector<int32_t> ids(notificiationAfterDays.size());
    androidNotificions.clear();
    for (size_t i = 0; i < notificiationAfterDays.size(); ++i) {
        // Each day draws independently, so two reminders of one set may carry the same teaser.
        const auto teaser = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(localPushMessages.size())));
        // The day at index 0, by default 2, becomes a delay of 172800 seconds with requestCode 1;
        // the index keeps the codes distinct within a set.
        Engine::LocalNotificationRequest reminder{
            .delaySeconds = notificiationAfterDays[i] * kSecondsPerDay,
            .title = "",
            .text = localPushMessages[teaser],
            .tickerText = "",
            .smallIcon = "small_icon",
            .largeIcon = "large_icon",
            .sound = false,
            .requestCode = static_cast<int32_t>(i) + 1,
        };
        ids[i] = Phone().Schedule(reminder);
        // Moved only after Schedule has used it; the text would be gone otherwise.
        androidNotificions.push_back(std::move(reminder));
    }
    // Saved at once, so that a later run can still cancel these ids if the game is ended while in
    // the background.
    record->androidNotificationIds(ids);
    record->SaveData();
}

RemindersResult ParseReminders(std::string_view file, std::string_view text) {
    Reminders reminders;
    // ReadAuthored catches the Problem, so `reminders` is assigned only when every check has
    // passed.
    std::string problem = ReadAuthored(file, text, [&](const json& root) { reminders = ReadReminders(root); });
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
    return {std::move(reminders), {}};
}

RemindersResult LoadReminders(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / RemindersFile;
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseReminders(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game::Notification
