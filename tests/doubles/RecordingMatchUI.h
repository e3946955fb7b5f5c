#pragma once
// The screens as the two-player flow sees them: every popup, screen, result and card the flow asks for
// is noted as a short line, and the popup's buttons can be pressed by the test. Navigation moves the
// current screen without screen objects.

#include <functional>
#include <string>
#include <vector>

#include "doubles/Recorders.h"
#include "foundation/EnumUtil.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"

namespace TestDoubles {

class RecordingMatchUI final : public Tavrix::Game::UIManager {
public:
    CallLog* log = nullptr;
    void ShowPopUp(const std::string& text, const std::vector<std::string>&, Tavrix::Game::TypeOfPopUpButtons,
                   Tavrix::Game::TypeOfPopUp, float, std::function<void()> onYes, std::function<void()> onNo,
                   const std::string& heading) override {
        log->Note("popup " + heading + " | " + text);
        popupYes = std::move(onYes);
        popupNo = std::move(onNo);
    }
    void HidePopUp() override { log->Note("popup hidden"); }
    void OpponentAvatarNMainScoreReceived(const std::string& profile) override {
        log->Note("card " + profile);
        UIManager::OpponentAvatarNMainScoreReceived(profile);
    }
    void RematchButtonSetting(bool isAllow) override { log->Note(isAllow ? "rematch on" : "rematch off"); }
    void MultiplayerWin(int32_t reward) override { log->Note("win +" + std::to_string(reward)); }
    void MultiplayerLose() override { log->Note("lose"); }
    void MultiplayerDraw() override { log->Note("draw"); }
    // Presses the last popup's yes/OK or no button.
    void PressYes() {
        if (auto press = std::exchange(popupYes, {})) press();
    }
    void PressNo() {
        if (auto press = std::exchange(popupNo, {})) press();
    }
    std::function<void()> popupYes, popupNo;
};

class RecordingMatchScreens final : public Tavrix::Game::ScreenManager {
public:
    CallLog* log = nullptr;
    void SetANewScreen(Tavrix::Game::ScreensEnum screen) override {
        if (screen == currentScreen) return;
        previousScreen = currentScreen;
        currentScreen = screen;
        log->Note("screen " + Tavrix::Core::Extension::EnumUtil::ToString(screen));
    }
};

}  // namespace TestDoubles
