#pragma once
// What the two-player flow asks of the screens, in one place: the popups and screens it opens, the
// sounds it plays and the two-player screen's operations (the opponent card, the match labels, the
// result screens, the avatar animations). Every call is a no-op when the scene lacks the manager.

#include <cstdint>
#include <functional>
#include <string>

#include "multiplayer/MultiplayerManager.h"

namespace Tavrix::Game {
enum class ScreensEnum : int32_t;
}

namespace Tavrix::Game::Multiplayer {
class MultiplayerUI;
}

namespace Tavrix::Game::Multiplayer::MatchScreens {

// ---- Popups and navigation -----------------------------------------------------------------------------

// A popup with one OK button; `onOk` (may be empty) runs when it is pressed.
void OkPopup(const std::string& text, const std::string& heading, std::function<void()> onOk = {});
// A popup without buttons that the flow closes itself.
void WaitPopup(const std::string& text, const std::string& heading);
// A popup that hides itself after `seconds` of real time.
void TimedPopup(const std::string& text, const std::string& heading, float seconds);
// A Yes/No popup.
void YesNoPopup(const std::string& text, const std::string& heading, std::function<void()> onYes,
                std::function<void()> onNo);
void HidePopup();
void Show(ScreensEnum screen);
void TransitionEffect(bool on);
// Every question panel hidden.
void HideQuestionPanels();
// The own nickname labels read the record's nickname again.
void RefreshNicknames();
// The single-player score and the life and store buttons make way for the match labels.
void HideSinglePlayerHud();

// ---- Sounds ---------------------------------------------------------------------------------------------

void PlayCountdown();
void PlayOpponentScored();
void PlayButton();

// ---- The two-player screen -------------------------------------------------------------------------------

// Sets the two-player screen's mode; the screen's view and the manager's logic follow it.
void SetMode(MultiplayerMode mode);
// The card of the opponent of `profile` (and the own card beside it).
void OpponentAvatarNMainScoreReceived(const std::string& profile);
// Draws an avatar, shows it as the player's own and returns its index.
int32_t GetNSendMyAvatar();
// A uniform avatar index.
int32_t GetRandomMonkeyAvatarIndex();
void StartPlayerAvatarFindAnimation();
void StopAvatarAnimations();
// The search screen's opponent-found state, and back (the cancel button returns).
void AnotherUserConnected();
void AnotherUserLeave();
void RoomOccupancyChanged(bool isAlone);
void RematchButtonSetting(bool isAllow);
void MultiplayerScoreChanged(int32_t score);
void MultiplayerOpponentScoreChanged(int32_t score);
void MultiplayerWin(int32_t reward);
void MultiplayerLose();
void MultiplayerDraw();
// Every own-name label shows `mine`, every opponent-name label `opponent`.
void ShowNicknames(const std::string& mine, const std::string& opponent);
// The text typed in the friend-nickname field.
std::string FriendNickname();
// The two-player screen, when the scene has one.
MultiplayerUI* Screen();

}  // namespace Tavrix::Game::Multiplayer::MatchScreens
