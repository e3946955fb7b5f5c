/*
 * Hides the balloons only after a set-up, but always clears the secondary-question flag.
 */
#include "questions/panels/UI_BurstBaloon.h"

#include "questions/panels/PanelCues.h"

void UI_BurstBaloon::Reset() {
    if (isUISet) {
        PanelCues::HideAll(mButtonHolders);
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}
