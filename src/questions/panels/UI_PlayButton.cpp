/*
 * Judges a tap by the name of the scene object under the pointer and reports the verdict to the
 * game session. SetUI makes the listed objects trade places; each later tap goes through
 * OnPointerClick, which gets the wanted name from e_Touch, punches the picture hit and then calls
 * the session. The session's flags gate the taps, so the panel keeps no verdict of its own.
 */
#include "questions/panels/UI_PlayButton.h"

#include "foundation/FisherYatesShuffle.h"
#include "gameflow/GameManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::SoundController;

void UI_PlayButton::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    std::vector<Engine::Vector2> places;
    for (const auto& object : shuffled)
        if (object) places.push_back(object->rectTransform().anchoredPosition);
    // A null entry leaves fewer places than objects; then nothing moves, so the loop below can
    // dereference each entry and index both lists alike.
    if (places.size() != shuffled.size()) return;
    Ollek::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle order(static_cast<int32_t>(places.size()));
    order.ShuffleList();
    // The places were copied before the first move: with the order 2, 0, 1, object 0 goes where
    // object 2 stood, whatever moves afterwards.
    for (size_t i = 0; i < shuffled.size(); ++i)
        shuffled[i]->rectTransform().anchoredPosition = places[static_cast<size_t>(order.ShuffledList[i])];
}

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
    Engine::GameObject* hit = data.pointerCurrentRaycast.get();
    const std::string name = hit ? hit->name() : std::string();
    const std::string target = getItemName(e_Touch);
    // With no current question a miss counts as wrong, as it does for the patterns other than
    // Hifi.
    const BaseQuestion* question = CurrentQuestion();
    if (name == target) {
        if (e_Touch == QPattern::KnockTheDoor) PanelCues::Play(&SoundController::knock);
        Acknowledge(hit);
        session->AnsweredCorrectly();
    } else if (!question || question->Pattern != QPattern::Hifi || name == "leftHand") {
        Acknowledge(hit);
        session->AnsweredWrongly(false);
    }
}

void UI_PlayButton::Acknowledge(Engine::GameObject* tapped) {
    // An invisible patch over part of a picture (a hand, a thumb) punches the picture it lies on; the
    // background punches nothing.
    const auto* image = tapped ? tapped->GetComponent<Engine::Image>() : nullptr;
    Engine::GameObject* shown = image && !image->sprite ? tapped->parent() : tapped;
    if (!shown || shown == &gameObject()) return;
    Engine::DOPunchScale(shown->rectTransform(), {kPunch, kPunch, 0}, kPunchSeconds);
}
