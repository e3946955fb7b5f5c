// The achievement popup queue and the achievement list's tabs.

#include "presentation/UIManager.h"

namespace Tavrix::Game {

void UIManager::ShowAchivementClaimedInfo(bool) {}
void UIManager::HideAchievementPopup() {}
void UIManager::ShowSingleplayerAchievements() {}
void UIManager::ShowMultiplayerAchievements() {}

}  // namespace Tavrix::Game
