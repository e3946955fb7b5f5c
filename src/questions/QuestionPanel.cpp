/*
 * Resets or hides the panels that are direct children of this object.
 */
#include "questions/QuestionPanel.h"

#include "gameflow/GameManager.h"
#include "questions/UI_Base.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::GameStatus;

void QuestionPanel::ResetAllPanels() {
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (auto* panel = gameObject().GetChild(i)->GetComponent<UI_Base>()) panel->Reset();
}

void QuestionPanel::OnDisable() {
    auto* session = GameManager::Existing();
    // Without a GameManager there is no pause to respect, so the children are hidden.
    if (session && session->status() == GameStatus::InBetweenSession) return;
    for (int i = 0; i < gameObject().childCount(); ++i) gameObject().GetChild(i)->SetActive(false);
}
