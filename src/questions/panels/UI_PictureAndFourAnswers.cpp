/*
 * Fills the picture and the answer buttons once per showing; until Reset, further SetUI calls run
 * only the base part.
 */
#include "questions/panels/UI_PictureAndFourAnswers.h"

void UI_PictureAndFourAnswers::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    if (auto* picture = Q_Image.get()) picture->sprite = QuestionPicture(info);
    InstallButtons(ButtonAnswer, info, true);
    isUISet = true;
}

void UI_PictureAndFourAnswers::Reset() {
    isUISet = false;
    ClearSecondaryQuestionFlag();
}
