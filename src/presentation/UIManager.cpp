#include "presentation/UIManager.h"

namespace Tavrix::Game {

// The HUD, menus and labels that mirror these values are laid out by the screens; until a screen binds
// a label there is nothing to redraw.
void UIManager::ResetDataChanged(bool) {}
void UIManager::GameModeChanged() {}
void UIManager::RemainingLevelsChanged() {}
void UIManager::OverallAttemptsChanged() {}
void UIManager::LivesChanged() {}
void UIManager::ScoreChanged() {}
void UIManager::MusicStateChanged() {}
void UIManager::SFXStateChanged() {}
void UIManager::TestModetateChanged() {}
void UIManager::LocalPushStateChanged() {}
void UIManager::SetPlayerID() {}

}  // namespace Tavrix::Game
