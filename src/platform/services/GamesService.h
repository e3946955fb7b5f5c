#pragma once
// The games service: the player's sign-in and the leaderboards. Answers arrive later, on the frame
// loop's thread, through the callbacks given; a request may be answered in the same frame or many
// frames on.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class IGamesService {
public:
    virtual ~IGamesService() = default;

    // Configures the client with its default configuration, switches its debug log on or off,
    // initialises it and makes it the game's social platform.
    virtual void Activate(bool debugLog) = 0;
    // Asks the local player to sign in; `done` hears whether it worked.
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Reports `score` to `leaderboard`; `done` hears whether the service took it.
    virtual void ReportScore(int64_t score, std::string_view leaderboard, std::function<void(bool taken)> done) = 0;
    // Opens the service's own screen of `leaderboard`.
    virtual void ShowLeaderboardUI(std::string_view leaderboard) = 0;
    // The user id of the player's own entry in `leaderboard`; empty while the service has none.
    virtual std::string OwnUserId(std::string_view leaderboard) const = 0;
};

}  // namespace Engine
