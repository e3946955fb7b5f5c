/*
 * Passes the requests of the two-player flow on to the UI, screen, sound and two-player screen
 * objects of the scene. The popup openers share one helper and differ in the buttons, kind and
 * time they give it. The target is looked up again at every call and no pointer is kept, so
 * callers need not care when a scene brings or removes a manager. When the target is absent,
 * commands do nothing and queries answer with 0, an empty string or null.
 */
#include "multiplayer/MatchScreens.h"

#include <utility>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game::Multiplayer::MatchScreens {

namespace {

UIManager* Ui() { return UIManager::Existing(); }

// Takes a pointer to member, so the caller names a sound without holding a controller; the source
// is read from whichever controller exists at the moment of the call.
void Play(Engine::Ref<Engine::AudioSource> SoundController::*which) {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound((sounds->*which).get());
}

// Without a UI manager the popup is not shown and both callbacks are dropped unrun, so a step
// placed in `onYes` does not happen in such a scene. The heading moves to the last place in
// ShowPopUp's argument order.
void Popup(const std::string& text, const std::string& heading, const std::vector<std::string>& buttons,
           TypeOfPopUpButtons kind, TypeOfPopUp type, float seconds, std::function<void()> onYes,
           std::function<void()> onNo) {
    if (auto* ui = Ui()) ui->ShowPopUp(text, buttons, kind, type, seconds, std::move(onYes), std::move(onNo), heading);
}

}  // namespace

// The OK action travels in the `onYes` slot; the `onNo` slot stays empty.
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

// Reaches only the screen: without one the mode is not remembered here, unlike
// MultiplayerManager::SetScreenMode, which then keeps it itself.
void SetMode(MultiplayerMode mode) {
    if (auto* screen = Screen()) screen->mode(mode);
}

void OpponentAvatarNMainScoreReceived(const std::string& profile) {
    if (auto* ui = Ui()) ui->OpponentAvatarNMainScoreReceived(profile);
}

int32_t GetRandomMonkeyAvatarIndex() {
    auto* ui = Ui();
    return ui ? ui->GetRandomMonkeyAvatarIndex() : 0;
}

// The 0 given without a UI manager ends up as the avatar field of the profile string sent to the
// opponent.
int32_t GetNSendMyAvatar() {
    auto* ui = Ui();
    return ui ? ui->GetNSendMyAvatar() : 0;
}

void StartPlayerAvatarFindAnimation() {
    if (auto* ui = Ui()) ui->StartPlayerAvatarFindAnimation();
}
void StopAvatarAnimations() {
    if (auto* ui = Ui()) ui->StopAvatarAnimations();
}
void AnotherUserConnected() {
    if (auto* screen = Screen()) screen->AnotherUserConnected();
}
void AnotherUserLeave() {
    if (auto* screen = Screen()) screen->AnotherUserLeave();
}
void RoomOccupancyChanged(bool isAlone) {
    if (auto* ui = Ui()) ui->RoomOccupancyChanged(isAlone);
}
void RematchButtonSetting(bool isAllow) {
    if (auto* ui = Ui()) ui->RematchButtonSetting(isAllow);
}
void MultiplayerScoreChanged(int32_t score) {
    if (auto* ui = Ui()) ui->MultiplayerScoreChanged(score);
}
void MultiplayerOpponentScoreChanged(int32_t score) {
    if (auto* ui = Ui()) ui->MultiplayerOpponentScoreChanged(score);
}
void MultiplayerWin(int32_t reward) {
    if (auto* ui = Ui()) ui->MultiplayerWin(reward);
}
void MultiplayerLose() {
    if (auto* ui = Ui()) ui->MultiplayerLose();
}
void MultiplayerDraw() {
    if (auto* ui = Ui()) ui->MultiplayerDraw();
}

void ShowNicknames(const std::string& mine, const std::string& opponent) {
    auto* ui = Ui();
    if (!ui) return;
    // Both label lists may hold empty references, so each label is tested before it is written.
    for (const auto& label : ui->myMPNickname)
        if (label) label->text = mine;
    for (const auto& label : ui->opponentMPNickname)
        if (label) label->text = opponent;
}

std::string FriendNickname() {
    auto* ui = Ui();
    if (!ui) return {};
    // The UI manager's own field wins as soon as it exists, even when its text is empty; the
    // two-player screen's field is read only when the first is absent.
    if (auto* field = ui->multiplayerFriendNickname.get()) return field->text();
    auto* screen = Screen();
    auto* field = screen ? screen->friendNickName.get() : nullptr;
    return field ? field->text() : std::string();
}

// Null when either the UI manager or its two-player screen is absent; MultiplayerManager takes
// that as the sign to run a mode without a view.
MultiplayerUI* Screen() {
    auto* ui = Ui();
    return ui ? ui->multiplayerUI.get() : nullptr;
}

}  // namespace Tavrix::Game::Multiplayer::MatchScreens
