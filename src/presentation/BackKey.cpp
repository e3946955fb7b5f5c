#include "presentation/BackKey.h"

#include "gameflow/ButtonScript.h"
#include "platform/World.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ExplanationCard.h"
#include "presentation/scene/LeaderboardOverlay.h"

namespace Tavrix::Game {

std::optional<ButtonID> BackKeyNavigation::ButtonFor(ScreensEnum screen) {
    switch (screen) {
        case ScreensEnum::Settings: return ButtonID::SettingsBack;
        case ScreensEnum::Store: return ButtonID::StoreBack;
        case ScreensEnum::MultiplayerMode: return ButtonID::BackFromMultiplayer;
        case ScreensEnum::MultiplayerGamePanel: return ButtonID::BackWithinMultiplayer;
        case ScreensEnum::Achievements: return ButtonID::AchevementBack;
        // A phone's back key during a question pauses it, and on the pause menu goes back to it.
        case ScreensEnum::GamePlay: return ButtonID::Pause;
        case ScreensEnum::Pause: return ButtonID::ResumeFromPause;
        default: return std::nullopt;
    }
}

void BackKeyNavigation::BackKeyPressed() {
    // The leaderboard lies over every screen: the key closes it and does nothing else.
    if (auto* board = world().FindObjectOfType<Scene::LeaderboardOverlay>(); board && board->open()) {
        board->Close();
        return;
    }
    // The explanation card stands between two questions: the key moves on, as a tap on it does.
    if (auto* ui = UIManager::Existing(); ui && ui->IsExplanationShown()) {
        ui->_explanationCard->GoOn();
        return;
    }
    auto* screens = ScreenManager::Existing();
    if (!screens) return;
    if (screens->currentScreen == ScreensEnum::MainMenu) {
        if (auto* ui = UIManager::Existing())
            ui->ShowPopUp("Are you sure you want to quit the game?", {}, TypeOfPopUpButtons::YesNo,
                          TypeOfPopUp::Buttoned, 0, [world = &world()] { world->Quit(); }, {}, "");
        return;
    }
    const auto button = ButtonFor(screens->currentScreen);
    if (!button) return;
    if (auto* dispatch = ButtonScript::Existing()) dispatch->OnButtonClick(*button);
}

void BackKeyNavigation::Update() {
    if (world().input().backPressed()) BackKeyPressed();
}

void BackKeyQuit::Update() {
    if (world().input().backPressed()) world().Quit();
}

}  // namespace Tavrix::Game
