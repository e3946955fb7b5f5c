#pragma once
// Unlocks achievements when a streak reaches their threshold.

#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game {

class AchievementManager : public Tavrix::Core::Singleton<AchievementManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.AchievementManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<AchievementManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The single-player win streak, the two-player win streak and lose streak changed to `streak`.
    virtual void OnStreakChangedRegular(int streak);
    virtual void OnStreakChangedMultiplayer(int streak);
    virtual void OnLoseStreakChangedMultiplayer(int streak);
};

}  // namespace Tavrix::Game
