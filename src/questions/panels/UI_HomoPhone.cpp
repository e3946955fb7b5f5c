/*
 * Fills the answer buttons once per showing; Reset makes them ready to be filled again.
 */
#include "questions/panels/UI_HomoPhone.h"

void UI_HomoPhone::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    InstallButtons(mButtonHolders, info, false);
    isUISet = true;
}

void UI_HomoPhone::Reset() {
    isUISet = false;
    ClearSecondaryQuestionFlag();
}
