#include "questions/panels/UI_Ballons.h"

#include <algorithm>
#include <span>

#include "presentation/UIManager.h"
#include "questions/panels/PanelCues.h"

using Tavrix::Game::UIManager;

void UI_Ballons::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    if (auto* ui = UIManager::Existing()) ui->ShowSecondaryQuestion();
    mInfo = info;
    num = static_cast<int32_t>(mInfo.QuestionData_Int.size());
    PanelCues::HideAll(mButtonHolder);
    isUISet = true;
}

void UI_Ballons::Reset() {
    if (isUISet) {
        StopAllCoroutines();
        const size_t scheduled = std::min(mButtonHolder.size(), static_cast<size_t>(std::max(num, 0)));
        PanelCues::HideAll(std::span(mButtonHolder).first(scheduled));
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_Ballons::GetTime(int32_t t) {
    if (isUISet) PanelCues::ShowBalloonsDue(mButtonHolder, mInfo, t, true);
}

void UI_Ballons::OnEnable() { PanelCues::ListenToClock(*this, &UI_Ballons::GetTime, _tickSubscription); }

void UI_Ballons::OnDisable() { PanelCues::StopClock(_tickSubscription); }
