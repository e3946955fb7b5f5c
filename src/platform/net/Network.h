#pragma once
// The world's networking service: `world.System<Network>().service()`. A new world gets the in-process
// service (a room hub of its own, the same protocol without sockets), so tests and headless play never
// touch the network; the app switches to the real service with UseRoomService. Callbacks are raised
// on the frame loop's thread, in the input phase of the frame, before the behaviours' Update.

#include <memory>

#include "platform/World.h"
#include "platform/net/EmbeddedRoomServer.h"
#include "platform/net/NetworkService.h"
#include "rooms/RoomHub.h"

namespace Engine {

// A client of the real service, over the platform's WebSocket: one network thread per connection on the
// desktop (RoomServiceConnections.cpp), the page's own WebSocket in a browser (platform/web). With
// `embedded`, a connection that finds nothing at a loopback address starts the service there when its
// settings allow.
std::unique_ptr<INetworkService> MakeRoomServiceClient(std::shared_ptr<EmbeddedRoomServer> embedded = nullptr);
// The room service the game may start inside itself: null in a browser, which cannot listen.
std::shared_ptr<EmbeddedRoomServer> MakeEmbeddedRoomServer();
// A client of a hub in this process.
std::unique_ptr<INetworkService> MakeInProcessClient(std::shared_ptr<Zonko::Rooms::RoomHub> hub);

class Network final : public WorldSystem {
public:
    explicit Network(World& world);
    ~Network() override;

    static Network& Get();

    INetworkService& service() const { return *_service; }
    // The room service this game starts inside itself when allowed (the games service shares it); null
    // in a browser.
    const std::shared_ptr<EmbeddedRoomServer>& embeddedServer() const { return _embedded; }

    // The real service: WebSocket connections to the settings' address, starting the embedded service
    // there when the settings allow it and nothing answers.
    void UseRoomService();
    // A client of the in-process hub that every in-process client of this world shares (tests put a
    // second player in the same rooms with it).
    std::unique_ptr<INetworkService> NewInProcessClient() const;
    // Replace the service (tests; a null pointer is ignored).
    void SetService(std::unique_ptr<INetworkService> service);

    void OnInput() override;
    void OnShutdown() override;

private:
    std::shared_ptr<Zonko::Rooms::RoomHub> _hub;
    std::shared_ptr<EmbeddedRoomServer> _embedded;
    std::unique_ptr<INetworkService> _service;
};

}  // namespace Engine
