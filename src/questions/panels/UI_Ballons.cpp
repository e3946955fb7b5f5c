/*
 * Adds to the balloon base a count of scheduled balloons, which bounds the buttons Reset hides.
 */
#include "questions/panels/UI_Ballons.h"

#include <algorithm>

#include "questions/panels/PanelCues.h"

void UI_Ballons::SetUI(const QuestionUIInfo& info) {
    // Read before the base call, which sets isUISet.
    const bool fresh = !isUISet;
    BalloonPanel::SetUI(info);
    if (fresh) num = static_cast<int32_t>(mInfo.QuestionData_Int.size());
}

void UI_Ballons::Reset() {
    if (isUISet) {
        StopAllCoroutines();
        // Capped at the list's size because first() must stay within the span.
        const size_t scheduled = std::min(mButtonHolder.size(), static_cast<size_t>(std::max(num, 0)));
        PanelCues::HideAll(std::span(mButtonHolder).first(scheduled));
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}
