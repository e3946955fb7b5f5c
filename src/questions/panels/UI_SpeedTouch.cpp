#include "questions/panels/UI_SpeedTouch.h"

#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "questions/panels/MovingPanelParts.h"

void UI_SpeedTouch::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    MovingPanels::AskSecondaryQuestion();
    InstallButtons(mButtonHolder, info, false);
    // Each sub-question's balloons come in with a little bounce, so a new one is seen to be new. A quick
    // answer brings the next bounce before the last one has settled: it is finished first, or each bounce
    // would start from the one before and the balloons would grow over each other.
    for (const auto& balloon : mButtonHolder)
        if (balloon && balloon->gameObject().activeSelf()) {
            Engine::Tweens::Complete(balloon->gameObject());
            Engine::DOPunchScale(balloon->rectTransform(), {0.12f, 0.12f, 0}, 0.3f, 6, 0.5f);
        }
}

void UI_SpeedTouch::Reset() { ClearSecondaryQuestionFlag(); }
