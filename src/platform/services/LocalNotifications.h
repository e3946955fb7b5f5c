#pragma once
// The phone's local notifications (the come-back reminders). Scheduled reminders are kept as a list: in
// memory, and by the app's real service also in a JSON file of the data folder, so a later run sees
// what an earlier one scheduled. On a Linux desktop with a user systemd each reminder is also handed to
// it as a transient timer that shows a desktop notification when it is due, and cancelled through it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

// Runs a program (found on PATH) with its arguments, as a vector handed to exec: no shell ever reads
// them. Its exit status, or -1 when it could not be started.
class ICommandRunner {
public:
    virtual ~ICommandRunner() = default;
    virtual int Run(const std::vector<std::string>& argv) = 0;
};

// Starts the program with standard input, output and error on /dev/null and waits for it.
class SpawnCommandRunner final : public ICommandRunner {
public:
    int Run(const std::vector<std::string>& argv) override;
};

// A test double: records every command; `exitCode` is what each one answers.
class RecordingCommandRunner final : public ICommandRunner {
public:
    std::vector<std::vector<std::string>> ran;
    int exitCode = 0;

    int Run(const std::vector<std::string>& argv) override {
        ran.push_back(argv);
        return exitCode;
    }
};

// The list, each reminder also delivered by the user's systemd: scheduling runs
//   systemd-run --user --unit=PREFIXid --on-active=SECONDSs … notify-send --app-name="Zonko Test" TITLE TEXT
// (the title "Zonko Test" when the request has none), cancelling stops PREFIXid.timer, and cancelling
// all stops every PREFIX*.timer. A reminder systemd refuses stays in the list (with a warning).
class SystemdUserNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view kDefaultUnitPrefix = "zonko-reminder-";
    static constexpr std::string_view kAppName = "Zonko Test";

    SystemdUserNotifications(std::unique_ptr<ILocalNotifications> list, std::unique_ptr<ICommandRunner> runner,
                             std::string unitPrefix = std::string(kDefaultUnitPrefix));

    int32_t Schedule(const LocalNotificationRequest& request) override;
    bool Cancel(int32_t id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override { return _list->Pending(); }

    // Why this desktop has no user systemd to deliver reminders with, or empty when it has one: its
    // runtime folder's manager socket, systemd-run and notify-send must all be there.
    static std::string MissingScheduler();

private:
    std::unique_ptr<ILocalNotifications> _list;
    std::unique_ptr<ICommandRunner> _runner;
    std::string _unitPrefix;
};

// The app's service over `folder`: delivered by the user's systemd where there is one; elsewhere the
// list only, and one line in the log says why.
std::unique_ptr<ILocalNotifications> MakeDesktopNotifications(std::shared_ptr<IDataFolder> folder, UnixMillisClock now);

}  // namespace Engine
