#include "app/GamesServiceSetup.h"

#include "app/Managers.h"
#include "platform/net/GamesServiceClient.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "rooms/ServerSettings.h"

namespace Zonko {

namespace {

std::string PlayerNickname() {
    const auto* data = Tavrix::Game::GameDataManager::Existing();
    return data && data->data ? data->playerNickname() : std::string();
}

}  // namespace

void InstallGamesService(Engine::World& world, const AppOptions& options) {
    const Zonko::Rooms::ServerSettings served;
    auto& services = world.System<Engine::Services>();
    auto embedded = world.System<Engine::Network>().embeddedServer();
    if (options.headless) {
        if (!embedded->EnsureRunning({"127.0.0.1", 0}, served.applicationId, served.gameVersion)) return;
        const std::string url = Zonko::Rooms::ServiceAddress{"127.0.0.1", embedded->port()}.ToUrl();
        services.SetGamesService(Engine::MakeGamesServiceClient(url, nullptr, served.applicationId, served.gameVersion,
                                                                services.sharedDataFolder(), PlayerNickname));
        return;
    }
    const auto& network = world.System<GameContent>().settings;
    embedded->KeepScoresIn((options.dataDir / kEmbeddedScoreFile).string());
    services.SetGamesService(Engine::MakeGamesServiceClient(
        network.roomServiceAddress, network.startRoomServiceInGame ? embedded : nullptr, served.applicationId,
        served.gameVersion, services.sharedDataFolder(), PlayerNickname));
}

}  // namespace Zonko
