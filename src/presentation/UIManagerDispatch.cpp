// The popup and the screen-layer steps the button dispatch calls.

#include "foundation/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playerdata/GameDataManager.h"
#include "platform/tween/TweenSystem.h"
#include "gameflow/GameManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/ZUvur.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "services/AdsZIR.h"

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
    ++_popUpsShown;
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




void UIManager::SetMultiplayerUI(Multiplayer::MultiplayerMode) {}



VideoLifeBaseReward UIManager::CheckVideoLifeBased2xSkipReward(Engine::Button* button, Engine::Image* buttonImage,
                                                              Utility::Ad::RewardAdType adType) {
    if (buttonImage) buttonImage->color = _activeImageColor;
    auto* ads = Utility::Ad::AdsZIR::Existing();
    const bool videoReady = ads && ads->IsAdAvailable(Tavrix::Core::Extension::EnumUtil::ToString(adType));
    auto* data = GameDataManager::Existing();
    const bool hasLife = data && data->data && data->totalLives() > 0;
    if (button) button->interactable = videoReady || hasLife;
    if (videoReady) return VideoLifeBaseReward::Video;
    if (hasLife) return VideoLifeBaseReward::Life;
    if (buttonImage) buttonImage->color = _deactiveImageColor;
    return VideoLifeBaseReward::None;
}


}  // namespace Tavrix::Game
