#include "progression/LeaderboardManager.h"

#include "foundation/Log.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

// Sign-in and submission go to the games service, which the game reaches through its own interface;
// until that service is connected the request stays pending in authenticationCallFor.
void LeaderboardManager::CheckIfAuthenticated() { Log::l("Checking Leaderboard authentication"); }

void LeaderboardManager::ShowLeaderboard() {
    authenticationCallFor = AuthenticateFrom::ShowLeaderboard;
    CheckIfAuthenticated();
}

}  // namespace Tavrix::Game
