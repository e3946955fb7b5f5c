/*
 * Turns button ids into game actions. OnButtonClick notes the player's first press, plays the
 * click sound and passes the id to Dispatch, which either calls a small helper that forwards to a
 * manager or runs one of the longer member actions. Managers are looked up at the time of use, and
 * a missing one usually turns its step into nothing. Rewarded videos take a second path:
 * StartVideoFor remembers the reward in _lastRewardType, an ad notification arrives later, and
 * after a delay the matching Run...Continuation picks the follow-up from that field before it is
 * cleared.
 */
#include "gameflow/ButtonScript.h"

#include <any>
#include <utility>

#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "gameflow/CurrencyTypes.h"
#include "gameflow/GameManager.h"
#include "multiplayer/MatchScreens.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/services/Services.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/LeaderboardManager.h"
#include "progression/ShareManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::NotificationSystem::NotificationCenter;
using Tavrix::Core::Utility::Log;
using Utility::Ad::AdsZIR;
using Utility::Ad::RewardAdType;
namespace MP = Tavrix::Game::Multiplayer;

namespace {

// OnSingletonAwake registers under these names and OnDestroy removes by them, so a notification
// added to one place has to be added to the other.
constexpr std::string_view kAdSuccess = "AdSuccess";
constexpr std::string_view kAdFail = "AdFail";
constexpr std::string_view kAdCancelled = "AdCancelled";
// Analytics gets this fixed label; the provider text that comes with a notification goes only to
// the log.
constexpr const char* kAdProvider = "AdMob";

// ---- The session's operations ------------------------------------------------------------------

GameManager* Session() { return GameManager::Existing(); }

// The wrappers in this group fetch the session on each call, so a press made without a GameManager
// does nothing instead of dereferencing null.
void PlayGame(bool freshGame) {
    if (auto* session = Session()) session->PlayGame(freshGame);
}
void NextQuestion() {
    if (auto* session = Session()) session->NextQuestion();
}
void OpenGameplay() {
    if (auto* session = Session()) session->OpenGameplay();
}
void SetTestMode() {
    if (auto* session = Session()) session->SetTestMode();
}
void RestartLevelNGetLife() {
    if (auto* session = Session()) session->RestartLevelNGetLife();
}
void ResumeAfterFailOrRidicule() {
    if (auto* session = Session()) session->ResumeAfterFailOrRidicule();
}
void SkippedQuestion(bool deductLife) {
    if (auto* session = Session()) session->SkippedQuestion(deductLife);
}
void OpenGetMoreLives(LowOnLifeFor forWhat) {
    if (auto* session = Session()) session->OpenGetMoreLives(forWhat);
}
void GamePlay() {
    if (auto* session = Session()) session->GamePlay();
}
// Without a session this reads as None, which LeaveStore treats as an ordinary store visit.
LowOnLifeFor lowOnLifeFor() {
    auto* session = Session();
    return session ? session->lowOnLifeFor : LowOnLifeFor::None;
}
// The multiplayer paths set this just before OpenGetMoreLives; the single-player path leaves it
// alone.
void toStoreFromGameplayDueToLackOfFunds(bool value) {
    if (auto* session = Session()) session->toStoreFromGameplayDueToLackOfFunds = value;
}
void WatchedVideoForLifeSuccess() {
    if (auto* session = Session()) session->WatchedVideoForLifeSuccess();
}
void WatchVideoForLifeFailed() {
    if (auto* session = Session()) session->WatchVideoForLifeFailed();
}
void WatchVideoForLifeCancelled() {
    if (auto* session = Session()) session->WatchVideoForLifeCancelled();
}

void ReviewApp() {
    if (auto* session = Session()) session->ReviewApp();
}
void GoNLikeFBPage() {
    if (auto* session = Session()) session->GoNLikeFBPage();
}
void ShareRegular() {
    if (auto* session = Session()) session->ShareRegular();
}
void MultiplayerNicknameShare() {
    if (auto* session = Session()) session->MultiplayerNicknameShare();
}

void EnterNickName() {
    if (auto* session = Session()) session->EnterNickName();
}
void PlayMultiplayer() {
    if (auto* session = Session()) session->PlayMultiplayer();
}
void StartFindingMatch() {
    if (auto* session = Session()) session->StartFindingMatch();
}
// The cancel button passes true for leaveRoom, while stepping back within multiplayer passes true
// only if a room was joined.
void CancelFindingmatch(bool leaveRoom) {
    if (auto* session = Session()) session->CancelFindingmatch(leaveRoom);
}
// The session's method has a different name: it sends the challenge and waits for the friend.
void StartToJoinWithFriend() {
    if (auto* session = Session()) session->SendChallengeNWaitForFriend();
}

// The two-player screen set up for `mode`; a scene without that screen still gets the mode's effects on
// the match (the phase, a random search).
void SetMultiplayerScreen(UIManager* ui, MP::MultiplayerMode mode) {
    if (ui) ui->SetMultiplayerUI(mode);
    if (MP::MatchScreens::Screen()) return;
    if (auto* mp = MP::MultiplayerManager::Existing()) mp->SetScreenMode(mode);
}

// ---- The other managers, each of which may be absent ---------------------------------------------

GameDataManager* Record() { return GameDataManager::Existing(); }
ScreenManager* Navigator() { return ScreenManager::Existing(); }
UIManager* Ui() { return UIManager::Existing(); }

// A missing record counts as no lives, so the actions that ask here then offer more lives instead
// of starting a game.
bool HasLives() {
    auto* record = Record();
    return record && record->totalLives() > 0;
}

// Takes a pointer to member rather than a source, because the source can only be read once a
// controller has been found.
void PlaySound(Engine::Ref<Engine::AudioSource> SoundController::*which) {
    if (auto* sound = SoundController::Existing()) sound->PlaySound((sound->*which).get());
}

void OpenScreen(ScreensEnum screen) {
    if (auto* screens = Navigator()) screens->SetANewScreen(screen);
}

void TransitionEffect(bool on) {
    auto* screens = Navigator();
    if (!screens) return;
    if (on) screens->EnableTransitionEffect();
    else screens->DisableTransitionEffect();
}

void SessionStatus(GameStatus status) {
    if (auto* session = Session()) session->status(status);
}

// Without the services system the network counts as reachable, so its absence alone does not block
// multiplayer.
bool InternetReachable() {
    auto* services = Engine::World::Current().FindSystem<Engine::Services>();
    return !services || services->reachability().IsReachable();
}

void MarkLeftMultiplayer() {
    if (auto* ui = Ui()) ui->pressedBackFromMultiplayer = true;
}

void Disconnect() {
    if (auto* mp = MP::MultiplayerManager::Existing()) mp->Disconnect();
}

// The reward is named by its ToString text, so callers must report before they reset
// _lastRewardType to None.
void ReportAd(Analytic::AdAnalyticActions action, RewardAdType reward) {
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->AdAnalytic(action, kAdProvider, ToString(reward));
}

void ClearFreeLifeVideo() {
    if (auto* ui = Ui()) ui->isFreeLifeVideoAd(false);
}

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void ButtonScript::OnSingletonAwake() {
    // Going on would register ad observers that capture an object about to be destroyed.
    if (gameObject().pendingDestroy()) return;  // a duplicate on its way out
    auto* center = NotificationCenter::Me();
    auto text = [](const std::any& data) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. The provider then becomes an empty string, which affects only the log line,
        // and the ad result is still handled.
        const auto* provider = std::any_cast<std::string>(&data);
        return provider ? *provider : std::string();
    };
    center->AddObserver(this, kAdSuccess, [this, text](const std::any& data) { AdSuccess(text(data)); });
    center->AddObserver(this, kAdFail, [this, text](const std::any& data) { AdFail(text(data)); });
    center->AddObserver(this, kAdCancelled, [this, text](const std::any& data) { AdCancelled(text(data)); });
}

void ButtonScript::OnDestroy() {
    // The observers capture this, so they must be gone before the object is. If no center exists,
    // there is nothing left to unregister from.
    auto* center = NotificationCenter::Existing();
    if (!center) return;
    for (const auto name : {kAdSuccess, kAdFail, kAdCancelled}) center->RemoveLister(this, name);
}

// ---- Presses ------------------------------------------------------------------------------------

void ButtonScript::OnButtonClick(ButtonID buttonClicked) {
    // Runs before the id check below, so even an id that is not dispatched counts as the player's
    // first interaction.
    RecordFirstInteraction(buttonClicked);
    // These two play takeTestNMultiplayer from their own actions. EnterMultiplayer does so at
    // once, StartSinglePlayerTest only after it has found that the player has lives.
    if (buttonClicked != ButtonID::Regular && buttonClicked != ButtonID::Multiplayer)
        PlaySound(&SoundController::buttonclick);
    // Higher ids still get the click sound and the first-press record but have no action here.
    if (static_cast<int32_t>(buttonClicked) > kLastDispatchedButtonID) return;
    Dispatch(buttonClicked);
}

// Tells whether the managers behind a button are present, not whether a press would succeed: lives
// and connection are checked later by the actions themselves. Ids without a special need count as
// available.
bool ButtonScript::IsAvailable(ButtonID button) {
    using enum ButtonID;
    switch (button) {
        case ButtonID::Multiplayer:
        case BackFromMultiplayer:
        case RandomPlay:
        case PlayWithFriend:
        case FindPlayer:
        case ButtonID::Rematch:
        case CancelFindingMatch:
        case BackWithinMultiplayer:
        case ButtonID::StartToJoinWithFriend:
        case FindNewFromMultiplayer: return MP::MultiplayerManager::Existing() != nullptr;
        case ShareFromMultiplayer:
            // Sharing from multiplayer needs both managers, whereas plain Share needs only the
            // second.
            return MP::MultiplayerManager::Existing() && Utility::ShareManager::Existing();
        case Share: return Utility::ShareManager::Existing() != nullptr;
        case HighScore: {
            const auto* leaderboard = LeaderboardManager::Existing();
            return leaderboard && leaderboard->CanShowLeaderboard();
        }
        default: return true;
    }
}

void ButtonScript::RecordFirstInteraction(ButtonID button) {
    auto* record = Record();
    if (!record || record->isUserIntracted()) return;
    // The flag is stored and saved before the event is sent, so later presses return early and the
    // event is not repeated. With no record there is nowhere to remember this, and nothing is
    // reported.
    record->isUserIntracted(true);
    record->SaveData();
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->UserIntractionOccurs(ToString(button));
}

// Routes one id to its action. The three pointers are fetched once and may be null, so a case that
// uses them tests them first.
void ButtonScript::Dispatch(ButtonID button) {
    using enum ButtonID;
    auto* screens = Navigator();
    auto* ui = Ui();
    auto* record = Record();
    // There is no default label, so an id added to the enumeration does nothing until it gets a
    // case here.
    switch (button) {
        case Restart: PlayGame(true); break;
        // The call is qualified because using enum brings in an enumerator of the same name that
        // hides the free function. The same holds for the other Tavrix::Game:: calls in this
        // switch.
        case ButtonID::NextQuestion: Tavrix::Game::NextQuestion(); break;
        case Regular: StartSinglePlayerTest(); break;
        case HighScore:
            if (auto* board = LeaderboardManager::Existing()) board->ShowLeaderboard();
            break;
        case Settings:
            OpenScreen(ScreensEnum::Settings);
            TransitionEffect(false);
            SlideSettingsPanel(kSettingsOpenY, {});
            break;
        case SettingsBack:
            TransitionEffect(false);
            // The screen is left only from the slide's completion, so the panel moves out before
            // settingBack goes to the previous screen.
            SlideSettingsPanel(kSettingsClosedY, [this] { settingBack(); });
            break;
        case MusicOnOff:
            if (record) {
                // The stored flag flips first, and the sound controller then gets the opposite of
                // the new value: true becomes false in the record and OnOffBGSound receives true.
                // Reading the flag before the flip would reverse the result.
                record->musicButton(!record->musicButton());
                if (auto* sound = SoundController::Existing()) sound->OnOffBGSound(!record->musicButton());
            }
            break;
        case SFXOnOff:
            if (record) {
                // Works like the music case: flip first, then pass the inverse of the new value.
                record->sfxButton(!record->sfxButton());
                if (auto* sound = SoundController::Existing()) sound->OnOffSFXSound(!record->sfxButton());
            }
            break;
        case ResetAttempts: AskToResetAttempts(); break;
        case ButtonID::ReviewApp: Tavrix::Game::ReviewApp(); break;
        case Share: ShareRegular(); break;
        case Home: GoHome(); break;
        // Opens gameplay without checking lives and without PlayGame, unlike Regular, which does
        // both.
        case Play: OpenGameplay(); break;
        case ContinueFromLogin: OpenScreen(ScreensEnum::MainMenu); break;
        case DontRidiculeMe: PayDontRidicule(); break;
        case RegularAchievement:
            if (ui) ui->ShowSingleplayerAchievements();
            OpenScreen(ScreensEnum::Achievements);
            break;
        case SkipQuestion: PaySkipQuestion(); break;
        case StoreBack: LeaveStore(); break;
        case Pause:
            TransitionEffect(false);
            OpenScreen(ScreensEnum::Pause);
            SessionStatus(GameStatus::InBetweenSession);
            break;
        case AchievementPopupButton:
            if (ui) ui->HideAchievementPopup();
            break;
        case Resume:
            // The three resume buttons make the same session call and differ only in the
            // transition effect: Resume turns it on, ResumeFromPause turns it off and
            // ResumeFromRedicule leaves it as it is.
            TransitionEffect(true);
            ResumeAfterFailOrRidicule();
            break;
        case ButtonID::Multiplayer: EnterMultiplayer(); break;
        case BackFromMultiplayer:
            TransitionEffect(false);
            Disconnect();
            MarkLeftMultiplayer();
            break;
        case RandomPlay:
        case PlayWithFriend:
            TransitionEffect(true);
            // The mode is set up before the panel opens. Both ids share the case, and the id
            // itself picks the mode.
            SetMultiplayerScreen(ui, button == RandomPlay ? MP::MultiplayerMode::RandomPlay
                                                          : MP::MultiplayerMode::PlayWithFriends);
            OpenScreen(ScreensEnum::MultiplayerGamePanel);
            break;
        case FindPlayer:
            TransitionEffect(false);
            StartFindingMatch();
            break;
        // Without this-> the name would mean the enumerator, which hides the member function in
        // this scope.
        case ButtonID::Rematch: this->Rematch(); break;
        case CancelFindingMatch:
            TransitionEffect(false);
            // The cancel flag is raised before the search is cancelled, so it is already set for
            // whatever the cancellation triggers.
            if (auto* mp = MP::MultiplayerManager::Existing()) mp->cancelMatchFinding = true;
            CancelFindingmatch(true);
            break;
        case ShareFromMultiplayer: Tavrix::Game::MultiplayerNicknameShare(); break;
        case BackWithinMultiplayer:
            TransitionEffect(false);
            if (auto* mp = MP::MultiplayerManager::Existing()) {
                // In contrast to CancelFindingMatch, the flag is cleared here. The room is left
                // only when the status is JoinedRoom; with any other status leaveRoom is false.
                mp->cancelMatchFinding = false;
                CancelFindingmatch(mp->status() == MP::ConnectionStatus::JoinedRoom);
            }
            break;
        case AchievementSingleplayer:
            if (ui) ui->ShowSingleplayerAchievements();
            break;
        case AchievementMultiplayer:
            if (ui) ui->ShowMultiplayerAchievements();
            break;
        case TestOnOff: SetTestMode(); break;
        case ButtonID::RestartLevelNGetLife: Tavrix::Game::RestartLevelNGetLife(); break;
        // This only starts the video. The life is handled later, when an ad notification reaches
        // one of the Run...Continuation methods.
        case WatchVideoLife: StartVideoFor(RewardAdType::RewardWatchVideo4Life); break;
        case ResumeFromPause:
            TransitionEffect(false);
            ResumeAfterFailOrRidicule();
            break;
        case ButtonID::StartToJoinWithFriend: Tavrix::Game::StartToJoinWithFriend(); break;
        case ResumeFromRedicule: ResumeAfterFailOrRidicule(); break;
        case LocalPushOnOff:
            if (record) record->localPushNotification(!record->localPushNotification());
            break;
        case AchevementBack:
            if (screens) screens->BackScreen();
            break;
        case LevelClearClaim:
            if (ui) ui->LevelClearClaim();
            break;
        // If this video fails or is cancelled, the continuation falls back to LevelClearClaim, the
        // same call the plain claim button makes.
        case LevelClearClaim2x: StartVideoFor(RewardAdType::RewardLevelClearClaim2x); break;
        case AchievementPopupClaim2x: StartVideoFor(RewardAdType::RewardAchievementCliam2x); break;
        case ResumeFromLevelClear:
            if (ui) ui->ShowMokyeLevelAnimation();
            break;
        case FBLike: GoNLikeFBPage(); break;
        case FindNewFromMultiplayer: FindNewOpponent(); break;
        // Handled by their own components, or retired.
        case HighScoreBack:
        case HighScoreMultiplayerTab:
        case HighScoreRegularTab:
        case MultiplayerAchievement:
        case ButtonNext:
        case ButtonPrev:
        case AcceptChallenge:
        case JoinGame:
        case WatchVideoBanana:
        case AchievementClaim:
        case AchievementPopupClaim: break;
    }
}

// ---- Actions ------------------------------------------------------------------------------------

void ButtonScript::StartSinglePlayerTest() {
    // Lives are checked before anything changes, so a refused press leaves the game mode and the
    // test flags as they were and sends no start event.
    if (!HasLives()) {
        OpenGetMoreLives(LowOnLifeFor::TakeATest);
        return;
    }
    TransitionEffect(true);
    if (auto* record = Record()) record->currentGameMode(GameMode::SinglePlayer);
    // Mode and test flags are written before OpenGameplay and PlayGame below, so both run with the
    // new values in place. Moving these lines down would let the game start under the previous
    // mode.
    if (auto* session = Session(); session && session->isTestingMode) {
        session->testingQuestion_regularModeStart = true;
        session->testingQuestion_isTestModeOn = true;
    }
    Log::l("Take Test and multiplayer");
    PlaySound(&SoundController::takeTestNMultiplayer);
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->GameStart(GameMode::SinglePlayer);
    OpenGameplay();
    PlayGame(true);
}

// Passes a series of gates in order: network, lives, nickname. The first one that fails gives its
// own response and ends the press, and PlayMultiplayer is reached only when all three pass.
void ButtonScript::EnterMultiplayer() {
    PlaySound(&SoundController::takeTestNMultiplayer);
    if (!InternetReachable()) {
        ShowOkPopup("Please connect to the internet.", "Oops");
        return;
    }
    if (!HasLives()) {
        // Records why the player is being sent away before the offer opens.
        toStoreFromGameplayDueToLackOfFunds(true);
        TransitionEffect(false);
        OpenGetMoreLives(LowOnLifeFor::Multiplayer);
        return;
    }
    auto* record = Record();
    if (record && record->playerNickname().empty()) {
        Log::l("No nick name entering nick name");
        // The press ends here, and this method does not go on to the match after the name is
        // entered. The step captures nothing and looks the session up again when it fires.
        AfterRealSeconds(0.05f, [] { EnterNickName(); });
        return;
    }
    if (auto* ui = Ui()) ui->SetPlayerID();
    TransitionEffect(false);
    PlayMultiplayer();
}

// Leaves the finished match for a new opponent if the player has lives; otherwise it offers more,
// with FindNew as the reason.
void ButtonScript::FindNewOpponent() {
    Log::l("Clicked on Find New from Multiplayer result");
    if (HasLives()) {
        TransitionEffect(true);
        SessionStatus(GameStatus::OutOfSession);
        auto* mp = MP::MultiplayerManager::Existing();
        // A computer match ended the connection: the next opponent needs it back.
        if (mp && mp->status() == MP::ConnectionStatus::Disconnected) {
            // Only the connection is requested on this path: the room is not left and no screen is
            // opened here.
            mp->Connect();
            return;
        }
        // Still connected, so the old room is left before the mode screen opens. Without a manager
        // the screen opens all the same.
        if (mp) mp->LeaveRoom(true);
        OpenScreen(ScreensEnum::MultiplayerMode);
        return;
    }
    Log::l("Clicked on Find New from Multiplayer result and have no life");
    toStoreFromGameplayDueToLackOfFunds(true);
    TransitionEffect(false);
    OpenGetMoreLives(LowOnLifeFor::FindNew);
}

// Chooses where the store leads back to from why it was opened and whether the player now has
// lives. A visit with reason None returns to the previous screen; one opened for Multiplayer
// continues through GamePlay with 3 lives but ends at the main menu with 0.
void ButtonScript::LeaveStore() {
    TransitionEffect(false);
    if (auto* ui = Ui()) ui->GameModeChanged();
    if (lowOnLifeFor() == LowOnLifeFor::None) {
        Log::l("normal store close");
        if (auto* screens = Navigator()) screens->BackFromScreen();
    } else if (HasLives()) {
        Log::l("low on life has value with life for takeTest/multiplayer");
        GamePlay();
    } else {
        Log::l("low on life has value without life");
        // The player came for lives and leaves without one, so the pending match is given up: the
        // search is flagged as cancelled and the connection dropped before the main menu opens.
        if (auto* mp = MP::MultiplayerManager::Existing()) mp->cancelMatchFinding = true;
        Disconnect();
        OpenScreen(ScreensEnum::MainMenu);
    }
}

// The press only opens the question. ResetData runs from the popup's callback through OnResetYes,
// so progress stays untouched until the player answers.
void ButtonScript::AskToResetAttempts() {
    if (auto* ui = Ui())
        ui->ShowPopUp("Your progress goes back to the first question. Reset it?", {"OK", "Cancel"}, TypeOfPopUpButtons::YesNo,
                      TypeOfPopUp::Buttoned, 0, [this] { OnResetYes(); }, {}, "Reset Progress");
}

// Shows the main menu and ends the session in every mode, then does the extra work of leaving a
// match if the current mode is multiplayer.
void ButtonScript::GoHome() {
    TransitionEffect(true);
    OpenScreen(ScreensEnum::MainMenu);
    SessionStatus(GameStatus::OutOfSession);
    auto* record = Record();
    auto* mp = MP::MultiplayerManager::Existing();
    // Single-player games stop here. Without this test, going home from one would also call
    // LeaveMatch.
    if (!record || !mp || record->currentGameMode() != GameMode::Multiplayer) return;
    if (mp->status() != MP::ConnectionStatus::Disconnected) {
        // Both flags are set before Disconnect, so code that reacts to the lost connection can
        // already see that the player left on purpose.
        MarkLeftMultiplayer();
        mp->cancelMatchFinding = true;
        mp->Disconnect();
    }
    // A computer match needs no connection: going home has to end it too.
    if (auto* session = Session()) session->LeaveMatch();
}

// Moves the settings panel to the given height and runs onDone when it arrives; an empty onDone is
// allowed.
void ButtonScript::SlideSettingsPanel(float localY, std::function<void()> onDone) {
    auto* ui = Ui();
    Engine::GameObject* panel = ui ? ui->_settingsPanel.get() : nullptr;
    if (!panel) {
        // Without a panel there is no tween to wait for, so the follow-up runs at once. Otherwise
        // SettingsBack would never leave the screen.
        if (onDone) onDone();
        return;
    }
    auto slide = Engine::DOAnchorPosY(panel->rectTransform(), localY, kSettingsSlideSeconds)
                     .SetEase(Engine::Ease::Linear)
                     .SetUpdate(true);
    if (onDone) slide.OnComplete(std::move(onDone));
}

// The UI has already decided the price. A life is settled at once through DontRediculeWithLife,
// while a video defers the result to WatchedVideoForDontRediculeSuccess.
void ButtonScript::PayDontRidicule() {
    auto* ui = Ui();
    if (!ui) return;
    switch (ui->moveWithLifeOrVideo) {
        case VideoLifeBaseReward::Life: ui->DontRediculeWithLife(); break;
        case VideoLifeBaseReward::Video: StartVideoFor(RewardAdType::RewardDontRediculeMe); break;
        case VideoLifeBaseReward::None: break;
    }
}

// Skips the question for a life or a video. The life path passes true to SkippedQuestion, and the
// video path ends with false, so a player who watched is not charged a life as well.
void ButtonScript::PaySkipQuestion() {
    auto* ui = Ui();
    if (!ui) return;
    switch (ui->moveWithLifeOrVideo) {
        case VideoLifeBaseReward::Life: SkippedQuestion(true); break;
        case VideoLifeBaseReward::Video:
            // The fail screen goes away before the video; a failed or cancelled video brings it
            // back through WatchVideoForSkipQuestionFailed.
            ui->HideQuestionFailed();
            StartVideoFor(RewardAdType::RewardSkipQuestion);
            break;
        case VideoLifeBaseReward::None: break;
    }
}

// Asks for a rematch only while the player has lives. Otherwise the lives offer opens with its own
// reason, distinct from entering multiplayer or finding a new opponent.
void ButtonScript::Rematch() {
    if (HasLives()) {
        if (auto* mp = MP::MultiplayerManager::Existing()) mp->RematchRequest();
        return;
    }
    toStoreFromGameplayDueToLackOfFunds(true);
    TransitionEffect(false);
    OpenGetMoreLives(LowOnLifeFor::MultiplayerRematchRequest);
}

void ButtonScript::settingBack() {
    if (auto* screens = Navigator()) screens->BackFromScreen();
}

void ButtonScript::OnResetYes() {
    if (auto* record = Record()) record->ResetData(ResetType::Progress);
}

// ---- Rewarded videos ----------------------------------------------------------------------------

void ButtonScript::StartVideoFor(RewardAdType reward) {
    // Must be set before ShowAd: the notifications carry only a provider name, so this field is
    // the one link between a result and the reward it belongs to.
    _lastRewardType = reward;
    // The placement is the enumerator's text, so changing that text also changes which placement
    // is requested.
    const std::string placement = ToString(reward);
    auto* ads = AdsZIR::Me();
    if (ads && ads->IsAdAvailable(placement)) {
        ads->ShowAd(placement);
        return;
    }
    ShowOkPopup("Reward currently not available.", "Sorry...");
}

// Handles a completed video after a delay. The reward is read again when the step runs, not
// captured here, so _lastRewardType has to keep its value until then.
void ButtonScript::AdSuccess(const std::string& provider) {
    Log::l("{0} Ad Successful for {1}", provider, ToString(_lastRewardType));
    AfterRealSeconds(kAdSuccessDelay, [this] {
        // The report and the continuation both read the field, so it is reset last. Clearing it
        // earlier would report None and give no reward.
        ReportAd(Analytic::AdAnalyticActions::Complete, _lastRewardType);
        RunSuccessContinuation();
        _lastRewardType = RewardAdType::None;
    });
}

// Follows the same delayed pattern as success, with its own delay. A failure is logged but sends
// no analytics event, whereas completed and skipped videos do.
void ButtonScript::AdFail(const std::string& provider) {
    Log::l("{0} ad fail for {1}", provider, ToString(_lastRewardType));
    AfterRealSeconds(kAdFailOrCancelDelay, [this] {
        RunFailContinuation();
        _lastRewardType = RewardAdType::None;
    });
}

void ButtonScript::AdCancelled(const std::string& provider) {
    Log::l("{0} ad cancelled for {1}", provider, ToString(_lastRewardType));
    AfterRealSeconds(kAdFailOrCancelDelay, [this] {
        // A cancelled video is reported as Skip, again while the field still holds the reward.
        ReportAd(Analytic::AdAnalyticActions::Skip, _lastRewardType);
        RunCancelContinuation();
        _lastRewardType = RewardAdType::None;
    });
}

// Grants what the finished video was for. The outcome depends on _lastRewardType alone.
void ButtonScript::RunSuccessContinuation() {
    auto* ui = Ui();
    switch (_lastRewardType) {
        case RewardAdType::RewardDontRediculeMe: WatchedVideoForDontRediculeSuccess(); break;
        // False means that no life is deducted, as the video has paid for the skip.
        case RewardAdType::RewardSkipQuestion: OnVideoWatchedSkipQuestion(false); break;
        case RewardAdType::RewardAchievementCliam2x:
            if (ui) ui->ShowAchivementClaimedInfo(true);
            break;
        case RewardAdType::RewardLevelClearClaim2x:
            if (ui) ui->LevelClearClaim2x();
            break;
        case RewardAdType::RewardWatchVideo4Life:
            // The free-life flag is cleared in all three outcomes, each time before the session is
            // told the result, so it does not outlast the video.
            ClearFreeLifeVideo();
            WatchedVideoForLifeSuccess();
            break;
        // None covers a notification that arrives when no reward is pending; it passes without
        // effect.
        case RewardAdType::None:
        case RewardAdType::RewardBack5Question: break;
    }
}

// Gives the player the fallback for a video that could not be shown to the end: the plain claim
// instead of the doubled one, or the way back to the choice they had.
void ButtonScript::RunFailContinuation() {
    auto* ui = Ui();
    switch (_lastRewardType) {
        case RewardAdType::RewardDontRediculeMe: WatchVideoForDontRediculeFailed(); break;
        case RewardAdType::RewardSkipQuestion: WatchVideoForSkipQuestionFailed(); break;
        case RewardAdType::RewardAchievementCliam2x:
            // False here and true after success let the same screen tell the plain claim from the
            // doubled one.
            if (ui) ui->ShowAchivementClaimedInfo(false);
            break;
        case RewardAdType::RewardLevelClearClaim2x:
            if (ui) ui->LevelClearClaim();
            break;
        case RewardAdType::RewardWatchVideo4Life:
            ClearFreeLifeVideo();
            WatchVideoForLifeFailed();
            break;
        case RewardAdType::None:
        case RewardAdType::RewardBack5Question: break;
    }
}

// Cancelling leads to much the same fallbacks as a failure, but they wait behind a popup until the
// player presses OK. The life video is the exception and goes straight to its result.
void ButtonScript::RunCancelContinuation() {
    switch (_lastRewardType) {
        case RewardAdType::RewardDontRediculeMe:
            // AdCancelled resets _lastRewardType soon after this popup is requested, so a callback
            // passed here must not rely on that field; each one already knows its own case.
            ShowVideoQuitterPopup([this] { WatchVideoForDontRediculeCancelled(); });
            break;
        case RewardAdType::RewardSkipQuestion:
            ShowVideoQuitterPopup([this] { WatchVideoForSkipQuestionCancelled(); });
            break;
        case RewardAdType::RewardAchievementCliam2x:
            // Captures nothing: the UI is looked up when the callback runs, which may be long
            // after the popup was requested.
            ShowVideoQuitterPopup([] {
                if (auto* ui = Ui()) ui->ShowAchivementClaimedInfo();
            });
            break;
        case RewardAdType::RewardLevelClearClaim2x:
            ShowVideoQuitterPopup([] {
                if (auto* ui = Ui()) ui->LevelClearClaim();
            });
            break;
        case RewardAdType::RewardWatchVideo4Life:
            ClearFreeLifeVideo();
            WatchVideoForLifeCancelled();
            break;
        case RewardAdType::None:
        case RewardAdType::RewardBack5Question: break;
    }
}

void ButtonScript::WatchedVideoForDontRediculeSuccess() {
    if (auto* ui = Ui()) ui->DontRediculeMe();
}

// A failed don't-ridicule video leaves the player on the warning, free to choose again.
void ButtonScript::WatchVideoForDontRediculeFailed() {}

void ButtonScript::WatchVideoForDontRediculeCancelled() {
    // Hiding and then showing again presents the question-failed screen afresh, with the choice
    // open once more.
    if (auto* ui = Ui()) {
        ui->HideQuestionFailed();
        ui->ShowQuestionFailed();
    }
}

void ButtonScript::WatchedVideoForSkipQuestionSuccess() { OnVideoWatchedSkipQuestion(false); }

// The fail screen comes back as the player left it (same mocking line, buttons ready); only the way
// the skip is paid is decided again.
void ButtonScript::WatchVideoForSkipQuestionFailed() {
    if (auto* ui = Ui()) {
        // The skip button is set up again before the screen returns, so the player does not see
        // the earlier payment choice on it.
        ui->ResetupFailScreeenSkipButton();
        ui->ReShowQuestionFailOnSkipVideoCanclledOrFail();
    }
}

// For the fail screen a cancelled video counts the same as a failed one; the only difference is
// the popup shown beforehand.
void ButtonScript::WatchVideoForSkipQuestionCancelled() { WatchVideoForSkipQuestionFailed(); }

void ButtonScript::OnVideoWatchedSkipQuestion(bool deductLife) { SkippedQuestion(deductLife); }

// Shows the one-button popup and hands afterOk over as its callback. Without a UI neither the
// popup nor the callback happens.
void ButtonScript::ShowVideoQuitterPopup(std::function<void()> afterOk) {
    if (auto* ui = Ui())
        ui->ShowPopUp("Mama said, don't give reward to video quitters!!", {"OK"}, TypeOfPopUpButtons::Ok,
                      TypeOfPopUp::Buttoned, 0, std::move(afterOk), {}, "So sorry!");
}

// A plain message whose callbacks are empty, so closing it triggers nothing further. Without a UI
// it is silently dropped.
void ButtonScript::ShowOkPopup(const std::string& text, const std::string& heading) {
    if (auto* ui = Ui()) ui->ShowPopUp(text, {"OK"}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, {}, {}, heading);
}

// Runs a step once after the given time. The ad steps capture this, so the call is tied to the
// game object through SetTarget; a new caller should keep in mind that managers may have changed
// or gone by the time the step runs.
void ButtonScript::AfterRealSeconds(float seconds, std::function<void()> step) {
    Engine::Tweens::DelayedCall(seconds, std::move(step), true).SetTarget(gameObject());
}

}  // namespace Tavrix::Game
