#pragma once
// The games desk on the room service's connections: reads the leaderboard's frames (BoardProtocol.h),
// keeps each connection's signed-in player, and answers through the connection. A frame that breaks
// the protocol, or a flood of them, drops the connection; every other failure is a refusal it can read.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "leaderboard/BoardProtocol.h"
#include "leaderboard/GamesDesk.h"
#include "leaderboard/ScoreStore.h"
#include "rooms/FrameService.h"
#include "rooms/ServerSettings.h"

namespace Zonko::Leaderboard {

class DeskService final : public Rooms::IFrameService {
public:
    using Clock = GamesDesk::Clock;

    struct Limits {
        DeskSettings desk;
        int framesPerSecond = 20;  // per connection; more drop it as a flood
    };

    DeskService(std::unique_ptr<IScoreStore> store, Limits limits, Rooms::LogSink log,
                std::function<Clock::time_point()> now = Clock::now, std::vector<std::string> boards = kGameBoards);

    void Receive(Rooms::PeerId peer, Rooms::IPeer& link, std::span<const uint8_t> frame) override;
    void Detach(Rooms::PeerId peer) override;

private:
    struct Connection {
        DeskSession session;
        Clock::time_point windowStart{};
        int framesInWindow = 0;
    };

    // False for a request that breaks the protocol.
    bool Handle(Connection& connection, Rooms::IPeer& link, Rooms::Reader& in);
    bool IsFlood(Connection& connection, Clock::time_point now) const;
    void Drop(Rooms::PeerId peer, Rooms::IPeer& link, BoardRefusal why);

    std::mutex _mutex;  // the store and the desk are one connection's at a time
    std::unique_ptr<IScoreStore> _store;
    GamesDesk _desk;
    Limits _limits;
    Rooms::LogSink _log;
    std::function<Clock::time_point()> _now;
    std::unordered_map<Rooms::PeerId, Connection> _connections;
};

// The desk a node serves: its scores in a Redis sorted set when `redisUrl` is given, else in the SQLite
// file `scoreFile`. Nothing, with `error` set, when the store cannot be opened.
std::shared_ptr<DeskService> OpenDeskService(const std::string& scoreFile, const std::string& redisUrl,
                                             Rooms::LogSink log, std::string& error);

}  // namespace Zonko::Leaderboard
