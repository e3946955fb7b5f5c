// What the session flow asks of the screens. The intro panel, the motivational message, the flying
// label and the level-clear animations are drawn by their own screens; here are the decisions the
// session relies on: which fail view opens and that the failed certificate is remembered per level.

#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "questions/UI_Base.h"
#include "questions/UI_Timer.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

void GoTo(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

}  // namespace

void UIManager::ShowIntroScreen(const std::string&, int, bool, bool) {}
void UIManager::HideIntro() {}
void UIManager::ShowGameplay(bool) {}

void UIManager::QuestionAnswered() {
    if (auto* panel = _currentQuestionPanel.get()) panel->QuestionAnswered();
}

void UIManager::ShowingAnswerResult() {
    if (auto* timer = _uiTimer.get()) timer->gameObject().SetActive(false);
}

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
    GoTo(ScreensEnum::RidiculeWarning);
}

void UIManager::ShowFailedCertificate() {
    auto* data = GameDataManager::Existing();
    if (data) data->isFailedCertificateShownInLevel(true);
    HideQuestionPanel();
    GoTo(ScreensEnum::FailedCertificate);
    if (auto* analytics = Analytic::UAnalytics::Existing(); analytics && data) analytics->LevelFail(data->currentLevel());
}

void UIManager::SetGetMoreLiveButtons(LowOnLifeFor) {}
void UIManager::LifeCountUpdateFly(const std::string&, Engine::Vector3, Engine::Vector3, float) {}

void UIManager::LevelCompleted() {
    HideQuestionPanel();
    GoTo(ScreensEnum::LevelCleared);
}

void UIManager::GamePassedParticles() {}

}  // namespace Tavrix::Game
