// The browser's games service: the client of the room service the page names (its address in the
// options, from the page's settings), over the page's WebSocket, its identity in the page's storage as the
// desktop keeps it in the data folder. A page that names no service installs none, and the Scores button
// stays disabled, as the game shows whenever no games service can sign the player in.

#include "app/GamesServiceSetup.h"

#include "platform/net/GamesServiceClient.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "rooms/ServerSettings.h"

namespace Zonko {

void InstallGamesService(Engine::World& world, const AppOptions& options) {
    if (options.serviceAddress.empty()) return;
    const Zonko::Rooms::ServerSettings served;
    auto& services = world.System<Engine::Services>();
    services.SetGamesService(Engine::MakeGamesServiceClient(
        options.serviceAddress, nullptr, served.applicationId, served.gameVersion, services.sharedDataFolder(), [] {
            const auto* data = Tavrix::Game::GameDataManager::Existing();
            return data && data->data ? data->playerNickname() : std::string();
        }));
}

}  // namespace Zonko
