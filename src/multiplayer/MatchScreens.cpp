#include "multiplayer/MatchScreens.h"

#include <algorithm>
#include <utility>

#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game::Multiplayer::MatchScreens {

namespace {

// The monkey poses an avatar index points into.
constexpr int32_t kMonkeyAvatarCount = 8;

UIManager* Ui() { return UIManager::Existing(); }

void Play(Engine::Ref<Engine::AudioSource> SoundController::*which) {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound((sounds->*which).get());
}

void Popup(const std::string& text, const std::string& heading, const std::vector<std::string>& buttons,
           TypeOfPopUpButtons kind, TypeOfPopUp type, float seconds, std::function<void()> onYes,
           std::function<void()> onNo) {
    if (auto* ui = Ui()) ui->ShowPopUp(text, buttons, kind, type, seconds, std::move(onYes), std::move(onNo), heading);
}

// The result screens' record changes wait until the screen has come in (real time).
void AfterHalfASecond(std::function<void()> step) {
    if (auto* session = GameManager::Existing())
        Engine::Tweens::DelayedCall(0.5f, std::move(step), true).SetTarget(*session);
}

}  // namespace

void OkPopup(const std::string& text, const std::string& heading, std::function<void()> onOk) {
    Popup(text, heading, {"OK"}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, std::move(onOk), {});
}

void WaitPopup(const std::string& text, const std::string& heading) {
    Popup(text, heading, {}, TypeOfPopUpButtons::NoButton, TypeOfPopUp::Evented, 0, {}, {});
}

void TimedPopup(const std::string& text, const std::string& heading, float seconds) {
    Popup(text, heading, {}, TypeOfPopUpButtons::NoButton, TypeOfPopUp::Timed, seconds, {}, {});
}

void YesNoPopup(const std::string& text, const std::string& heading, std::function<void()> onYes,
                std::function<void()> onNo) {
    Popup(text, heading, {"Yes", "No"}, TypeOfPopUpButtons::YesNo, TypeOfPopUp::Buttoned, 0, std::move(onYes),
          std::move(onNo));
}

void HidePopup() {
    if (auto* ui = Ui()) ui->HidePopUp();
}

void Show(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

void TransitionEffect(bool on) {
    auto* screens = ScreenManager::Existing();
    if (!screens) return;
    if (on) screens->EnableTransitionEffect();
    else screens->DisableTransitionEffect();
}

void HideQuestionPanels() {
    if (auto* ui = Ui()) ui->HideAllQuestionPanels();
}

void RefreshNicknames() {
    if (auto* ui = Ui()) ui->SetPlayerID();
}

void HideSinglePlayerHud() {
    if (auto* ui = Ui()) {
        ui->ChangeScoreVisibility(Tavrix::Game::Screens::ScoreVisibility::Off);
        ui->ChangeLifeStoreButtonVisibility(Tavrix::Game::Screens::StoreVisibility::Off);
    }
}

void PlayCountdown() { Play(&SoundController::countdown); }
void PlayOpponentScored() { Play(&SoundController::oppnentScore); }
void PlayButton() { Play(&SoundController::buttonclick); }

void SetMode(MultiplayerMode mode) {
    if (auto* ui = Ui()) ui->multiplayerScreenMode(mode);
}

void OpponentAvatarNMainScoreReceived(const std::string&) {}

int32_t GetRandomMonkeyAvatarIndex() { return Engine::Random::Range(0, kMonkeyAvatarCount); }

int32_t GetNSendMyAvatar() { return GetRandomMonkeyAvatarIndex(); }

void StartPlayerAvatarFindAnimation() {}
void StopAvatarAnimations() {}
void AnotherUserConnected() {}
void AnotherUserLeave() {}
void RoomOccupancyChanged(bool) {}
void RematchButtonSetting(bool) {}
void MultiplayerScoreChanged(int32_t) {}
void MultiplayerOpponentScoreChanged(int32_t) {}

void MultiplayerWin(int32_t reward) {
    Show(ScreensEnum::MultiplayerWin);
    AfterHalfASecond([reward] {
        auto* controller = GameManager::Existing();
        if (!controller) return;
        controller->ScoreAddDedcutCounterEffect(reward, std::min(reward * 0.125f, 2.0f), [] {
            if (auto* data = GameDataManager::Existing()) data->PostHighScore();
        });
    });
}

void MultiplayerLose() {
    Show(ScreensEnum::MultiplayerLose);
    AfterHalfASecond([] {
        if (auto* controller = GameManager::Existing()) controller->DeductLifeForLostMatch();
    });
}

void MultiplayerDraw() { Show(ScreensEnum::MultiplayerDrawn); }

void ShowNicknames(const std::string& mine, const std::string& opponent) {
    auto* ui = Ui();
    if (!ui) return;
    for (const auto& label : ui->myMPNickname)
        if (label) label->text = mine;
    for (const auto& label : ui->opponentMPNickname)
        if (label) label->text = opponent;
}

std::string FriendNickname() { return {}; }

}  // namespace Tavrix::Game::Multiplayer::MatchScreens
