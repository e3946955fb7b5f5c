// The question intro, the level-cleared sequence with its claims, and the passed certificate's fireworks.

#include <string>

#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game {

namespace {

void GoTo(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

}  // namespace

void UIManager::ShowIntroScreen(const std::string&, int, bool, bool) {}
void UIManager::HideIntro() {}
void UIManager::LevelCompleted() {
    HideQuestionPanel();
    GoTo(ScreensEnum::LevelCleared);
}

void UIManager::GamePassedParticles() {}
// The level-clear sequence, the achievement popup and the two-player screens are laid
// out by their own screens; until one is built there is nothing on screen for these steps to change.
void UIManager::LevelClearClaim() {}
void UIManager::LevelClearClaim2x() {}
void UIManager::ShowMokyeLevelAnimation() {}

}  // namespace Tavrix::Game
