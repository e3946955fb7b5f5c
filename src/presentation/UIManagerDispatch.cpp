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

void UIManager::DontRediculeWithLife() {
    if (auto* session = GameManager::Existing()) session->AddDeductCurrency(Currency::Life, AddDeductAction::Deduct, 1);
    Engine::Ref<UIManager> self(this);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsAndCall(0.75f, [self] {
        if (self) self->DontRediculeMe();
    });
}

void UIManager::DontRediculeMe() {
    auto* screens = ScreenManager::Existing();
    if (screens) {
        screens->EnableTransitionEffect();
        screens->HideAllScreens();
    }
    if (auto* data = GameDataManager::Existing(); data && data->data) {
        data->questionAttempt(0);
        data->numberOfAttemptsInThisLevel(0);
    }
    if (auto* session = GameManager::Existing()) {
        session->ResumeAfterFailOrRidicule();
        session->personalTimeScale = 1;
    }
}

void UIManager::ResetupFailScreeenSkipButton() {
    moveWithLifeOrVideo = CheckVideoLifeBased2xSkipReward(_failQueScreenSkipBtn.get(), _failQueScreenSkipImage.get(),
                                                          Utility::Ad::RewardAdType::RewardSkipQuestion);
}

// The level-clear sequence, the achievement popup and the two-player screens are laid
// out by their own screens; until one is built there is nothing on screen for these steps to change.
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
    screens->HideAllScreens();
    screens->currentScreen = ScreensEnum::QuestionFailed;
    moveWithLifeOrVideo = CheckVideoLifeBased2xSkipReward(_failQueScreenSkipBtn.get(), _failQueScreenSkipImage.get(),
                                                          Utility::Ad::RewardAdType::RewardSkipQuestion);
    if (auto* line = _funnyLineText.get(); line && !_funnyLines.empty())
        line->text = _funnyLines[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_funnyLines.size())))];
    if (auto* screen = screens->GetScreenByType(ScreensEnum::QuestionFailed)) screen->SetActive(true);
}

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

std::vector<std::string> UIManager::DefaultFunnyLines() {
    return {
        "I know morons exist everywhere!",
        "I am not surprised you failed",
        "When are you going to pass?",
        "You need a brain pill",
        "You have been fooled!",
        "That was so easy!",
        "Need a coffee?",
        "tricked... eh?",
        "My grandma answered that",
        "Really? You chose that?",
    };
}

}  // namespace Tavrix::Game
