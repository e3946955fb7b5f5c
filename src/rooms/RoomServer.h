#pragma once
// One room-service node: a WebSocket listener, whose thread answers the upgrades with Beast, and a pool
// of I/O threads, each an event loop of its own (NodeLoop.h) that frames the messages itself
// (WebSocketFrames.h), in front of a RoomHub. A room's two players are served by one thread.
// `zonko-rooms` runs one; the game starts one inside itself when nothing answers at its service
// address; tests start one on a free loopback port.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rooms/FrameService.h"
#include "rooms/RoomHub.h"
#include "rooms/ServerSettings.h"
#include "rooms/ServiceAddress.h"

namespace Zonko::Rooms {

class RoomServer {
public:
    explicit RoomServer(ServerSettings settings = {}, LogSink log = StandardErrorLog());
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds and listens (port 0 takes a free one) and starts the I/O threads. Empty on success, else one
    // line saying why not. With a directory the node shares its rooms with the other nodes under
    // `advertise` (empty: the listening address).
    std::string Start(const ServiceAddress& listen, std::shared_ptr<IRoomDirectory> directory = nullptr,
                      std::string advertise = {});
    // The port it listens on (after Start).
    uint16_t port() const;
    // Tells every player, closes every room, lets the goodbyes go out (at most a second) and stops the
    // threads. Idempotent; the destructor calls it.
    void Stop();
    // Blocks until SIGTERM or SIGINT, then stops.
    void RunUntilSignal();

    RoomHub& hub() { return *_hub; }
    // Hands the frames of `service` to `frames` instead of the hub (before Start).
    void Serve(WireService service, std::shared_ptr<IFrameService> frames);

private:
    struct Io;
    std::unique_ptr<Io> _io;
    std::shared_ptr<RoomHub> _hub;
    std::shared_ptr<FrameServices> _services = std::make_shared<FrameServices>();
    LogSink _log;
    std::vector<std::thread> _threads;
    std::atomic<bool> _stopped{false};
};

}  // namespace Zonko::Rooms
