#include "progression/AchievementManager.h"

namespace Tavrix::Game {

// The authored achievement list and its unlock step come with the achievements themselves; with no
// achievement defined, no streak unlocks anything.
void AchievementManager::OnStreakChangedRegular(int) {}
void AchievementManager::OnStreakChangedMultiplayer(int) {}
void AchievementManager::OnLoseStreakChangedMultiplayer(int) {}

}  // namespace Tavrix::Game
