// What the session flow asks of the gameplay screen: the question header and timer laid out for the game
// mode, the answered panel, and the flying "+N" label.

#include <string>

#include "gameflow/GameManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/UIManager.h"
#include "questions/CatalogueRules.h"
#include "questions/UI_Base.h"
#include "questions/UI_Timer.h"

namespace Tavrix::Game {

namespace {

constexpr Engine::Vector2 kSinglePlayerQuestionPos{-73, -35};
constexpr Engine::Vector2 kMultiplayerQuestionPos{0, -85};
constexpr float kQuestionUnderTimerY = -85;
constexpr Engine::Vector2 kSinglePlayerTimerPos{0, 0};
constexpr Engine::Vector2 kMultiplayerTimerPos{73, 0};
constexpr float kCanvasUnitsPerWorldUnit = 144;

bool IsSinglePlayer() {
    auto* data = GameDataManager::Existing();
    return !data || !data->data || data->currentGameMode() == GameMode::SinglePlayer;
}

}  // namespace

int32_t UIManager::HeaderQuestionNumber(const GameManager& session) {
    auto* data = GameDataManager::Existing();
    if (session.isTestingMode && data && data->data) return data->currentTestQuestion() + 1;
    return session.currentQuestionIndex + 1;
}

void UIManager::ShowGameplay(bool isReset) {
    HideVerdict();
    // A new question: nothing on it has been tapped yet, whatever the last one left behind.
    lastClickedButton.Reset();
    if (auto* panel = _currentQuestionPanel.get(); panel && isReset) panel->Reset();
    ShowHideElementsOfGameplayAccordingToMode();
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (!question) return;
    if (auto* number = _questionNo.get()) number->text = "Q-" + std::to_string(HeaderQuestionNumber(*session));
    if (auto* label = questionText.get()) label->text = question->Question;
    if (isSecondaryQuestionShown) ShowSecondaryQuestion();
    auto* timer = _uiTimer.get();
    // A generated sub-question counts no time (its limit is 0): no clock rather than one running below 0.
    const bool timed = question->HasTimerValue && RoundedSeconds(question->TimeForQuestion) >= 1;
    if (timer) timer->gameObject().SetActive(timed);
    if (timed) {
        if (timer) {
            timer->SetTimer(RoundedSeconds(question->TimeForQuestion));
            timer->SetTime(RoundedSeconds(question->TimeForQuestion));
        }
        questPos.y = kQuestionUnderTimerY;
    } else if (IsSinglePlayer()) {
        questPos = kSinglePlayerQuestionPos;
    }
    if (auto* label = questionText.get()) label->rectTransform().anchoredPosition = questPos;
}

void UIManager::ShowHideElementsOfGameplayAccordingToMode() {
    const bool single = IsSinglePlayer();
    ShowHide(single ? _multiPlayerElements : _singlePlayerElements, ShowHideAction::Hide);
    ShowHide(single ? _singlePlayerElements : _multiPlayerElements, ShowHideAction::Show);
    questPos = single ? kSinglePlayerQuestionPos : kMultiplayerQuestionPos;
    if (auto* timer = _uiTimer.get()) timer->rectTransform().anchoredPosition = single ? kSinglePlayerTimerPos : kMultiplayerTimerPos;
    if (auto* label = questionText.get()) label->rectTransform().anchoredPosition = questPos;
}

void UIManager::QuestionAnswered() {
    if (auto* panel = _currentQuestionPanel.get()) panel->QuestionAnswered();
}

// The start is a canvas point (the callers start at a marker on the HUD); the move is in the phone
// camera's units, ten to the screen's height, so the callers' "one unit up" is a short hop.
void UIManager::LifeCountUpdateFly(const std::string& dispalyText, Engine::Vector3 startPoistion, Engine::Vector3 movment,
                                   float time) {
    auto* label = _lifeDecreaseImage.get();
    if (!label) return;
    const Engine::Vector2 start{startPoistion.x, startPoistion.y};
    const Engine::Vector2 end = start + Engine::Vector2{movment.x, movment.y} * kCanvasUnitsPerWorldUnit;
    label->rectTransform().position(start);
    if (auto* count = _lifeAddRemoveCount.get()) {
        count->color = _levelClearFontColor;
        count->text = dispalyText;
    }
    label->SetActive(true);
    Engine::Tweens::Kill(*label);
    Engine::DOMove(label->rectTransform(), end, time)
        .SetUpdate(true)
        .SetTarget(*label)
        .OnComplete([self = Engine::Ref<UIManager>(this)] {
            if (self) self->LifeCountUpdateFlyComplete();
        });
}

void UIManager::LifeCountUpdateFlyComplete() {
    if (auto* label = _lifeDecreaseImage.get()) label->SetActive(false);
}

}  // namespace Tavrix::Game
