/*
 * Lays out the two-player screen whenever its mode is set. The mode setter picks a layout method,
 * which shows and hides scene objects, places the counters through UIManager and raises
 * matchPhaseSet or matchScoresCleared for the listeners that own the match. The friend panel is
 * filled by FeelHistory, and OnHistoryClick then copies a listed name into the nickname field.
 * AnotherUserConnected and AnotherUserLeave adjust the search layout without changing the mode.
 */
#include "presentation/MultiplayerUI.h"

#include <algorithm>

#include "gameflow/ButtonScript.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/WordProgress.h"

namespace Tavrix::Game::Multiplayer {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* go = object.get()) go->SetActive(shown);
}

template <typename T>
void ShowObjectOf(const Engine::Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject().SetActive(shown);
}

void Usable(const Engine::Ref<Engine::Button>& button, bool usable) {
    if (auto* b = button.get()) b->interactable = usable;
}

// The single-player score goes; the lives and the store button go too, or move to the bottom.
void PlaceCounters(Screens::StoreVisibility lives) {
    auto* ui = UIManager::Existing();
    if (!ui) return;
    ui->ChangeScoreVisibility(Screens::ScoreVisibility::Off);
    ui->ChangeLifeStoreButtonVisibility(lives);
}

void ShowProgress(const Engine::Ref<WordProgress>& progress, bool shown) {
    auto* text = progress.get();
    if (!text) return;
    // The component and its object are switched together, so showing works whichever of the two
    // was off before.
    text->enabled(shown);
    text->gameObject().SetActive(shown);
}

void PlayButtonSound() {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->buttonclick.get());
}

}  // namespace

void MultiplayerUI::OnEnable() {
    if (auto* field = friendNickName.get()) field->text("");
}

void MultiplayerUI::mode(MultiplayerMode value) {
    // Stored before the switch because the random search can set the mode again from inside this
    // call; storing afterwards would overwrite the newer mode.
    _mode = value;
    switch (value) {
        case MultiplayerMode::None:
            matchPhaseSet(MPGameSessionType::Loby);
            HideFriendPanelAndSearch();
            break;
        case MultiplayerMode::RandomPlay:
            HideFriendPanelAndSearch();
            ShowObjectOf(friendNickName, false);
            PlaceCounters(Screens::StoreVisibility::Off);
            OfferCancel(false);
            // Kept last for the same reason: when the search switches to FindingPlayer, ShowSearch
            // offers the cancel button, and the steps above would hide it again if they ran later.
            StartRandomSearch();
            break;
        case MultiplayerMode::FindingPlayer:
        case MultiplayerMode::ChallengeWaitingForPlayer: ShowSearch(value); break;
        case MultiplayerMode::PlayWithFriends: ShowFriendPanel(); break;
        case MultiplayerMode::AcceptChallenge: break;
    }
}

void MultiplayerUI::HideFriendPanelAndSearch() {
    Show(_randomFindWaitFriendScreen, false);
    Show(_panelPlayWithFriends, false);
}

void MultiplayerUI::ShowSearch(MultiplayerMode waitingMode) {
    if (auto* progress = _findWaitText.get())
        progress->text = waitingMode == MultiplayerMode::FindingPlayer ? _randomFindBottom : _randomWaitFriendBottom;
    // The scores are announced as cleared before the phase becomes Searching, so the new search
    // does not begin with the last match's result.
    matchScoresCleared();
    matchPhaseSet(MPGameSessionType::Searching);
    ShowProgress(_findWaitText, true);
    Show(_grpWinnerLoser, false);
    for (const auto& title : _randomFindFriendWatiTitle)
        if (title) title->text = std::string(kSearchTitle);
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->bgRegular.get());
    PlaceCounters(Screens::StoreVisibility::Off);
    Show(_panelPlayWithFriends, false);
    Usable(_backButton, false);
    OfferCancel(true);
    Show(_randomFindWaitFriendScreen, true);
    if (auto* ui = UIManager::Existing()) ui->StartPlayerAvatarFindAnimation();
}

void MultiplayerUI::ShowFriendPanel() {
    matchPhaseSet(MPGameSessionType::Loby);
    if (auto* ui = UIManager::Existing()) ui->SetPlayerID();
    // The nickname field is emptied further down, so a tick left from an earlier choice must go
    // too.
    Show(_tickTransform, false);
    FeelHistory();
    Show(_randomFindWaitFriendScreen, false);
    ShowObjectOf(friendNickName, true);
    Usable(_backButton, true);
    Usable(_shareButton, true);
    PlaceCounters(Screens::StoreVisibility::StoreBoT);
    if (auto* ui = UIManager::Existing(); ui && !ui->_playerIDs.empty() && ui->_playerIDs.front())
        ui->_playerIDs.front()->gameObject().SetActive(true);
    if (auto* field = friendNickName.get()) field->text("");
    Show(_panelPlayWithFriends, true);
    ShowObjectOf(_challengeBtn, true);
    Usable(_challengeBtn, true);
    // Laid out last, once SetPlayerID has run and both the ID label and the panel have been
    // activated.
    if (auto* row = _myNicknameWithShare.get()) row->SetLayout();
}

void MultiplayerUI::FeelHistory() {
    // Every slot is emptied first, so a list shorter than last time leaves no old name behind:
    // with 2 stored names the third button stays hidden, and with 5 only the first 3 are used.
    for (int i = 0; i < kHistorySize; ++i) {
        if (auto* name = _historyFriendNames[i].get()) name->text.clear();
        ShowObjectOf(_historyFriendBtns[i], false);
    }
    auto* data = GameDataManager::Existing();
    // Stands in when there is no player data, giving the reference below an empty list that lives
    // as long as the method.
    const std::vector<std::string> none;
    const auto& history = data && data->data ? data->friendHistory() : none;
    const int shown = std::min(kHistorySize, static_cast<int>(history.size()));
    ShowObjectOf(_noFriendHistory, shown == 0);
    Show(_grpHistory, shown > 0);
    for (int i = 0; i < shown; ++i) {
        if (auto* name = _historyFriendNames[i].get()) name->text = history[i];
        ShowObjectOf(_historyFriendBtns[i], true);
    }
}

void MultiplayerUI::OnHistoryClick(int32_t index) {
    // Guards the fixed-size arrays: 0 to 2 pass, and any other index is dropped before the sound
    // plays.
    if (index < 0 || index >= kHistorySize) return;
    PlayButtonSound();
    // The name comes from the label that FeelHistory filled, not from the stored history, so the
    // field gets exactly what the button shows.
    if (auto* field = friendNickName.get(); field && _historyFriendNames[index])
        field->text(_historyFriendNames[index]->text);
    auto* tick = _tickTransform.get();
    auto* anchor = _historyItemTickPosition[index].get();
    // The name is already in the field by now, so a missing tick or anchor costs only the mark.
    if (!tick || !anchor) return;
    tick->rectTransform().position(anchor->rectTransform().position());
    tick->SetActive(true);
}

void MultiplayerUI::AnotherUserConnected() {
    Show(_grpWinnerLoser, true);
    ShowProgress(_findWaitText, false);
    OfferCancel(false);
}

void MultiplayerUI::AnotherUserLeave() { OfferCancel(true); }

void MultiplayerUI::OfferCancel(bool offered) {
    Usable(_cancelFindMatchButton, offered);
    ShowObjectOf(_cancelFindMatchButton, offered);
}

// Takes the same path through ButtonScript as a press of the find-player button, so both kinds of
// search start alike. Without a ButtonScript no search starts.
void MultiplayerUI::StartRandomSearch() {
    if (auto* buttons = ButtonScript::Existing()) buttons->OnButtonClick(ButtonID::FindPlayer);
}

}  // namespace Tavrix::Game::Multiplayer
