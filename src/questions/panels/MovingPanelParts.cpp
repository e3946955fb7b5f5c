/*
 * Shared pieces for moving panels: pause and resume subscriptions held as a pair, sound and header
 * cues, and the placing and trimming of answer buttons. Apart from PauseListener's two ids nothing
 * here keeps state; the session, sound controller and UI manager are looked up at each call. The
 * result of ButtonsInUse fits HideUnused as `first`, so used and hidden buttons meet without a
 * gap.
 */
#include "questions/panels/MovingPanelParts.h"

#include <algorithm>
#include <utility>

#include "gameflow/GameManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"

namespace MovingPanels {

using Tavrix::Game::GameManager;

void PauseListener::Attach(std::function<void()> onPause, std::function<void()> onResume) {
    // Attaching again would otherwise overwrite the two ids and leave the earlier callbacks
    // subscribed with no means of removing them.
    Detach();
    auto* session = GameManager::Existing();
    if (!session) return;
    _pause = session->PauseAction.Subscribe(std::move(onPause));
    _resume = session->ResumeAction.Subscribe(std::move(onResume));
}

void PauseListener::Detach() {
    if (auto* session = GameManager::Existing()) {
        session->PauseAction.Unsubscribe(_pause);
        session->ResumeAction.Unsubscribe(_resume);
    }
    _pause = _resume = 0;
}

void PlayEat() {
    if (auto* sounds = Tavrix::Game::SoundController::Existing()) sounds->PlaySound(sounds->eat.get());
}

void PlayApper() {
    if (auto* sounds = Tavrix::Game::SoundController::Existing()) sounds->PlaySound(sounds->apper.get());
}

void AskSecondaryQuestion() {
    if (auto* ui = Tavrix::Game::UIManager::Existing()) ui->ShowSecondaryQuestion();
}

GameManager* Session() { return GameManager::Existing(); }

bool InSession() {
    auto* session = GameManager::Existing();
    return session && session->status() == Tavrix::Game::GameStatus::InSession;
}

float RowX(float width, int32_t count, int32_t i) {
    // The row's margins together are 600 units in every 1500.
    const float margin = width * 600 / 1500;
    // Returning here also keeps a count of 1 from dividing by zero below. For width 1000 and three
    // items the margin is 400, giving 200, 500 and 800.
    if (count < 2) return width / 2;
    return (width - margin) * static_cast<float>(i) / static_cast<float>(count - 1) + margin / 2;
}

size_t ButtonsInUse(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, size_t options) {
    return std::min(buttons.size(), options);
}

void HideUnused(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, size_t first) {
    for (size_t i = first; i < buttons.size(); ++i) {
        AnswerButtonHolder* button = buttons[i].get();
        if (!button) continue;
        button->ResetAllData();
        button->gameObject().SetActive(false);
    }
}

void ShowPictureOnFigure(AnswerButtonHolder& button) {
    // The child count is checked before GetChild(0). The button must already have its description,
    // since its current sprite is what gets copied.
    if (!button.image() || button.gameObject().childCount() == 0) return;
    if (auto* figure = button.gameObject().GetChild(0)->GetComponent<Engine::Image>()) figure->sprite = button.image()->sprite;
}

}  // namespace MovingPanels
