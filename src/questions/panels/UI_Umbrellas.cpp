/*
 * Positions the ball, and for one pattern the mistake object, by whether a two-player match is on.
 * Each SetUI call repeats the whole set-up, so Reset has only the secondary-question flag to
 * clear.
 */
#include "questions/panels/UI_Umbrellas.h"

#include "questions/panels/PanelCues.h"

void UI_Umbrellas::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    const BaseQuestion* question = CurrentQuestion();
    // Without a current question the pattern is Default, which matches neither branch of
    // SetPerPattern, so that step changes nothing.
    SetPerPattern(question ? question->Pattern : QPattern::Default);
    InstallButtons(mButtonHolder, info, false);
    if (auto* object = ball.get())
        object->rectTransform().anchoredPosition = PanelCues::InTwoPlayerMatch() ? kBallInMatch : kBallAlone;
}

void UI_Umbrellas::Reset() { ClearSecondaryQuestionFlag(); }

void UI_Umbrellas::SetPerPattern(QPattern pattern) {
    if (pattern == QPattern::SpotMistake) {
        if (auto* object = mistake.get())
            object->rectTransform().anchoredPosition =
                PanelCues::InTwoPlayerMatch() ? kMistakeInMatch : kMistakeAlone;
    } else if (pattern == QPattern::Different_Umbrellas) {
        for (const auto& button : mButtonHolder)
            if (button) button->gameObject().SetActive(true);
    }
}
