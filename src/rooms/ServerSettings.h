#pragma once
// What one room-service node serves and how much it takes. Read from the JSON file of
// `zonko-rooms --settings FILE` (docs/rooms.md lists every field); the defaults serve the game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zonko::Rooms {

// Where the service's log lines go (one line a call, no newline).
using LogSink = std::function<void(std::string_view line)>;
LogSink StandardErrorLog();

struct ServerSettings {
    std::string applicationId = "zonko-test";  // clients of another application are refused
    std::string gameVersion = "2.0";           // only clients of this version meet here
    int32_t maxUsers = 25000;                  // connected players; the next one is refused (cause 1042)
    int32_t maxRooms = 15000;                  // rooms open at once; the next create fails
    int32_t maxMessageBytes = 4096;            // a larger frame drops its sender
    int32_t maxMessagesPerSecond = 240;        // per client; above it the client is dropped as a flood
    int32_t ioThreads = 0;                     // 0: one per core
    int32_t pollMicroseconds = 0;              // an I/O thread that did work polls this long before it sleeps
    int32_t idleTimeoutMilliseconds = 20000;   // a client silent this long is closed; half as long, pinged
    bool operator==(const ServerSettings&) const = default;
};

struct ServerSettingsResult {
    std::optional<ServerSettings> settings;  // present exactly when `problem` is empty
    std::string problem;                     // one line naming the file and the field
};

ServerSettingsResult ParseServerSettings(std::string_view file, std::string_view text);
ServerSettingsResult LoadServerSettings(const std::filesystem::path& path);

}  // namespace Zonko::Rooms
