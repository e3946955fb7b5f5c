#include "questions/panels/UI_PlayButton.h"

#include "gameflow/GameManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::SoundController;

void UI_PlayButton::SetUI(const QuestionUIInfo& info) { UI_Base::SetUI(info); }

void UI_PlayButton::Reset() { ClearSecondaryQuestionFlag(); }

std::string UI_PlayButton::RightObjectName(QPattern q) {
    switch (q) {
        case QPattern::Hifi: return "HiFi_hand";
        case QPattern::LadyHands: return "RightThumb";
        case QPattern::PlayButton: return "Answer";
        default: return "None";
    }
}

std::string UI_PlayButton::getItemName(QPattern q) {
    if (q == QPattern::Hifi) PanelCues::Play(&SoundController::monkeyTouch);
    return RightObjectName(q);
}

void UI_PlayButton::OnPointerClick(const Engine::PointerEventData& data) {
    auto* session = GameManager::Existing();
    // Nothing is tappable before the panel opens input, nor once the question has its verdict.
    if (!session || !session->canProcessInput || session->isAnswered) return;
    const Engine::GameObject* hit = data.pointerCurrentRaycast.get();
    const std::string name = hit ? hit->name() : std::string();
    const std::string target = getItemName(e_Touch);
    const BaseQuestion* question = CurrentQuestion();
    if (name == target) {
        if (e_Touch == QPattern::KnockTheDoor) PanelCues::Play(&SoundController::knock);
        session->AnsweredCorrectly();
    } else if (!question || question->Pattern != QPattern::Hifi || name == "leftHand") {
        session->AnsweredWrongly(false);
    }
}
