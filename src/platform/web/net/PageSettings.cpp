#include "platform/web/net/PageSettings.h"

#include <cstdlib>

#include <emscripten.h>

#include "platform/Diagnostics.h"
#include "rooms/ServiceAddress.h"

namespace Engine {

namespace {

constexpr std::string_view kPlain = "ws://";
constexpr std::string_view kSecure = "wss://";

// Module.zonko.pageSettings as page.js read it: `query` (?service=…) or `file` (page-settings.json);
// malloc'd, null when the page gave none.
EM_JS(char*, JsPageSetting, (int fromFile), {
    const value = fromFile ? Module.zonko.pageSettings.file : Module.zonko.pageSettings.query;
    return value === null ? 0 : allocateUTF8(value);
});
EM_JS(void, JsNotice, (const char* message), { Module.zonko.notice(UTF8ToString(message)); });

std::optional<std::string> PageSetting(bool fromFile) {
    char* value = JsPageSetting(fromFile ? 1 : 0);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

}  // namespace

std::optional<std::string> ParseBrowserServiceUrl(std::string_view text) {
    const bool secure = text.starts_with(kSecure);
    if (!secure && !text.starts_with(kPlain)) return std::nullopt;
    text.remove_prefix(secure ? kSecure.size() : kPlain.size());
    const auto address = Zonko::Rooms::ParseServiceAddress(text, false);
    if (!address) return std::nullopt;
    const std::string plain = address->ToUrl();
    return secure ? std::string(kSecure) + plain.substr(kPlain.size()) : plain;
}

std::string TakePageRoomServiceAddress() {
    // The page's address, when it names a service, speaks for this page alone: the file is not asked.
    const bool fromFile = !PageSetting(false);
    const auto given = PageSetting(fromFile);
    if (!given) return {};
    if (auto url = ParseBrowserServiceUrl(*given)) return *url;
    const std::string where = fromFile ? "page-settings.json" : "the page's address";
    // Only the setting's place is named: the text is outside input, and the log keeps to the game's own.
    Warn("{} names no room service (not a ws:// or wss:// HOST:PORT address): two-player and Scores are off", where);
    // One line under the game's buttons.
    JsNotice(("Two-player and Scores are off: " + where + " names no ws:// or wss:// service.").c_str());
    return {};
}

}  // namespace Engine
