#pragma once
// Posts the high score to the games service's leaderboard and opens its screen.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game {

// The action to run once the player is signed in.
enum class AuthenticateFrom : int32_t { None = 0, SubmitScore = 1, SubmitBananas = 2, ShowLeaderboard = 3 };

class LeaderboardManager : public Tavrix::Core::Singleton<LeaderboardManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.LeaderboardManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<LeaderboardManager>(Tavrix::Core::PersistentSingleton(true, true));

    AuthenticateFrom authenticationCallFor = AuthenticateFrom::None;
    int64_t score = 0;

    // Makes sure the player is signed in, then runs the pending action.
    virtual void CheckIfAuthenticated();
    // Opens the leaderboard once the player is signed in.
    virtual void ShowLeaderboard();
    // Whether a games service is connected that can show the leaderboard; until one is, the scores
    // button is shown disabled rather than doing nothing.
    virtual bool CanShowLeaderboard() const { return false; }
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
