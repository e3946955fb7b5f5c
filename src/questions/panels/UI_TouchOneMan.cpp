/*
 * Shows one man per supplied answer with a short pop-in. SetUI has no early return, so a repeated
 * call deals the answers and plays the appearance again.
 */
#include "questions/panels/UI_TouchOneMan.h"

#include "platform/tween/RectTransformTweens.h"
#include "questions/panels/MovingPanelParts.h"

namespace {
constexpr float kPopIn = 0.25f;
}  // namespace

void UI_TouchOneMan::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    InstallButtons(mButtonHolder, info, false);
    // All are hidden first, so men without an answer stay out of sight: with three answers, only
    // men 0 to 2 are switched on below.
    for (const auto& man : mButtonHolder)
        if (man) man->gameObject().SetActive(false);
    for (size_t i = 0; i < mButtonHolder.size() && i < info.ButtonAnswer.size(); ++i) {
        AnswerButtonHolder* man = mButtonHolder[i].get();
        if (!man) continue;
        man->gameObject().SetActive(true);
        man->rectTransform().localScale = {0.6f, 0.6f, 1};
        Engine::DOScale(man->rectTransform(), 1.0f, kPopIn).SetEase(Engine::Ease::OutBack);
    }
    MovingPanels::PlayApper();
    isUIset = true;
}

void UI_TouchOneMan::Reset() {
    if (isUIset) {
        for (const auto& man : mButtonHolder)
            if (man) man->gameObject().SetActive(false);
        isUIset = false;
    }
    ClearSecondaryQuestionFlag();
}
