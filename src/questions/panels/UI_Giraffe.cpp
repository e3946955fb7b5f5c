/*
 * Shows two objects at set clock seconds and keeps the question's ReturnValue_Bool true only while
 * a right tap may count. SetUI turns the two times into a schedule and subscribes TimerTick, which
 * works through it. Hiding drops only the subscription; the flags and times stay, so OnEnable can
 * carry on with the same schedule.
 */
#include "questions/panels/UI_Giraffe.h"

#include "gameflow/GameManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::SoundController;

void UI_Giraffe::SetUI(const QuestionUIInfo& input) {
    UI_Base::SetUI(input);
    info = input;
    showData1 = showData2 = checkData = true;
    // With 5 and 8, object 0 comes at tick 6, object 1 at tick 9 with the window opening, and the
    // window closes at tick 11.
    data1 = info.QuestionData_Int.size() > 0 ? info.QuestionData_Int[0] : 40;
    data2 = info.QuestionData_Int.size() > 1 ? info.QuestionData_Int[1] : 40;
    callResetOnQuestion = data2 + kWindowSeconds;
    SetWindow(false);
    if (!isUISet) {
        for (const auto& button : mButtonHolder)
            if (button) button->gameObject().SetActive(false);
    }
    isUISet = true;
    PanelCues::ListenToClock(*this, &UI_Giraffe::TimerTick, _tickSubscription);
}

void UI_Giraffe::OnEnable() {
    // Hidden behind the pause screen it let go of the clock; a question still running takes it again.
    if (isUISet) PanelCues::ListenToClock(*this, &UI_Giraffe::TimerTick, _tickSubscription);
}

void UI_Giraffe::Reset() {
    if (isUISet) {
        showData1 = showData2 = checkData = false;
        for (const auto& button : mButtonHolder)
            if (button) button->gameObject().SetActive(false);
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_Giraffe::TimerTick(int32_t timer) {
    // Compares with "less than" rather than equality, so a step whose second was missed is made up
    // at the next tick.
    if (data1 < timer && showData1) {
        showData1 = false;
        Appear(0);
    }
    if (data2 < timer && showData2) {
        showData2 = false;
        Appear(1);
        SetWindow(true);
    }
    // checkData stays set, so this runs again at later ticks; isAnswered keeps an answered
    // question from getting another verdict.
    if (callResetOnQuestion < timer && checkData) {
        SetWindow(false);
        auto* session = GameManager::Existing();
        if (session && !session->isAnswered) session->AnsweredWrongly(false);
    }
}

void UI_Giraffe::OnDisable() { PanelCues::StopClock(_tickSubscription); }

void UI_Giraffe::Appear(size_t button) {
    // An index without a button or an option is passed over, sound included.
    if (button >= mButtonHolder.size() || !mButtonHolder[button] || button >= info.ButtonAnswer.size()) return;
    mButtonHolder[button]->gameObject().SetActive(true);
    mButtonHolder[button]->SetAnswerButtonProperties(info.ButtonAnswer[button]);
    PanelCues::Play(&SoundController::apper);
}

void UI_Giraffe::SetWindow(bool open) const {
    if (BaseQuestion* question = PanelCues::QuestionOnScreen()) question->ReturnValue_Bool = open;
}
