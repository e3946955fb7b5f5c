/*
 * Prepares the link through which two-player matches reach the room service: the service itself,
 * its address, the application id and the leave to start one in the game.
 */
#include "app/GamesServiceSetup.h"

#include "multiplayer/MultiplayerManager.h"
#include "platform/net/Network.h"
#include "rooms/ServerSettings.h"

namespace Zonko {

void AttachRoomService(Engine::World& world, const std::string& url, bool mayStartInGame) {
    auto& network = world.System<Engine::Network>();
    // Comes before service() is called, because the link keeps a pointer to what that returns.
    network.UseRoomService();
    auto& link = world.System<Tavrix::Game::Multiplayer::MatchServiceLink>();
    link.service = &network.service();
    link.settings.serverAddress = url;
    link.settings.applicationId = Zonko::Rooms::ServerSettings{}.applicationId;
    link.settings.allowEmbeddedServer = mayStartInGame;
}

}  // namespace Zonko
