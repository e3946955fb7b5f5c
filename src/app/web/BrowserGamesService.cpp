// The browser has no games service client yet (its connections go through the page's WebSocket, which
// the room service's client does not speak): no service is installed and the Scores button stays
// disabled, as the game shows whenever no games service can sign the player in.

#include "app/GamesServiceSetup.h"

namespace Zonko {

void InstallGamesService(Engine::World&, const AppOptions&) {}

}  // namespace Zonko
