/*
 * Runs one room service inside the process and hands it the leaderboard. EnsureRunning builds and
 * starts the server under the mutex and stores it only once it has started, so running and port
 * see either nothing or a started server. The lock is held throughout, so two connections asking
 * at once get one server.
 */
#include "platform/net/EmbeddedRoomServer.h"

#include <iostream>

#include "leaderboard/DeskService.h"

namespace Engine {

using namespace Zonko::Rooms;

namespace {
// The embedded service carries one machine's players: a couple of threads are plenty.
constexpr int kEmbeddedIoThreads = 2;
}

bool EmbeddedRoomServer::IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

bool EmbeddedRoomServer::EnsureRunning(const ServiceAddress& address, std::string_view applicationId,
                                       std::string_view gameVersion) {
    std::lock_guard lock(_mutex);
    if (_server) return true;
    if (!IsLoopback(address.host)) return false;
    ServerSettings settings;
    settings.applicationId = std::string(applicationId);
    settings.gameVersion = std::string(gameVersion);
    settings.ioThreads = kEmbeddedIoThreads;
    auto log = [](std::string_view line) { std::cerr << "zonko: room service: " << line << '\n'; };
    auto server = std::make_unique<RoomServer>(settings, log);
    std::string storeProblem;
    // The leaderboard is optional: when the score store cannot be opened, the rooms are still
    // served.
    if (auto desk = Zonko::Leaderboard::OpenDeskService(_scoreFile, "", log, storeProblem))
        server->Serve(WireService::Leaderboard, std::move(desk));
    else
        log(storeProblem + "; serving no leaderboard");
    const ServiceAddress listen{address.host == "localhost" ? "127.0.0.1" : address.host, address.port};
    // On failure the local server is destroyed and `_server` stays empty, so a later call tries
    // again.
    if (const std::string problem = server->Start(listen); !problem.empty()) {
        log(problem);
        return false;
    }
    log("started inside the game on " + ServiceAddress{listen.host, server->port()}.ToUrl());
    _server = std::move(server);
    return true;
}

bool EmbeddedRoomServer::running() const {
    std::lock_guard lock(_mutex);
    return _server != nullptr;
}

uint16_t EmbeddedRoomServer::port() const {
    std::lock_guard lock(_mutex);
    return _server ? _server->port() : 0;
}

void EmbeddedRoomServer::KeepScoresIn(std::string scoreFile) {
    std::lock_guard lock(_mutex);
    _scoreFile = std::move(scoreFile);
}

}  // namespace Engine
