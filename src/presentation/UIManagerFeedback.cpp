// Answer feedback and the fail views: the tapped answer's picture step, the balloon burst, the input
// block, the motivational messages, the fail screen with its mocking line, the ridicule warning and the
// failed certificate.

#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/ZUvur.h"
#include "questions/AnswerButtonHolder.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"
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

void UIManager::AnswerButtonClicked() {
    if (auto* button = lastClickedButton.get()) button->ChangeButtonImageToClickedImage();
}

void UIManager::CheckForEffectsOnButtonClick() {
    auto* button = lastClickedButton.get();
    if (!button) return;
    const AnswerID id = button->ID();
    if (id != AnswerID::Balloon_Blue && id != AnswerID::Balloon_Green && id != AnswerID::Balloon_Yellow &&
        id != AnswerID::Balloon_Red)
        return;
    button->gameObject().SetActive(false);
    lastClickedButton.Reset();
}

// The burst animation needs the gameplay screen's burst image; until one is bound there is nothing to play.
void UIManager::BurstBallonEffect(std::string_view, Engine::RectTransform&) {}
void UIManager::DisableInputForTime(float) {}
void UIManager::ShowMotivationalMessage() {}
void UIManager::BlankMotivationalMessage() {}
void UIManager::AnsweredWrong() {
    HideQuestionPanel();
    CheckForEffectsOnButtonClick();
    ShowQuestionFailed();
}

void UIManager::ShowWarning() {
    HideQuestionPanel();
    moveWithLifeOrVideo = CheckVideoLifeBased2xSkipReward(_dontRediculeBtn.get(), _dontRediculeBtnImage.get(),
                                                          Utility::Ad::RewardAdType::RewardDontRediculeMe);
    GoTo(ScreensEnum::RidiculeWarning);
}

void UIManager::ShowFailedCertificate() {
    auto* data = GameDataManager::Existing();
    if (data) data->isFailedCertificateShownInLevel(true);
    HideQuestionPanel();
    GoTo(ScreensEnum::FailedCertificate);
    if (auto* analytics = Analytic::UAnalytics::Existing(); analytics && data) analytics->LevelFail(data->currentLevel());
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
