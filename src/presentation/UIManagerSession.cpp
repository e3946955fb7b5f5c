// What the session flow asks of the gameplay screen: the question header and timer, the answered
// panel, the get-more-lives buttons and the flying label.

#include <string>

#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "questions/UI_Base.h"
#include "questions/CatalogueRules.h"
#include "questions/UI_Timer.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

// The number the header shows: the position in the test list in test mode, else in the player's list.
int32_t QuestionNumber(const GameManager& session) {
    auto* data = GameDataManager::Existing();
    if (session.isTestingMode && data && data->data) return data->currentTestQuestion() + 1;
    return session.currentQuestionIndex + 1;
}

}  // namespace

void UIManager::ShowGameplay(bool isReset) {
    if (auto* panel = _currentQuestionPanel.get(); panel && isReset) panel->Reset();
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (!question) return;
    if (auto* number = _questionNo.get()) number->text = "Q-" + std::to_string(QuestionNumber(*session));
    if (auto* label = questionText.get()) label->text = question->Question;
    if (isSecondaryQuestionShown) ShowSecondaryQuestion();
    auto* timer = _uiTimer.get();
    if (!timer) return;
    timer->gameObject().SetActive(question->HasTimerValue);
    if (question->HasTimerValue) {
        timer->SetTimer(RoundedSeconds(question->TimeForQuestion));
        timer->SetTime(RoundedSeconds(question->TimeForQuestion));
    }
}

void UIManager::QuestionAnswered() {
    if (auto* panel = _currentQuestionPanel.get()) panel->QuestionAnswered();
}

void UIManager::ShowingAnswerResult() {
    if (auto* timer = _uiTimer.get()) timer->gameObject().SetActive(false);
}





void UIManager::SetGetMoreLiveButtons(LowOnLifeFor) {}
void UIManager::LifeCountUpdateFly(const std::string&, Engine::Vector3, Engine::Vector3, float) {}



}  // namespace Tavrix::Game
