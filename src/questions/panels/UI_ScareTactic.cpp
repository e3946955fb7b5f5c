/*
 * Plays a timed scare as one coroutine and then reports a right answer to the session. SetUI
 * starts RunScare, which takes _stage from Spotting through Scaring to Over, and Clear ends it at
 * Done. Hiding the panel stops the coroutine, so OnEnable starts it afresh and _stage tells it
 * where to go on.
 */
#include "questions/panels/UI_ScareTactic.h"

#include "gameflow/GameManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/UIManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::SoundController;
using Tavrix::Game::UIManager;

using PanelCues::Show;

void UI_ScareTactic::SetUI(const QuestionUIInfo& info) {
    if (isUISet) return;
    UI_Base::SetUI(info);
    isUISet = true;
    // Must be set before the coroutine starts, since RunScare picks its first step from it.
    _stage = Stage::Spotting;
    StartCoroutine(RunScare());
}

void UI_ScareTactic::Reset() {
    if (isUISet) {
        // Stopped first, or the pending verdict could still arrive after the panel was reset.
        StopAllCoroutines();
        if (auto* skull = Skull.get()) Engine::Tweens::Kill(*skull);
        Show(ScareTactic, false);
        Show(Skull, false);
        Show(spotDiif, true);
        if (auto* backdrop = panel.get()) backdrop->enabled(false);
        _stage = Stage::Done;
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_ScareTactic::Clear() {
    // Done before the verdict, so that a later OnEnable does not start the schedule again and
    // answer twice.
    _stage = Stage::Done;
    if (auto* session = GameManager::Existing()) session->AnsweredCorrectly();
}

void UI_ScareTactic::OnEnable() {
    UI_Base::OnEnable();
    if (isUISet && _stage != Stage::Done) StartCoroutine(RunScare());
}

// A stage is left only after its wait: a restart in Scaring repeats StartSkull and the full 4 s,
// one in Over just the 3 s before the verdict.
Engine::Routine UI_ScareTactic::RunScare() {
    if (_stage == Stage::Spotting) {
        co_await Engine::WaitForSecondsRealtime(kBeforeScare);
        _stage = Stage::Scaring;
    }
    if (_stage == Stage::Scaring) {
        StartSkull();
        co_await Engine::WaitForSecondsRealtime(kScareSeconds);
        EndSkull();
        _stage = Stage::Over;
    }
    co_await Engine::WaitForSeconds(kBeforeVerdict);
    Clear();
}

void UI_ScareTactic::StartSkull() {
    Show(spotDiif, false);
    Show(Skull, true);
    if (auto* skull = Skull.get()) {
        // Back to rest first, so a shake cut off halfway does not pass its scale or angle on to
        // the next one.
        skull->rectTransform().localScale = {1, 1, 1};
        skull->rectTransform().localRotation = 0;
        Engine::DOShakeScale(skull->rectTransform(), kScareSeconds, 0.5f, 5, 90, true);
        Engine::DOShakeRotation(skull->rectTransform(), kScareSeconds, 30, 5, 90, true);
    }
    PanelCues::Play(&SoundController::scary);
    if (auto* backdrop = panel.get()) backdrop->enabled(true);
}

void UI_ScareTactic::EndSkull() {
    Show(Skull, false);
    Show(ScareTactic, true);
    if (auto* ui = UIManager::Existing())
        if (auto* label = ui->questionText.get()) label->text.clear();
    if (auto* backdrop = panel.get()) backdrop->enabled(false);
}
