#pragma once
// The phone's local notifications (the come-back reminders). The desktop has no notification tray the
// game could rely on, so scheduled reminders are kept as a list: in memory, and by the app's real
// service also in a JSON file of the data folder, so a later run sees what an earlier one scheduled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class IDataFolder;

// What the game asks for, in the terms of the phone's notification service.
struct LocalNotificationRequest {
    int64_t delaySeconds = 0;  // from now
    std::string title{};
    std::string text{};
    std::string tickerText{};
    std::string smallIcon{};
    std::string largeIcon{};
    bool sound = true;
    int32_t requestCode = 0;
    std::string extraData{};
};

struct ScheduledNotification {
    int32_t id = 0;                // > 0
    int64_t fireAtUnixMillis = 0;  // wall-clock time it is due
    LocalNotificationRequest request;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Schedules a notification; its id (> 0), or 0 when it could not be scheduled.
    virtual int32_t Schedule(const LocalNotificationRequest& request) = 0;
    // Cancels one notification; false when no pending one has that id.
    virtual bool Cancel(int32_t id) = 0;
    // Cancels every notification of the app.
    virtual void CancelAll() = 0;
    // The notifications scheduled and not cancelled that are not yet due, earliest first.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
};

// Milliseconds since 1970 UTC: the calendar clock the service measures delays on.
using UnixMillisClock = std::function<int64_t()>;

// The list in memory; also the test double.
class MemoryLocalNotifications final : public ILocalNotifications {
public:
    explicit MemoryLocalNotifications(UnixMillisClock now);

    int32_t Schedule(const LocalNotificationRequest& request) override;
    bool Cancel(int32_t id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override;

    // Every notification not cancelled, due ones included (what the file keeps).
    const std::vector<ScheduledNotification>& all() const { return _scheduled; }
    int32_t nextId() const { return _nextId; }
    // Restores a saved list; ids keep counting from `nextId` so an id is never handed out twice.
    void Restore(std::vector<ScheduledNotification> scheduled, int32_t nextId);

private:
    UnixMillisClock _now;
    std::vector<ScheduledNotification> _scheduled;
    int32_t _nextId = 1;
};

// The app's service: the list in memory, written to `fileName` in the data folder after every change
// and read back on construction (an unreadable file is reported and treated as empty).
class PersistedLocalNotifications final : public ILocalNotifications {
public:
    static constexpr const char* kDefaultFileName = "notifications.json";

    PersistedLocalNotifications(std::shared_ptr<IDataFolder> folder, UnixMillisClock now,
                                std::string fileName = kDefaultFileName);

    int32_t Schedule(const LocalNotificationRequest& request) override;
    bool Cancel(int32_t id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override { return _list.Pending(); }

private:
    void Load();
    void Save();

    std::shared_ptr<IDataFolder> _folder;
    std::string _fileName;
    MemoryLocalNotifications _list;
};

}  // namespace Engine
