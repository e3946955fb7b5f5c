/*
 * Fills and hides the answer buttons, then reveals them one by one from a routine that opens input
 * at its end. _shown ties the parts together: AppearInTurn counts it up, OnEnable reads it to
 * continue after a hiding, and SetUI reads it to keep input closed on repeated calls.
 */
#include "questions/panels/UI_IfElse.h"

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Core::Utility::Log;
using Tavrix::Game::GameManager;
using Tavrix::Game::SoundController;

void UI_IfElse::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) {
        // Input still waits for the third object, whatever the base part started.
        if (_shown < static_cast<int32_t>(mButtonHolder.size())) HoldInputBack();
        return;
    }
    isUISet = true;
    HoldInputBack();
    InstallButtons(mButtonHolder, info, false);
    for (const auto& button : mButtonHolder)
        if (button) button->gameObject().SetActive(false);
    // Copied, because the routine still needs the order after SetUI has returned.
    _order.assign(info.QuestionData_Int.begin(), info.QuestionData_Int.end());
    _shown = 0;
    StartCoroutine(AppearInTurn());
}

void UI_IfElse::Reset() {
    if (isUISet) {
        StopAllCoroutines();
        for (const auto& button : mButtonHolder)
            if (button) button->gameObject().SetActive(false);
        _shown = 0;
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_IfElse::OnEnable() {
    UI_Base::OnEnable();
    // A routine stops with its hidden panel; the appearances pick up again when it is shown.
    if (isUISet && _shown < static_cast<int32_t>(mButtonHolder.size())) StartCoroutine(AppearInTurn());
}

Engine::Routine UI_IfElse::AppearInTurn() {
    const auto count = static_cast<int32_t>(mButtonHolder.size());
    while (_shown < count) {
        // No wait before the first, so three objects come at 0, 0.7 and 1.4 s. After a hiding the
        // full delay is waited again.
        if (_shown > 0) co_await Engine::WaitForSecondsRealtime(DelayTime);
        // An order that is too short yields -1, which Appear logs and skips; the step still
        // counts, so input opens all the same.
        const int32_t next = _shown < static_cast<int32_t>(_order.size()) ? _order[static_cast<size_t>(_shown)] : -1;
        ++_shown;
        Appear(next);
    }
    if (auto* session = GameManager::Existing()) session->SetInput();
}

void UI_IfElse::Appear(int32_t button) {
    if (button < 0 || button >= static_cast<int32_t>(mButtonHolder.size()) || !mButtonHolder[button]) {
        Log::w("UI_IfElse::SetUI => appearance {0} names no button of {1}", button,
               static_cast<int>(mButtonHolder.size()));
        return;
    }
    mButtonHolder[static_cast<size_t>(button)]->gameObject().SetActive(true);
    PanelCues::Play(&SoundController::apper);
}
