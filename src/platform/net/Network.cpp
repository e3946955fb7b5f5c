/*
 * Chooses which networking service a world talks through and drives it from the frame loop. A
 * world starts with a client of its own in-process hub and can switch to WebSocket connections or
 * to a supplied service. Each input phase services the current one, and shutdown disconnects it.
 */
#include "platform/net/Network.h"

#include "platform/net/InProcessTransport.h"
#include "platform/net/RoomClient.h"
#include "platform/net/WebSocketTransport.h"

namespace Engine {

using namespace Zonko::Rooms;

std::unique_ptr<INetworkService> MakeRoomServiceClient(std::shared_ptr<EmbeddedRoomServer> embedded) {
    return std::make_unique<RoomClient>([embedded](const NetworkSettings& settings, std::string_view version) {
        // Port 0 with the embedded service allowed: that service's own free port (see WebSocketTransport.h).
        const auto address =
            ParseServiceAddress(settings.serverAddress, true, settings.allowEmbeddedServer).value_or(ServiceAddress{});
        // A null server here is how a connection whose settings forbid embedding is kept from
        // starting one.
        EmbeddedStart start{settings.allowEmbeddedServer ? embedded : nullptr, settings.applicationId, std::string(version)};
        return std::make_unique<WebSocketTransport>(address, std::move(start));
    });
}

std::unique_ptr<INetworkService> MakeInProcessClient(std::shared_ptr<RoomHub> hub) {
    return std::make_unique<RoomClient>([hub](const NetworkSettings&, std::string_view) {
        // Each connection gets a fresh transport, while the captured pointer keeps the hub alive
        // as long as the client exists.
        return std::make_unique<InProcessTransport>(hub);
    });
}

Network::Network(World&)
    : _hub(std::make_shared<RoomHub>(ServerSettings{}, [](std::string_view) {})),
      _embedded(std::make_shared<EmbeddedRoomServer>()),
      _service(MakeInProcessClient(_hub)) {}

Network::~Network() = default;

Network& Network::Get() { return World::Current().System<Network>(); }

// The old service is destroyed here along with its events, so handlers subscribed to it must be
// added again on the new one.
void Network::UseRoomService() { _service = MakeRoomServiceClient(_embedded); }

std::unique_ptr<INetworkService> Network::NewInProcessClient() const { return MakeInProcessClient(_hub); }

void Network::SetService(std::unique_ptr<INetworkService> service) {
    if (service) _service = std::move(service);
}

void Network::OnInput() { _service->Service(); }

void Network::OnShutdown() { _service->Disconnect(); }

}  // namespace Engine
