/*
 * Fills the caption, picture and answer buttons once per showing; until Reset clears isUISet, a
 * repeated SetUI call runs only the base step.
 */
#include "questions/panels/UI_TextAndFourAnswers.h"

void UI_TextAndFourAnswers::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    if (auto* caption = textDisplay.get()) caption->text = info.Q_Image.text;
    if (auto* picture = QImage.get()) picture->sprite = QuestionPicture(info);
    InstallButtons(mButtonHolder, info, true);
    isUISet = true;
}

void UI_TextAndFourAnswers::Reset() {
    isUISet = false;
    ClearSecondaryQuestionFlag();
}
