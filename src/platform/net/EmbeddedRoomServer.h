#pragma once
// The room service inside the game: started by the first connection that finds nothing at a loopback
// service address (when the settings allow it), so two game windows on one machine meet with no set-up.
// It lives as long as its owner (the networking system) and stops with it, telling its players. It
// carries the leaderboard too, its scores in the file KeepScoresIn names (in memory until then).

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "rooms/RoomServer.h"
#include "rooms/ServiceAddress.h"

namespace Engine {

class EmbeddedRoomServer {
public:
    // Thread-safe. True when a server of this process listens at `address` afterwards. Only loopback
    // addresses are served: a game never opens a port to the network by itself.
    bool EnsureRunning(const Zonko::Rooms::ServiceAddress& address, std::string_view applicationId,
                       std::string_view gameVersion);
    bool running() const;
    // The port it listens on; 0 while it is not running.
    uint16_t port() const;
    // Where a server started from now on keeps the leaderboard's scores (an SQLite file).
    void KeepScoresIn(std::string scoreFile);

    static bool IsLoopback(std::string_view host);

private:
    mutable std::mutex _mutex;
    std::unique_ptr<Zonko::Rooms::RoomServer> _server;
    std::string _scoreFile = ":memory:";
};

}  // namespace Engine
