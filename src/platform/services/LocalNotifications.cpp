#include "platform/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Diagnostics.h"
#include "platform/services/DataFolder.h"
#include "platform/services/JsonText.h"

namespace Engine {

using nlohmann::json;

namespace {

json ToJson(const ScheduledNotification& n) {
    const auto& r = n.request;
    return {{"id", n.id},           {"fireAtUnixMillis", n.fireAtUnixMillis}, {"delaySeconds", r.delaySeconds},
            {"title", r.title},     {"text", r.text},                         {"tickerText", r.tickerText},
            {"smallIcon", r.smallIcon}, {"largeIcon", r.largeIcon},           {"sound", r.sound},
            {"requestCode", r.requestCode}, {"extraData", r.extraData}};
}

// Throws json::exception on a wrong field type.
ScheduledNotification FromJson(const json& j) {
    ScheduledNotification n;
    n.id = j.at("id").get<int32_t>();
    n.fireAtUnixMillis = j.at("fireAtUnixMillis").get<int64_t>();
    auto& r = n.request;
    r.delaySeconds = j.value("delaySeconds", int64_t{0});
    r.title = j.value("title", "");
    r.text = j.value("text", "");
    r.tickerText = j.value("tickerText", "");
    r.smallIcon = j.value("smallIcon", "");
    r.largeIcon = j.value("largeIcon", "");
    r.sound = j.value("sound", true);
    r.requestCode = j.value("requestCode", int32_t{0});
    r.extraData = j.value("extraData", "");
    return n;
}

}  // namespace

// ---- MemoryLocalNotifications -----------------------------------------------------------------------

MemoryLocalNotifications::MemoryLocalNotifications(UnixMillisClock now) : _now(std::move(now)) {}

int32_t MemoryLocalNotifications::Schedule(const LocalNotificationRequest& request) {
    const int64_t delayMillis = std::max<int64_t>(request.delaySeconds, 0) * 1000;
    _scheduled.push_back({_nextId, _now() + delayMillis, request});
    return _nextId++;
}

bool MemoryLocalNotifications::Cancel(int32_t id) {
    return std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; }) > 0;
}

void MemoryLocalNotifications::CancelAll() { _scheduled.clear(); }

std::vector<ScheduledNotification> MemoryLocalNotifications::Pending() const {
    const int64_t now = _now();
    std::vector<ScheduledNotification> pending;
    std::copy_if(_scheduled.begin(), _scheduled.end(), std::back_inserter(pending),
                 [now](const ScheduledNotification& n) { return n.fireAtUnixMillis > now; });
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.fireAtUnixMillis < b.fireAtUnixMillis;
    });
    return pending;
}

void MemoryLocalNotifications::Restore(std::vector<ScheduledNotification> scheduled, int32_t nextId) {
    _scheduled = std::move(scheduled);
    _nextId = std::max(nextId, 1);
    for (const auto& n : _scheduled) _nextId = std::max(_nextId, n.id + 1);
}

// ---- PersistedLocalNotifications --------------------------------------------------------------------

PersistedLocalNotifications::PersistedLocalNotifications(std::shared_ptr<IDataFolder> folder, UnixMillisClock now,
                                                         std::string fileName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)), _list(std::move(now)) {
    Load();
}

int32_t PersistedLocalNotifications::Schedule(const LocalNotificationRequest& request) {
    const int32_t id = _list.Schedule(request);
    Save();
    return id;
}

bool PersistedLocalNotifications::Cancel(int32_t id) {
    if (!_list.Cancel(id)) return false;
    Save();
    return true;
}

void PersistedLocalNotifications::CancelAll() {
    _list.CancelAll();
    Save();
}

void PersistedLocalNotifications::Load() {
    const auto text = _folder->Read(_fileName);
    if (!text) return;
    const auto parsed = ParseJsonText<json>(*text, {.refuseRepeatedKeys = false});
    if (parsed.problem) {
        Warn("{} in the data folder is not a notification list ({}); starting with none", _fileName,
             parsed.problem->Text());
        return;
    }
    try {
        const json& document = parsed.value;
        std::vector<ScheduledNotification> scheduled;
        for (const auto& entry : document.at("scheduled")) scheduled.push_back(FromJson(entry));
        _list.Restore(std::move(scheduled), document.value("nextId", int32_t{1}));
    } catch (const json::exception& error) {
        Warn("{} in the data folder is not a notification list ({}); starting with none", _fileName, error.what());
    }
}

void PersistedLocalNotifications::Save() {
    json scheduled = json::array();
    for (const auto& n : _list.all()) scheduled.push_back(ToJson(n));
    const json document = {{"nextId", _list.nextId()}, {"scheduled", std::move(scheduled)}};
    if (!_folder->Write(_fileName, document.dump(2) + "\n"))
        Warn("the notification list could not be saved to {}; it is kept in memory only", _fileName);
}

}  // namespace Engine
