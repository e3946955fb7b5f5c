#pragma once
// The games service: the player's sign-in and the leaderboards. Answers arrive later, on the frame
// loop's thread, through the callbacks given; a request may be answered in the same frame or many
// frames on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One line of a leaderboard: ranks count from 1, equal scores share one.
struct LeaderboardRow {
    int64_t rank = 0;
    std::string nickname;
    int64_t score = 0;
    bool isOwn = false;  // the signed-in player's own line

    bool operator==(const LeaderboardRow&) const = default;
};

// The service's leaderboard screen while it is open.
struct LeaderboardShowing {
    enum class State { Loading, Ready, Unreachable };
    std::string leaderboard;
    State state = State::Loading;
    std::vector<LeaderboardRow> top;     // the best, highest first
    std::optional<LeaderboardRow> own;   // the player's own line, in the top or below it; none before a first score
};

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
    // Opens the service's own screen of `leaderboard` (see showing()).
    virtual void ShowLeaderboardUI(std::string_view leaderboard) = 0;
    // The leaderboard screen while it is open; the game draws it above everything else.
    virtual std::optional<LeaderboardShowing> showing() const = 0;
    // The player closed the screen.
    virtual void CloseShowing() = 0;
    // The user id of the player's own entry in `leaderboard`; empty while the service has none.
    virtual std::string OwnUserId(std::string_view leaderboard) const = 0;
    // Hands on the answers that arrived since the last call; the frame loop calls it every frame.
    virtual void Service() {}
    // Whether a request is still on its way to the service (a headless script waits for the answers).
    virtual bool busy() const { return false; }
};

}  // namespace Engine
