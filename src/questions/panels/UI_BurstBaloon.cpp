#include "questions/panels/UI_BurstBaloon.h"

#include "presentation/UIManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::UIManager;

void UI_BurstBaloon::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    if (auto* ui = UIManager::Existing()) ui->ShowSecondaryQuestion();
    mInfo = info;
    PanelCues::HideAll(mButtonHolders);
    isUISet = true;
}

void UI_BurstBaloon::Reset() {
    if (isUISet) {
        PanelCues::HideAll(mButtonHolders);
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_BurstBaloon::GetTime(int32_t t) {
    if (isUISet) PanelCues::ShowBalloonsDue(mButtonHolders, mInfo, t, false);
}

void UI_BurstBaloon::OnEnable() { PanelCues::ListenToClock(*this, &UI_BurstBaloon::GetTime, _tickSubscription); }

void UI_BurstBaloon::OnDisable() { PanelCues::StopClock(_tickSubscription); }
