/*
 * Implements the engine's services with what a browser offers: page storage as the data folder,
 * the online flag, new tabs, the clipboard, and an analytics log kept as a file in the data
 * folder. UseBrowserServices installs them, with one folder shared by saves, notifications and
 * analytics. Storage failures come back as false or an empty optional.
 */
#include "platform/web/WebServices.h"

#include <cstdlib>

#include <emscripten.h>

#include "platform/Diagnostics.h"
#include "platform/services/LocalNotifications.h"

namespace Engine {

namespace {

// The page's storage calls live in page.js (Module.zonko.storage); each answers failure for disabled
// storage instead of throwing. Strings come back in malloc'd memory the caller frees.
EM_JS(char*, JsStorageRead, (const char* key), { return Module.zonko.storage.read(UTF8ToString(key)); });
EM_JS(int, JsStorageWrite, (const char* key, const char* value, int length),
      { return Module.zonko.storage.write(UTF8ToString(key), UTF8ToString(value, length)) ? 1 : 0; });
EM_JS(int, JsStorageRemove, (const char* key), { return Module.zonko.storage.remove(UTF8ToString(key)) ? 1 : 0; });
EM_JS(char*, JsStorageKeys, (const char* prefix), { return Module.zonko.storage.keys(UTF8ToString(prefix)); });
EM_JS(void, JsShowSaveFailure, (), { Module.zonko.notice("Progress cannot be saved: this browser keeps no storage for the game (off or full)."); });
EM_JS(int, JsOnline, (), { return navigator.onLine ? 1 : 0; });
// "noopener" leaves the game page no handle on the tab, so window.open answers null even when it opened.
EM_JS(int, JsOpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); return 1; });
EM_JS(int, JsCopyText, (const char* text, int length), { return Module.zonko.copyText(UTF8ToString(text, length)) ? 1 : 0; });

// The prefix sets the game's entries apart from others in the same storage, and List asks for keys
// by it.
std::string KeyOf(std::string_view name) { return std::string(StorageDataFolder::kKeyPrefix) + std::string(name); }

// Takes ownership of the page's memory and frees it after copying. Null means no value, while an
// empty string is a value that exists.
std::optional<std::string> TakeString(char* value) {
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

}  // namespace

// A name that is not valid reads as a missing file, so Exists answers false for it too.
std::optional<std::string> StorageDataFolder::Read(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    return TakeString(JsStorageRead(KeyOf(name).c_str()));
}

bool StorageDataFolder::Write(std::string_view name, std::string_view contents) {
    if (!IsValidName(name)) {
        Warn("the data folder refuses the file name \"{}\"", name);
        return false;
    }
    const std::string text(contents);
    if (JsStorageWrite(KeyOf(name).c_str(), text.c_str(), static_cast<int>(text.size()))) return true;
    // The player is told once per folder object; later failures only return false, so frequent
    // saves do not repeat the notice.
    if (!_failureShown) {
        _failureShown = true;
        Warn("the browser's storage refused \"{}\" (disabled or full); progress is not saved", name);
        JsShowSaveFailure();
    }
    return false;
}

// Fetches the whole value just to see whether it is there, so call Read directly when the contents
// are needed as well.
bool StorageDataFolder::Exists(std::string_view name) const { return Read(name).has_value(); }

bool StorageDataFolder::Remove(std::string_view name) {
    return IsValidName(name) && JsStorageRemove(KeyOf(name).c_str()) != 0;
}

std::vector<std::string> StorageDataFolder::List() const {
    const std::string keys = TakeString(JsStorageKeys(std::string(kKeyPrefix).c_str())).value_or("");
    std::vector<std::string> names;
    size_t start = 0;
    // Splits at line breaks and skips empty pieces: "a\nb" gives "a" from 0 to 1, then "b" from 2
    // to the end. A null answer has already become an empty string and gives no names.
    while (start < keys.size()) {
        size_t end = keys.find('\n', start);
        if (end == std::string::npos) end = keys.size();
        if (end > start) names.push_back(keys.substr(start, end - start));
        start = end + 1;
    }
    return names;  // page.js sorts them
}

NetworkReachability BrowserReachability::internetReachability() const {
    // The browser's flag does not tell the kind of connection, so being online is reported as a
    // local network. It does not prove that a server can be reached.
    return JsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool TabUrlOpener::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) return false;
    // JsOpenTab always answers 1, so true means that the tab was asked for, not that it opened.
    return JsOpenTab(std::string(url).c_str()) != 0;
}

bool BrowserClipboardShare::Share(std::string_view text) {
    // A string_view need not end in a zero byte; the copy does.
    const std::string copy(text);
    return JsCopyText(copy.c_str(), static_cast<int>(copy.size())) != 0;
}

std::string KeepNewestLines(std::string_view lines, size_t mostBytes) {
    if (lines.size() <= mostBytes) return std::string(lines);
    // Of "ab\ncd\nef\n" (9 bytes) with a limit of 5, from is 4, inside "cd"; the next break is at
    // 5, so "ef\n" is kept. With a limit of 6, from is 3, right after a break, and "cd\nef\n"
    // stays whole.
    size_t from = lines.size() - mostBytes;
    // Start after a line break so that no line is kept in part.
    if (from > 0 && lines[from - 1] != '\n') {
        const size_t lineEnd = lines.find('\n', from);
        // With no further line break nothing is kept, as the rest would be part of a line.
        from = lineEnd == std::string_view::npos ? lines.size() : lineEnd + 1;
    }
    return std::string(lines.substr(from));
}

FolderAnalyticsSink::FolderAnalyticsSink(std::shared_ptr<IDataFolder> folder, std::string fileName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)) {}

// Each event reads and rewrites the whole log, so kMostBytes bounds the cost as well as the size.
// New lines go at the end, which makes the oldest the first to be dropped. A missing file starts
// an empty log.
void FolderAnalyticsSink::Send(AnalyticsEvent event) {
    std::string lines = _folder->Read(_fileName).value_or("");
    lines += event.ToLine() + "\n";
    _folder->Write(_fileName, KeepNewestLines(lines, kMostBytes));
}

void UseBrowserServices(Services& services, std::shared_ptr<IDataFolder> folder) {
    services.SetDataFolder(folder);
    services.SetReachability(std::make_unique<BrowserReachability>());
    services.SetUrlOpener(std::make_unique<TabUrlOpener>());
    services.SetShare(std::make_unique<BrowserClipboardShare>());
    // The clock is fetched during this call, so services must already have the one that
    // notifications are to use.
    services.SetNotifications(std::make_unique<PersistedLocalNotifications>(folder, services.clock()));
    services.SetAnalytics(std::make_unique<FolderAnalyticsSink>(folder, std::string(Services::AnalyticsFile)));
}

}  // namespace Engine
