// The popup and the screen-layer steps the button dispatch calls.

#include "foundation/Log.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game {

namespace {

std::vector<std::string> DefaultLabels(TypeOfPopUpButtons kind) {
    switch (kind) {
        case TypeOfPopUpButtons::YesNo: return {"Yes", "No"};
        case TypeOfPopUpButtons::Ok: return {"Ok"};
        case TypeOfPopUpButtons::NoButton: break;
    }
    return {};
}

// One text relabels yes/ok, two relabel yes/ok and no; any other count keeps the labels.
std::vector<std::string> Labels(TypeOfPopUpButtons kind, const std::vector<std::string>& texts) {
    std::vector<std::string> labels = DefaultLabels(kind);
    if (labels.empty() || texts.empty() || texts.size() > 2) return labels;
    labels[0] = texts[0];
    if (texts.size() == 2 && labels.size() == 2) labels[1] = texts[1];
    return labels;
}

void Click() {
    if (auto* sound = SoundController::Existing()) sound->PlaySound(sound->buttonclick.get());
}

}  // namespace

void UIManager::ShowPopUp(const std::string& popupText, const std::vector<std::string>& ButtonTexts,
                          TypeOfPopUpButtons PopUpButtonType, TypeOfPopUp PopUpType, float Time,
                          std::function<void()> OnYesPressed, std::function<void()> OnNoPressed,
                          const std::string& Heading) {
    Engine::Tweens::Kill("UIManager.PopUpHide");
    _popUp = {true,
              Heading,
              popupText,
              PopUpButtonType,
              Labels(PopUpButtonType, ButtonTexts),
              std::move(OnYesPressed),
              std::move(OnNoPressed)};
    if (PopUpType == TypeOfPopUp::Timed)
        Engine::Tweens::DelayedCall(Time, [this] { HidePopUp(); }, true).SetTarget(gameObject()).SetId("UIManager.PopUpHide");
}

void UIManager::HidePopUp() {
    Engine::Tweens::Kill("UIManager.PopUpHide");
    _popUp.shown = false;
}

void UIManager::YesPressed() {
    HidePopUp();
    Click();
    if (auto callback = _popUp.onYesPressed) callback();
}

void UIManager::NoPressed() {
    HidePopUp();
    Click();
    if (auto callback = _popUp.onNoPressed) callback();
}

// The fail screens, the level-clear sequence, the achievement popup and the two-player screens are laid
// out by their own screens; until one is built there is nothing on screen for these steps to change.
void UIManager::DontRediculeWithLife() {}
void UIManager::DontRediculeMe() {}
void UIManager::ResetupFailScreeenSkipButton() {}
void UIManager::LevelClearClaim() {}
void UIManager::LevelClearClaim2x() {}
void UIManager::ShowMokyeLevelAnimation() {}
void UIManager::ShowAchivementClaimedInfo(bool) {}
void UIManager::HideAchievementPopup() {}
void UIManager::ShowSingleplayerAchievements() {}
void UIManager::ShowMultiplayerAchievements() {}
void UIManager::SetMultiplayerUI(Multiplayer::MultiplayerMode) {}

void UIManager::HideQuestionFailed() {
    if (auto* screens = ScreenManager::Existing())
        if (auto* screen = screens->GetScreenByType(ScreensEnum::QuestionFailed)) screen->SetActive(false);
}

void UIManager::ShowQuestionFailed() {
    auto* screens = ScreenManager::Existing();
    if (!screens) return;
    screens->currentScreen = ScreensEnum::QuestionFailed;
    if (auto* screen = screens->GetScreenByType(ScreensEnum::QuestionFailed)) screen->SetActive(true);
}

}  // namespace Tavrix::Game
