// The game in a browser page: the same scene, content and checks as the desktop game, over the
// browser's services and drawn by the web backend. The content is packed beside the module at /data.

#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/GamesServiceSetup.h"
#include "app/Managers.h"
#include "app/web/NetProbe.h"
#include "platform/services/Services.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebServices.h"
#include "platform/web/net/PageSettings.h"

namespace {

// Two-player and Scores go to the room service the page names (none: they fail as unreachable); a
// browser cannot start one inside the game.
void UsePageRoomService(Engine::World& world, const std::string& address) {
    auto& settings = world.System<Zonko::GameContent>().settings;
    settings.roomServiceAddress = address;
    settings.startRoomServiceInGame = false;
    Zonko::AttachRoomService(world, address, false);
}

}  // namespace

int main() {
    using namespace Zonko;
    // The page has no command line; the data folder is the page's storage, so the path is only a name.
    const ParseResult parsed = ParseCommandLine({"zonko", "--game", "--data-dir", "/storage"}, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    AppOptions options = *parsed.options;
    options.serviceAddress = Engine::TakePageRoomServiceAddress();
    auto world = std::make_unique<Engine::World>();
    Engine::UseBrowserServices(world->System<Engine::Services>(), std::make_shared<Engine::StorageDataFolder>());
    std::string error;
    if (!SetUpGame(*world, options, error)) {
        std::cerr << error << '\n';
        Engine::WebApp::ShowStartFailure(error);
        return 1;
    }
    UsePageRoomService(*world, options.serviceAddress);
    RegisterNetProbe(*world);
    world->LoadSceneNow(FirstScene(options));
    Engine::WebApp::Run(std::move(world));
    return 0;
}
