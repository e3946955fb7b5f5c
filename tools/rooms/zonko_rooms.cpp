// zonko-rooms: one node of the room service (docs/rooms.md).
//
//   zonko-rooms --listen HOST:PORT [--redis URL [--advertise ws://HOST:PORT]] [--settings FILE] [--scores FILE]
//
// With --redis several nodes share one room directory; each tells clients of the other nodes its
// --advertise address (default: ws:// and the listening address). The same connections carry the
// leaderboard: its scores go to the SQLite file of --scores (made when missing), or to Redis sorted
// sets with --redis, where several nodes share them.
// Logs one line when it listens; stops cleanly on SIGTERM or SIGINT (players told, rooms closed).
// Exits 1 with one line on standard error when it cannot start.

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "leaderboard/DeskService.h"
#include "rooms/OpenFileLimit.h"
#include "rooms/RedisDirectory.h"
#include "rooms/RoomServer.h"
#include "rooms/ServerSettings.h"
#include "rooms/ServiceAddress.h"

using namespace Zonko::Rooms;

namespace {

int Fail(const std::string& line) {
    std::cerr << "zonko-rooms: " << line << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zonko-rooms: the room service of Zonko Test's two-player mode"};
    std::string listen = "127.0.0.1:7370";
    std::string redis;
    std::string settingsFile;
    std::string advertise;
    std::string scoreFile = "zonko-scores.sqlite";
    app.add_option("--listen", listen, "HOST:PORT to listen on (port 0: a free one)")->capture_default_str();
    app.add_option("--redis", redis, "redis://HOST:PORT of the room directory shared by several nodes");
    app.add_option("--advertise", advertise, "ws://HOST:PORT the other nodes send clients to (with --redis)");
    app.add_option("--settings", settingsFile, "a JSON file of server limits (docs/rooms.md)");
    app.add_option("--scores", scoreFile, "the leaderboard's SQLite file when there is no --redis")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto address = ParseServiceAddress(listen, false, true);
    if (!address) return Fail(fmt::format("--listen {}: must be HOST:PORT, e.g. 127.0.0.1:7370", listen));
    ServerSettings settings;
    if (!settingsFile.empty()) {
        auto loaded = LoadServerSettings(settingsFile);
        if (!loaded.settings) return Fail(loaded.problem);
        settings = *loaded.settings;
    }
    if (!advertise.empty() && !ParseServiceAddress(advertise))
        return Fail(fmt::format("--advertise {}: must be ws://HOST:PORT", advertise));
    std::shared_ptr<IRoomDirectory> directory;
    if (!redis.empty()) {
        std::string problem;
        directory = RedisDirectory::Connect(redis, problem);
        if (!directory) return Fail(problem);
    }
    const LogSink log = StandardErrorLog();
    // One socket a player, and a few for the node itself.
    constexpr uint64_t kSpareFiles = 64;
    const uint64_t files = RaiseOpenFileLimit(uint64_t(settings.maxUsers) + kSpareFiles);
    RoomServer server(settings, log);
    std::string storeProblem;
    auto desk = Zonko::Leaderboard::OpenDeskService(scoreFile, redis, log, storeProblem);
    if (!desk) return Fail(storeProblem);
    server.Serve(WireService::Leaderboard, std::move(desk));
    if (const std::string problem = server.Start(*address, directory, advertise); !problem.empty()) return Fail(problem);
    log(fmt::format("listening on {} (application {}, game version {}, at most {} players{})",
                    ServiceAddress{address->host, server.port()}.ToUrl(), settings.applicationId, settings.gameVersion,
                    settings.maxUsers, redis.empty() ? "" : ", rooms shared through " + redis));
    if (files < uint64_t(settings.maxUsers) + kSpareFiles)
        log(fmt::format("only {} open files allowed here: fewer than maxUsers {} players can connect", files,
                        settings.maxUsers));
    log(redis.empty() ? fmt::format("leaderboard scores in {}", scoreFile) : fmt::format("leaderboard scores in {}", redis));
    server.RunUntilSignal();
    log("stopped");
    return 0;
}
