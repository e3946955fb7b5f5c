/*
 * Installs the answer buttons once per showing: isUISet skips the work on repeated SetUI calls
 * until Reset clears it.
 */
#include "questions/panels/UI_QuestionAndFourAnswer.h"

void UI_QuestionAndFourAnswer::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    InstallButtons(mButtonHolder, info, true);
    isUISet = true;
}

void UI_QuestionAndFourAnswer::Reset() {
    isUISet = false;
    ClearSecondaryQuestionFlag();
}
