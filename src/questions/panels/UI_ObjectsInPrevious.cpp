/*
 * Shows pictures first and swaps them for answer buttons once a clock second has passed. SetUI
 * fixes that second and subscribes TimerTick, which makes the swap. hasQuestionStarted is true
 * only while the pictures wait for it, so it both limits the swap to one and tells OnEnable
 * whether the clock is still needed.
 */
#include "questions/panels/UI_ObjectsInPrevious.h"

#include <cmath>

#include "gameflow/GameManager.h"
#include "presentation/UIManager.h"
#include "questions/panels/PanelCues.h"
#include "questions/GetCorrectSpriteByID.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::UIManager;
using Tavrix::Game::Utility::GetCorrectSpriteByID;

using PanelCues::Show;

void UI_ObjectsInPrevious::SetUI(const QuestionUIInfo& input) {
    // Returns before the base part too: a repeated call must not hide the answers or restart the
    // schedule.
    if (isUISet) return;
    Show(AnswerParent, false);
    UI_Base::SetUI(input);
    info = input;
    PanelCues::ListenToClock(*this, &UI_ObjectsInPrevious::TimerTick, _tickSubscription);
    auto* session = GameManager::Existing();
    hasQuestionStarted = true;
    displayTime = info.QuestionData_Float.empty() ? 0 : info.QuestionData_Float[0];
    // Set up at second 12 with a displayTime of 3.8, this gives 15, and the answers come at tick
    // 16.
    showAfterSeconds = (session ? session->timerInt : 0) + static_cast<int32_t>(std::trunc(displayTime));
    const BaseQuestion* question = CurrentQuestion();
    auto* catalogue = GetCorrectSpriteByID::Existing();
    for (size_t i = 0; i < QuestionImages.size(); ++i) {
        Engine::Image* picture = QuestionImages[i].get();
        if (!picture) continue;
        // A picture slot beyond the question's list is hidden, so a shorter list leaves no old
        // picture on screen.
        const bool given = question && i < question->QuestionSprite.size();
        picture->gameObject().SetActive(given);
        if (given && catalogue) picture->sprite = catalogue->GetSpriteFromID(question->QuestionSprite[i].Sprite);
    }
    Show(QimageParent, true);
    isUISet = true;
}

void UI_ObjectsInPrevious::Reset() {
    if (isUISet) {
        Show(AnswerParent, false);
        Show(QimageParent, true);
        showAfterSeconds = 40;
        isUISet = false;
        hasQuestionStarted = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_ObjectsInPrevious::TimerTick(int32_t timer) {
    if (!(showAfterSeconds < timer) || !hasQuestionStarted) return;
    hasQuestionStarted = false;
    Show(QimageParent, false);
    if (auto* ui = UIManager::Existing()) ui->ShowSecondaryQuestion();
    Show(AnswerParent, true);
    // The buttons are filled only now, from the copy of the input that SetUI kept.
    InstallButtons(mButtonHolder, info, false);
}

void UI_ObjectsInPrevious::OnEnable() {
    UI_Base::OnEnable();
    // Hidden behind the pause screen it let go of the clock; pictures still showing take it again.
    if (isUISet && hasQuestionStarted) PanelCues::ListenToClock(*this, &UI_ObjectsInPrevious::TimerTick, _tickSubscription);
}

void UI_ObjectsInPrevious::OnDisable() {
    PanelCues::StopClock(_tickSubscription);
    // The base steps as well: they drop the subscriptions the base took when the panel was shown.
    UI_Base::OnDisable();
}
