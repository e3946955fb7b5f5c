#pragma once
// Posts the high score to the games service's leaderboard and opens its screen. Every request first
// makes sure the player is signed in; a request made while signed out waits in authenticationCallFor
// and runs when a sign-in succeeds (sign-in is tried again whenever anything checks it).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"

namespace Engine {
class IGamesService;
}

namespace Tavrix::Game {

// The action to run once the player is signed in.
enum class AuthenticateFrom : int32_t { None = 0, SubmitScore = 1, SubmitBananas = 2, ShowLeaderboard = 3 };

class LeaderboardManager : public Tavrix::Core::Singleton<LeaderboardManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.LeaderboardManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<LeaderboardManager>(Tavrix::Core::PersistentSingleton(true, true));

    AuthenticateFrom authenticationCallFor = AuthenticateFrom::None;  // stays set after it has run
    int64_t score = 0;        // the score to post
    int64_t bananaOwned = 0;  // read by nothing
    // The leaderboards' identifiers at the games service; only the first is used.
    std::string highSocoreIDAndroid = "zonko.highscore";
    std::string highSocoreIDiOS = "zonko.highscore";
    std::string bananaIDiOS = "zonko.bananas";
    std::string bananaIDAndroid = "zonko.bananas";

    // Posts `score` once the player is signed in.
    virtual void SubmitScore(int32_t score);
    // Opens the leaderboard once the player is signed in.
    virtual void ShowLeaderboard();
    // Makes sure the player is signed in, then runs the pending action.
    virtual void CheckIfAuthenticated();
    // Asks the player to sign in; on success keeps the player's id as the leaderboard nickname and
    // checks again (which runs the pending action). A failure changes nothing.
    void Authenticate();
    // Runs the pending action.
    void Authenticated();
    void LeaderboardShow();
    void ScoreSubmit();
    // The player's user id in the high-score leaderboard, as the service knows it.
    std::string GetPlayerName() const;
    // Whether a games service is there to show the leaderboard; without one the scores button is shown
    // disabled rather than doing nothing.
    virtual bool CanShowLeaderboard() const;

    // The player record's leaderboard nickname.
    std::string leaderboardNickname() const;
    void leaderboardNickname(const std::string& value);

protected:
    // Before the first frame: the service is activated with its debug log on, and the player is asked to sign in.
    void Start() override;

private:
    static Engine::IGamesService* Service();
};

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::AuthenticateFrom> {
    using E = Tavrix::Game::AuthenticateFrom;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::SubmitScore, "SubmitScore"}, {E::SubmitBananas, "SubmitBananas"},
        {E::ShowLeaderboard, "ShowLeaderboard"},
    });
};
