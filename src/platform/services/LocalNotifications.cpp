/*
 * Keeps reminders in three layers, each answering the same interface. The innermost holds the
 * entries and the id counter; the middle one forwards each change to it and then writes the whole
 * list out as JSON; the outer one changes the list it wraps first and then runs a systemd command
 * for the id that list gave. Control therefore goes list first, side effect second, and a failed
 * write or command is warned about or ignored, not undone. The factory at the end stacks the
 * layers, leaving out the outer one when the desktop lacks what it needs.
 */
#include "platform/services/LocalNotifications.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Diagnostics.h"
#include "platform/services/DataFolder.h"
#include "platform/services/JsonText.h"

// The spawned programs inherit this environment, so systemd-run and systemctl see the same
// XDG_RUNTIME_DIR that MissingScheduler looked at.
extern char** environ;

namespace Engine {

using nlohmann::json;

namespace {

// The key names must match those FromJson reads: a renamed optional key would silently come back
// as its default, a renamed required one would make the whole list fail to load.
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
    // An entry without an id or a due time throws here; the fields read with value() fall back to
    // a default when absent and throw only when present with the wrong type.
    n.id = j.at("id").get<int32_t>();
    n.fireAtUnixMillis = j.at("fireAtUnixMillis").get<int64_t>();
    auto& r = n.request;
    // The default's type is also the type read: a plain 0 would read the delay as an int.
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
    // A negative delay counts as due now. With 90 seconds and a clock at 1000000, the entry is due
    // at 1090000.
    const int64_t delayMillis = std::max<int64_t>(request.delaySeconds, 0) * 1000;
    _scheduled.push_back({_nextId, _now() + delayMillis, request});
    return _nextId++;
}

bool MemoryLocalNotifications::Cancel(int32_t id) {
    // Matches on the id alone, so an entry that is already due is still found and removed.
    return std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; }) > 0;
}

void MemoryLocalNotifications::CancelAll() { _scheduled.clear(); }

std::vector<ScheduledNotification> MemoryLocalNotifications::Pending() const {
    // The clock is read once, so all entries are measured against the same instant; one due
    // exactly now is no longer pending.
    const int64_t now = _now();
    std::vector<ScheduledNotification> pending;
    std::copy_if(_scheduled.begin(), _scheduled.end(), std::back_inserter(pending),
                 [now](const ScheduledNotification& n) { return n.fireAtUnixMillis > now; });
    // Stable, so reminders due at the same millisecond stay in the order they were scheduled.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.fireAtUnixMillis < b.fireAtUnixMillis;
    });
    return pending;
}

void MemoryLocalNotifications::Restore(std::vector<ScheduledNotification> scheduled, int32_t nextId) {
    _scheduled = std::move(scheduled);
    _nextId = std::max(nextId, 1);
    // The counter moves past the highest id in the list even if the saved one lags: a saved 3 with
    // ids 2 and 7 gives 8.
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
    // An unknown id changes nothing, so the file is not rewritten.
    if (!_list.Cancel(id)) return false;
    Save();
    return true;
}

void PersistedLocalNotifications::CancelAll() {
    // Clearing leaves the id counter alone, and Save writes it with the empty list, so ids go on
    // from there in a later run.
    _list.CancelAll();
    Save();
}

void PersistedLocalNotifications::Load() {
    const auto text = _folder->Read(_fileName);
    if (!text) return;
    // A key written twice does not cost the whole list: its last value counts.
    const auto parsed = ParseJsonText<json>(*text, {.refuseRepeatedKeys = false});
    if (parsed.problem) {
        Warn("{} in the data folder is not a notification list ({}); starting with none", _fileName,
             parsed.problem->Text());
        return;
    }
    try {
        const json& document = parsed.value;
        // Filled aside and handed over only once all entries and the counter have been read, so
        // one bad entry leaves the list empty, not half loaded. A document that is not an object
        // throws as well and ends in the same warning.
        std::vector<ScheduledNotification> scheduled;
        for (const auto& entry : document.at("scheduled")) scheduled.push_back(FromJson(entry));
        _list.Restore(std::move(scheduled), document.value("nextId", int32_t{1}));
    } catch (const json::exception& error) {
        Warn("{} in the data folder is not a notification list ({}); starting with none", _fileName, error.what());
    }
}

void PersistedLocalNotifications::Save() {
    // Made an array explicitly, so an empty list is written as [] and not as null.
    json scheduled = json::array();
    for (const auto& n : _list.all()) scheduled.push_back(ToJson(n));
    const json document = {{"nextId", _list.nextId()}, {"scheduled", std::move(scheduled)}};
    if (!_folder->Write(_fileName, document.dump(2) + "\n"))
        Warn("the notification list could not be saved to {}; it is kept in memory only", _fileName);
}

}  // namespace Engine

// ---- Delivery through the user's systemd ------------------------------------------------------------

namespace Engine {

int SpawnCommandRunner::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    // posix_spawnp takes pointers to mutable characters, hence the copy. The pointers lead into
    // these strings, which must stay unchanged until the spawn returns.
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    // The argument vector ends at this null pointer.
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so only other errors give up.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal has no exit status and answers -1, like one that never started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

SystemdUserNotifications::SystemdUserNotifications(std::unique_ptr<ILocalNotifications> list,
                                                   std::unique_ptr<ICommandRunner> runner, std::string unitPrefix)
    : _list(std::move(list)), _runner(std::move(runner)), _unitPrefix(std::move(unitPrefix)) {}

int32_t SystemdUserNotifications::Schedule(const LocalNotificationRequest& request) {
    const int32_t id = _list->Schedule(request);
    // The wrapped list refused the request, so there is no id to name a unit after.
    if (id == 0) return 0;
    const std::string title = request.title.empty() ? std::string(kAppName) : request.title;
    // For id 7 and 90 seconds under the default prefix this asks for the unit zonko-reminder-7
    // with --on-active=90s; a delay of 0 or less becomes 1s. The bare "--" ends systemd-run's own
    // options, and what follows is the command the timer runs.
    const int exitCode = _runner->Run({"systemd-run", "--user", "--quiet", "--collect",
                                       "--unit=" + _unitPrefix + std::to_string(id),
                                       "--on-active=" + std::to_string(std::max<int64_t>(request.delaySeconds, 1)) + "s",
                                       "--timer-property=AccuracySec=1min", "--description=Zonko Test reminder", "--",
                                       "notify-send", "--app-name=" + std::string(kAppName), title, request.text});
    if (exitCode != 0)
        Warn("reminder {} could not be handed to systemd (systemd-run answered {}); it stays in the list only", id,
             exitCode);
    return id;
}

bool SystemdUserNotifications::Cancel(int32_t id) {
    // The list decides the answer; systemctl's exit status is not looked at, as the timer may
    // already have fired and gone.
    if (!_list->Cancel(id)) return false;
    _runner->Run({"systemctl", "--user", "stop", _unitPrefix + std::to_string(id) + ".timer"});
    return true;
}

void SystemdUserNotifications::CancelAll() {
    _list->CancelAll();
    // systemctl matches the pattern against its loaded units itself.
    _runner->Run({"systemctl", "--user", "stop", _unitPrefix + "*.timer"});
}

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        // For "/usr/bin::/bin" the loop tries /usr/bin, skips the empty part and tries /bin. The
        // last part has no colon after it, so the loop ends there.
        const size_t colon = rest.find(':');
        const std::filesystem::path dir(std::string(rest.substr(0, colon)));
        if (!dir.empty() && ::access((dir / program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

std::string SystemdUserNotifications::MissingScheduler() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "XDG_RUNTIME_DIR is not set";
    std::error_code error;
    // With the error code passed in, a folder that cannot be examined counts as no systemd instead
    // of throwing.
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", error))
        return "no user systemd is running";
    for (const char* program : {"systemd-run", "notify-send"})
        if (!OnPath(program)) return std::string(program) + " is not installed";
    return {};
}

std::unique_ptr<ILocalNotifications> MakeDesktopNotifications(std::shared_ptr<IDataFolder> folder, UnixMillisClock now) {
    // Built before the check because both outcomes need it; its constructor already reads the
    // saved reminders.
    auto list = std::make_unique<PersistedLocalNotifications>(std::move(folder), std::move(now));
    if (const std::string missing = SystemdUserNotifications::MissingScheduler(); !missing.empty()) {
        Inform("come-back reminders stay in the data folder's list, no desktop notification shows them: {}", missing);
        return list;
    }
    return std::make_unique<SystemdUserNotifications>(std::move(list), std::make_unique<SpawnCommandRunner>());
}

}  // namespace Engine
