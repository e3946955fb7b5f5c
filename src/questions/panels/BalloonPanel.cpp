/*
 * Reveals balloons by the clock: SetUI keeps a copy of the input and hides them, then each tick
 * hands that copy to PanelCues to show those due.
 */
#include "questions/panels/BalloonPanel.h"

#include "presentation/UIManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::UIManager;

void BalloonPanel::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    // A repeated call must not hide balloons that have already appeared.
    if (isUISet) return;
    if (auto* ui = UIManager::Existing()) ui->ShowSecondaryQuestion();
    mInfo = info;
    PanelCues::HideAll(balloons());
    isUISet = true;
}

void BalloonPanel::GetTime(int32_t t) {
    if (isUISet) PanelCues::ShowBalloonsDue(balloons(), mInfo, t, soundFirst());
}

void BalloonPanel::OnEnable() { PanelCues::ListenToClock(*this, &BalloonPanel::GetTime, _tickSubscription); }

void BalloonPanel::OnDisable() { PanelCues::StopClock(_tickSubscription); }
