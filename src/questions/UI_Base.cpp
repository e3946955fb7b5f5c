/*
 * Carries a question panel from being shown to being reset. OnEnable and OnDisable tie it to the
 * session's clock and reset event, SetUI starts a routine that opens input after a delay, and the
 * helpers fill buttons and pictures. The session, UI manager and sprite catalogue are looked up at
 * each use, and a step is skipped when its one is absent. SetUI and HoldInputBack both stop a
 * running wait through _inputRoutine.
 */
#include "questions/UI_Base.h"

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/GetCorrectSpriteByID.h"

using Tavrix::Core::Utility::Log;
using Tavrix::Game::GameManager;
using Tavrix::Game::GameStatus;
using Tavrix::Game::UIManager;
using Tavrix::Game::Utility::GetCorrectSpriteByID;

void UI_Base::SetUI(const QuestionUIInfo& /*info*/) {
    // A wait left over from an earlier call would otherwise open input on its own, shorter
    // schedule.
    if (_inputRoutine) StopCoroutine(_inputRoutine);
    _inputRoutine = StartCoroutine(EnableInputAfterDelay());
    _isUISetCalled = true;
}

void UI_Base::ResetIfGameOutOfSession() {
    auto* session = GameManager::Existing();
    if (!session || session->status() != GameStatus::OutOfSession) return;
    _isUISetCalled = false;
    Reset();
}

void UI_Base::OnEnable() {
    if (auto* session = GameManager::Existing()) {
        // The callbacks hold this reference and test it before each call, instead of relying on a
        // bare pointer.
        Engine::Ref<UI_Base> self(this);
        _tickSubscription = session->timeTicker.Subscribe([self](int32_t second) {
            if (self) self->TimePassed(second);
        });
        _resetSubscription = session->ResetAllData.Subscribe([self] {
            if (self) self->Reset();
        });
    }
    ResetIfGameOutOfSession();
}

void UI_Base::OnDisable() {
    if (auto* session = GameManager::Existing()) {
        session->timeTicker.Unsubscribe(_tickSubscription);
        session->ResetAllData.Unsubscribe(_resetSubscription);
    }
    _tickSubscription = _resetSubscription = 0;
    ResetIfGameOutOfSession();
}

void UI_Base::ClearSecondaryQuestionFlag() {
    if (auto* ui = UIManager::Existing()) ui->isSecondaryQuestionShown = false;
}

const BaseQuestion* UI_Base::CurrentQuestion() {
    auto* session = GameManager::Existing();
    return session ? session->GetCurrentQuestion(false) : nullptr;
}

Engine::SpritePtr UI_Base::QuestionPicture(const QuestionUIInfo& info) {
    auto* catalogue = GetCorrectSpriteByID::Existing();
    return catalogue ? catalogue->GetSpriteFromID(info.Q_Image.Sprite) : nullptr;
}

void UI_Base::InstallButtons(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, const QuestionUIInfo& info,
                             bool force) const {
    if (buttons.size() != info.ButtonAnswer.size())
        Log::w("{0}::SetUI => {1} answer buttons for {2} options; the surplus is left out", name(),
               static_cast<int>(buttons.size()), static_cast<int>(info.ButtonAnswer.size()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        AnswerButtonHolder* button = buttons[i].get();
        // An empty slot is skipped without shifting the rest, so button i still pairs with option
        // i.
        if (!button) continue;
        // With 4 buttons and 2 options, buttons 2 and 3 are emptied and hidden; with 2 buttons and
        // 4 options, the last two options get no button.
        if (i >= info.ButtonAnswer.size()) {
            button->ResetAllData();
            button->gameObject().SetActive(false);
            continue;
        }
        // Shown first: a button that wakes up for the first time empties itself, which must not undo
        // the description.
        button->gameObject().SetActive(true);
        button->SetAnswerButtonProperties(info.ButtonAnswer[i], force);
    }
}

void UI_Base::HoldInputBack() {
    if (_inputRoutine) StopCoroutine(_inputRoutine);
    _inputRoutine = 0;
    if (auto* session = GameManager::Existing()) session->ResetInput();
}

Engine::Routine UI_Base::EnableInputAfterDelay() {
    if (_nextPanel) {
        co_await Engine::NextFrame();
        co_return;
    }
    // The record is read only before the wait; nothing touches this pointer once the routine
    // resumes.
    const BaseQuestion* question = CurrentQuestion();
    if (!question) co_return;
    // Scaled game time: a stopped clock (time scale 0) holds the wait.
    if (question->DelayTimeAfterQuestionShow > 0) co_await Engine::WaitForSeconds(question->DelayTimeAfterQuestionShow);
    // The session is looked up again because it may have gone during the wait.
    if (auto* current = GameManager::Existing()) current->SetInput();
}
