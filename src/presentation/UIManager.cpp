#include "presentation/UIManager.h"

#include <algorithm>
#include <string>

#include "foundation/EnumUtil.h"
#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/CatalogueRules.h"
#include "questions/QuestionPanel.h"
#include "questions/QuestionUIInfo.h"
#include "questions/UI_Base.h"
#include "questions/UI_Timer.h"

namespace Tavrix::Game {

// The menus and labels that mirror these values are laid out by the screens; until a screen binds a
// label there is nothing to redraw.
void UIManager::ResetDataChanged(bool) {}
void UIManager::GameModeChanged() {}
void UIManager::RemainingLevelsChanged() {}
void UIManager::OverallAttemptsChanged() {}
void UIManager::LivesChanged() {
    auto* data = GameDataManager::Existing();
    if (!data || !data->data) return;
    for (const auto& label : _liveText)
        if (label) label->text = std::to_string(data->totalLives());
}

void UIManager::ScoreChanged() {
    auto* data = GameDataManager::Existing();
    if (!data || !data->data) return;
    for (const auto& label : _scoreTexts)
        if (label) label->text = "Score: " + std::to_string(data->score());
}
void UIManager::MusicStateChanged() {}
void UIManager::SFXStateChanged() {}
void UIManager::TestModetateChanged() {}
void UIManager::LocalPushStateChanged() {}
void UIManager::SetPlayerID() {}





// ---- Question header and panels ---------------------------------------------------------------------

UIPanelHolder UIPanelHolder::For(QPattern pattern, Engine::Ref<UI_Base> panel) {
    return {Tavrix::Core::Extension::EnumUtil::ToString(pattern), pattern, std::move(panel)};
}

void UIManager::SetUI(QPattern pattern, const QuestionUIInfo& info) {
    HideAllQuestionPanels();
    _currentQuestionPanel.Reset();
    const auto entry = std::find_if(QuestionUIPanels.begin(), QuestionUIPanels.end(),
                                    [pattern](const UIPanelHolder& holder) { return holder.Pattern == pattern; });
    if (entry == QuestionUIPanels.end()) return;
    UI_Base* panel = entry->Panel.get();
    if (!panel) return;
    _currentQuestionPanel = panel;
    panel->gameObject().SetActive(true);
    panel->SetUI(info);
}

void UIManager::HideQuestionPanel() {
    if (auto* panel = _currentQuestionPanel.get()) panel->gameObject().SetActive(false);
}

void UIManager::HideAllQuestionPanels() {
    for (const UIPanelHolder& holder : QuestionUIPanels)
        if (auto* panel = holder.Panel.get()) panel->gameObject().SetActive(false);
}

void UIManager::OnGameOutOfSession() {
    auto* container = _questionPanel.get();
    if (!container) return;
    container->ResetAllPanels();
    container->gameObject().SetActive(false);
}

void UIManager::ShowSecondaryQuestion(std::string_view /*unused*/) {
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (!question || question->SecondaryQuestion.empty()) return;
    isSecondaryQuestionShown = true;
    if (auto* label = questionText.get()) label->text = question->SecondaryQuestion.front();
}

void UIManager::SetTimerText(int32_t time) {
    auto* timer = _uiTimer.get();
    auto* session = GameManager::Existing();
    if (!timer || !session) return;
    const BaseQuestion* question = session->GetCurrentQuestion(false);
    const bool countsUp = question && question->Pattern == QPattern::XYZSeconds;
    timer->SetTime(countsUp ? time : session->questionTimer - time);
}

void UIManager::ResetTimer() {
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (question && question->Pattern != QPattern::XYZSeconds)
        SetTimerText(-RoundedSeconds(question->TimeForQuestion));
    else
        SetTimerText(0);
}

void UIManager::OnValidate() {
    for (UIPanelHolder& holder : QuestionUIPanels)
        holder.PatternString = Tavrix::Core::Extension::EnumUtil::ToString(holder.Pattern);
}

}  // namespace Tavrix::Game
