/*
 * Settles one service address and whether the game may start a service there, then gives both to
 * the room link and to the leaderboard's client. An address from the options wins; otherwise a
 * headless or autoplay run gets a loopback address, and a windowed game the one from its settings.
 */
#include "app/GamesServiceSetup.h"

#include "app/Managers.h"
#include "platform/net/GamesServiceClient.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "rooms/ServerSettings.h"

namespace Zonko {

namespace {

// Handed over as a function, so the name is read when the client asks; empty while there is no
// data manager or save record.
std::string PlayerNickname() {
    const auto* data = Tavrix::Game::GameDataManager::Existing();
    return data && data->data ? data->playerNickname() : std::string();
}

}  // namespace

void InstallGamesService(Engine::World& world, const AppOptions& options) {
    auto embedded = world.System<Engine::Network>().embeddedServer();
    const Zonko::Rooms::ServerSettings served;
    std::string url = options.serviceAddress;
    std::shared_ptr<Engine::EmbeddedRoomServer> startsAtUrl;
    if (url.empty() && (options.headless || options.autoplay)) {
        // The run's own service, on a free port: started by the first sign-in or leaderboard, so a run
        // that shows neither never starts it.
        url = Zonko::Rooms::ServiceAddress{"127.0.0.1", 0}.ToUrl();
        // Left null when the options name an address, which also makes mayStartInGame false below.
        startsAtUrl = embedded;
    } else if (url.empty()) {
        const auto& settings = world.System<GameContent>().settings;
        url = settings.roomServiceAddress;
        if (settings.startRoomServiceInGame) startsAtUrl = embedded;
        embedded->KeepScoresIn((options.dataDir / kEmbeddedScoreFile).string());
    }
    // Must precede the std::move below, which empties startsAtUrl and would turn this test false.
    AttachRoomService(world, url, startsAtUrl != nullptr);
    auto& services = world.System<Engine::Services>();
    services.SetGamesService(Engine::MakeGamesServiceClient(url, std::move(startsAtUrl), served.applicationId,
                                                            served.gameVersion, services.sharedDataFolder(),
                                                            PlayerNickname));
}

}  // namespace Zonko
