// The desktop's connections to the real service: WebSocket transports on network threads of their own,
// and the room service a game may start inside itself when nothing answers at a loopback address.

#include "platform/net/GamesServiceClient.h"
#include "platform/net/Network.h"
#include "platform/net/RoomClient.h"
#include "platform/net/WebSocketTransport.h"

namespace Engine {

using namespace Zonko::Rooms;

std::unique_ptr<INetworkService> MakeRoomServiceClient(std::shared_ptr<EmbeddedRoomServer> embedded) {
    return std::make_unique<RoomClient>([embedded](const NetworkSettings& settings, std::string_view version) {
        // Port 0 with the embedded service allowed: that service's own free port (see WebSocketTransport.h).
        const auto address =
            ParseServiceAddress(settings.serverAddress, true, settings.allowEmbeddedServer).value_or(ServiceAddress{});
        EmbeddedStart start{settings.allowEmbeddedServer ? embedded : nullptr, settings.applicationId, std::string(version)};
        return std::make_unique<WebSocketTransport>(address, std::move(start));
    });
}

std::shared_ptr<EmbeddedRoomServer> MakeEmbeddedRoomServer() { return std::make_shared<EmbeddedRoomServer>(); }

std::unique_ptr<IGamesService> MakeGamesServiceClient(std::string_view url, std::shared_ptr<EmbeddedRoomServer> embedded,
                                                      std::string applicationId, std::string gameVersion,
                                                      std::shared_ptr<IDataFolder> folder,
                                                      GamesServiceClient::NicknameSource nickname) {
    const bool ownPort = embedded != nullptr;
    const auto address = ParseServiceAddress(url, true, ownPort).value_or(ServiceAddress{});
    EmbeddedStart start{std::move(embedded), std::move(applicationId), std::move(gameVersion)};
    return std::make_unique<GamesServiceClient>(
        [address, start] { return std::make_unique<WebSocketTransport>(address, start); }, std::move(folder),
        std::move(nickname));
}

}  // namespace Engine
