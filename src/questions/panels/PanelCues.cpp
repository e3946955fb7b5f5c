/*
 * Gives timed panels their cues: sounds, the record on screen, balloons that appear at set
 * seconds, and the ending of clock and tap subscriptions. A subscription id belongs to the panel
 * and is passed by reference, with 0 meaning not listening.
 */
#include "questions/panels/PanelCues.h"

#include <algorithm>

#include "playerdata/GameDataManager.h"

namespace PanelCues {

using Tavrix::Game::GameManager;

void Play(Cue cue) {
    if (auto* sounds = Tavrix::Game::SoundController::Existing()) sounds->PlaySound((sounds->*cue).get());
}

BaseQuestion* QuestionOnScreen() {
    auto* session = GameManager::Existing();
    return session ? session->GetCurrentQuestion(false) : nullptr;
}

bool InTwoPlayerMatch() {
    auto* record = Tavrix::Game::GameDataManager::Existing();
    return record && record->data && record->currentGameMode() != Tavrix::Game::GameMode::SinglePlayer;
}

void ShowBalloonsDue(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, const QuestionUIInfo& info,
                     int32_t second, bool soundFirst) {
    // The shortest list sets the bound: 5 buttons, 4 seconds and 3 options leave 3 balloons to
    // consider.
    const size_t count = std::min({buttons.size(), info.QuestionData_Int.size(), info.ButtonAnswer.size()});
    for (size_t i = 0; i < count; ++i) {
        AnswerButtonHolder* balloon = buttons[i].get();
        // The match is exact, so a balloon whose second was missed is not caught up on a later
        // tick.
        if (!balloon || info.QuestionData_Int[i] != second) continue;
        // Shown before it takes its option, because a button waking for the first time empties
        // itself.
        balloon->gameObject().SetActive(true);
        if (soundFirst) Play(&Tavrix::Game::SoundController::apper);
        balloon->SetAnswerButtonProperties(info.ButtonAnswer[i]);
        if (!soundFirst) Play(&Tavrix::Game::SoundController::apper);
    }
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* target = object.get()) target->SetActive(shown);
}

void HideAll(std::span<const Engine::Ref<AnswerButtonHolder>> buttons) {
    for (const auto& button : buttons)
        if (button) button->gameObject().SetActive(false);
}

void StopClock(Engine::SubscriptionId& id) {
    if (auto* session = GameManager::Existing()) session->timeTicker.Unsubscribe(id);
    // Cleared even without a session: ListenToClock does nothing while the id is non-zero, so a
    // leftover value would block the next subscription.
    id = 0;
}

void StopTaps(Engine::SubscriptionId& id) {
    if (auto* session = GameManager::Existing()) session->Clicked.Unsubscribe(id);
    id = 0;
}

}  // namespace PanelCues
