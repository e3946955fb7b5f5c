/*
 * Turns changes of the player record, session events and new questions into what the screen shows.
 * Most record listeners receive no value: they read it through Record() and do nothing while no
 * record is loaded. Start subscribes to the session's clock, match countdown and store events and
 * keeps the ids that OnDestroy hands back. SetUI picks a panel by pattern and remembers it for
 * HideQuestionPanel, while SetTimerText turns clock ticks into the displayed time and ResetTimer
 * reuses it with a negative second.
 */
#include "presentation/UIManager.h"

#include <algorithm>
#include <string>

#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/ui/Image.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/CatalogueRules.h"
#include "questions/QuestionPanel.h"
#include "questions/QuestionUIInfo.h"
#include "questions/UI_Base.h"
#include "questions/UI_Timer.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

namespace {

void ShowText(const std::vector<Engine::Ref<Engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->text = text;
}

void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

void ShowOne(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The record the listeners read; nullptr before it is loaded.
GameDataManager* Record() {
    // The manager can exist before its data does, so both are tested; callers then need only one
    // null check.
    auto* data = GameDataManager::Existing();
    return data && data->data ? data : nullptr;
}

// Hides every variant, then shows the one for `location` (1: top, 2: bottom) when it is not Off.
template <typename Location>
void Place(const std::vector<Engine::Ref<Engine::GameObject>>& variants, Location& current, Location location) {
    // The early return means a repeated request does not switch the objects off and on again, and
    // DontChange never gets stored in `current`.
    if (location == current || location == Location::DontChange) return;
    ShowAll(variants, false);
    current = location;
    // Locations count from 1 and the list from 0: top (1) gives index 0, bottom (2) gives index 1.
    // The index is used only after the tests below, so Off and a list that is too short show
    // nothing, though `current` is already updated.
    const auto index = static_cast<size_t>(location) - 1;
    if (location != Location::Off && index < variants.size()) ShowOne(variants[index], true);
}

}  // namespace

// Hiding both first means the result does not depend on which look was visible before.
void OnOffObjects::Show(bool on) const {
    ShowOne(onGO, false);
    ShowOne(offGO, false);
    ShowOne(on ? onGO : offGO, true);
}

void UIManager::Start() {
    ShowAll(_debugModeGos, false);
    // Without a session at this point nothing is subscribed, and the four ids stay 0. Nothing in
    // this method tries again later.
    if (auto* session = GameManager::Existing()) {
        // Each callback keeps its own copy of this Ref and tests it before use, since an event may
        // fire after the manager is gone.
        const Engine::Ref<UIManager> self(this);
        _timeTicking = session->timeTicker.Subscribe([self](int32_t second) {
            if (self) self->SetTimerText(second);
        });
        _countdownTicking = session->multiplayerCountdown.Subscribe([self](int32_t seconds) {
            if (self) self->SetMultiplayerTimerText(seconds);
        });
        _storeOpening = session->OnStoreOpen.Subscribe([self] {
            if (self) self->GameManagerOnStoreOpen();
        });
        _storeClosing = session->OnStoreClose.Subscribe([self] {
            if (self) self->GameManagerOnStoreClose();
        });
    }
    SetLeaderboradImages();
    // The free-life buttons are drawn as unavailable before the repeating check starts, so they do
    // not offer a video that nobody has checked for.
    isFreeLifeVideoAd(false);
    _freeLifeAdCheck = StartCoroutine(CheckForFreeLifeAd());
    ShowOne(_testModeGroup, false);
    if (auto* data = Record()) data->testMode(false);
    // Only x is reset to 0; each group keeps the y position it has in the scene.
    for (auto* group : {_mainmenuOtherButtonGrp.get(), _settingTopButtons.get()})
        if (group) group->rectTransform().anchoredPosition.x = 0;
}

void UIManager::OnDestroy() {
    // With no player data manager left, the method returns before it touches the session, and the
    // subscriptions stay as they are.
    if (!GameDataManager::Existing()) return;
    if (auto* session = GameManager::Existing()) {
        session->timeTicker.Unsubscribe(_timeTicking);
        session->multiplayerCountdown.Unsubscribe(_countdownTicking);
        session->OnStoreOpen.Unsubscribe(_storeOpening);
        session->OnStoreClose.Unsubscribe(_storeClosing);
    }
}

// The only listener here that is handed its value, so it works without a loaded record.
void UIManager::ResetDataChanged(bool isResetDone) {
    if (auto* image = _resetDataImg.get()) image->sprite = isResetDone ? _resetDoneSprite : _resetNotDoneSprite;
}

// The life counter belongs to single-player play; a two-player match hides it wherever it was.
void UIManager::GameModeChanged() {
    auto* data = Record();
    if (!data) return;
    // Single-player mode passes DontChange, so leaving a match does not bring the counter back
    // here; a later call has to ask for a place.
    ChangeLifeStoreButtonVisibility(data->currentGameMode() == GameMode::Multiplayer ? Screens::StoreVisibility::Off
                                                                                     : Screens::StoreVisibility::DontChange);
}

void UIManager::RemainingLevelsChanged() {
    if (auto* data = Record()) ShowText(_remainingLevels, "Remaining Levels: " + std::to_string(data->remainingLevels()));
}

void UIManager::OverallAttemptsChanged() {
    if (auto* data = Record()) ShowText(_overallAttempts, "Total Attempts: " + std::to_string(data->overallAttemptsTaken()));
}

void UIManager::LivesChanged() {
    auto* data = Record();
    if (!data) return;
    ShowText(_liveText, std::to_string(data->totalLives()));
    // The badges are switched on at each change of the lives, whatever the number is.
    ShowAll(_plusInLifeScreen, true);
}

void UIManager::ScoreChanged() {
    auto* data = Record();
    if (!data) return;
    // Built once, so both kinds of label carry the same text.
    const std::string text = "Score: " + std::to_string(data->score());
    ShowText(_scoreTexts, text);
    ShowText(_scoreTextPros, text);
}

void UIManager::MusicStateChanged() {
    auto* data = Record();
    if (!data) return;
    for (const OnOffObjects& pair : _musicButton) pair.Show(data->musicButton());
    // The switch says "on" while the sound controller expects "mute", hence the negation:
    // musicButton() true becomes OnOffBGSound(false). The buttons are redrawn even when there is
    // no sound controller.
    if (auto* sound = SoundController::Existing()) sound->OnOffBGSound(!data->musicButton());
}

void UIManager::SFXStateChanged() {
    auto* data = Record();
    if (!data) return;
    for (const OnOffObjects& pair : _sfxButton) pair.Show(data->sfxButton());
    // Negated for the same reason as the music switch: sfxButton() false becomes
    // OnOffSFXSound(true).
    if (auto* sound = SoundController::Existing()) sound->OnOffSFXSound(!data->sfxButton());
}

void UIManager::LocalPushStateChanged() {
    auto* data = Record();
    if (!data) return;
    for (const OnOffObjects& pair : _localPushButton) pair.Show(data->localPushNotification());
}

void UIManager::TestModetateChanged() {
    auto* data = Record();
    if (!data) return;
    _testModeButton.Show(data->testMode());
    ShowOne(_testModeStartWith, data->testMode());
}

void UIManager::SetPlayerID() {
    if (auto* data = Record()) ShowText(_playerIDs, data->playerNickname());
}

// Place compares with and updates _curSocreButtonLocaion, so changing the score objects elsewhere
// would leave that record out of step.
void UIManager::ChangeScoreVisibility(Screens::ScoreVisibility location) {
    Place(_scoreObject, _curSocreButtonLocaion, location);
}

void UIManager::ChangeLifeStoreButtonVisibility(Screens::StoreVisibility location) {
    Place(_livesObject, _curStoreButtonLocaion, location);
}

// ---- Main menu and its offers -------------------------------------------------------------------------

void UIManager::ShowMainMenuItems() {
    ShowOne(_mainmenuOtherButtonGrp, true);
    ShowButtons();
    Log::l("Checking for welcome back bonus");
    auto* session = GameManager::Existing();
    if (!session) return;
    // The session runs its check first and its answer is read afterwards; the order matters if the
    // check is what sets that answer.
    session->CheckForWelcomBackBonus();
    if (!session->willGetWelcomeBackBonus()) return;
    Log::l("Welcome back bonus is available displaying popup");
    ShowWelcomebackBonus();
}

void UIManager::HideMainMenuItems() { ShowOne(_mainmenuOtherButtonGrp, false); }

void UIManager::ShowButtons() {
    ShowOne(_takeTestBtn, true);
    ShowOne(_playWithFriendsBtn, true);
}

void UIManager::HideGamePlayButtons() {
    ShowOne(_takeTestBtn, false);
    ShowOne(_playWithFriendsBtn, false);
}

void UIManager::ShowWelcomebackBonus() {
    auto* session = GameManager::Existing();
    // A missing label or session leaves the old text, and the popup is shown all the same. A value
    // of 3 reads "+ 3".
    if (auto* label = _welcomeBackRewardText.get(); label && session)
        label->text = "+ " + std::to_string(session->welcameBackRewardValue());
    ShowOne(_welcomeBackPopup, true);
}

void UIManager::ClaimWelcomebackBonus() {
    if (auto* sound = SoundController::Existing()) sound->PlaySound(sound->buttonclick.get());
    // The popup is hidden before the session pays, so it is already gone when anything the payment
    // triggers runs.
    ShowOne(_welcomeBackPopup, false);
    if (auto* session = GameManager::Existing()) session->GiveRewardForCameBack();
}

void UIManager::GameManagerOnStoreOpen() {
    auto* screens = ScreenManager::Existing();
    if (!screens) return;
    const ScreensEnum current = screens->currentScreen;
    // On other screens the images keep the tint they had.
    if (current != ScreensEnum::MainMenu && current != ScreensEnum::GamePlay) return;
    const Engine::Color tint = current == ScreensEnum::MainMenu ? _menuTintColor : _gameplayTintColor;
    for (const auto& image : _colorChangeTints)
        if (image) image->color = tint;
}

void UIManager::SetLeaderboradImages() {
    for (const auto& image : _highsocreImages)
        if (image) image->sprite = _serviceHighScoreIcon;
    for (const auto& image : _achievementImages)
        if (image) image->sprite = _serviceAchievementIcon;
}

void UIManager::ShowHide(Engine::GameObject* object, ShowHideAction action) {
    // Show is the one action that activates; any other value hides.
    if (object) object->SetActive(action == ShowHideAction::Show);
}

void UIManager::ShowHide(const std::vector<Engine::Ref<Engine::GameObject>>& objects, ShowHideAction action) {
    ShowAll(objects, action == ShowHideAction::Show);
}

// ---- Question header and panels ---------------------------------------------------------------------

UIPanelHolder UIPanelHolder::For(QPattern pattern, Engine::Ref<UI_Base> panel) {
    return {Tavrix::Core::Extension::EnumUtil::ToString(pattern), pattern, std::move(panel)};
}

void UIManager::SetUI(QPattern pattern, const QuestionUIInfo& info) {
    // The old panels go and the current one is forgotten before the search. A pattern without a
    // usable entry therefore leaves no panel on screen, and HideQuestionPanel then has nothing to
    // act on.
    HideAllQuestionPanels();
    _currentQuestionPanel.Reset();
    // The first match wins. If its Panel is unset, the method gives up below and does not try a
    // later entry of the same pattern.
    const auto entry = std::find_if(QuestionUIPanels.begin(), QuestionUIPanels.end(),
                                    [pattern](const UIPanelHolder& holder) { return holder.Pattern == pattern; });
    if (entry == QuestionUIPanels.end()) return;
    UI_Base* panel = entry->Panel.get();
    if (!panel) return;
    _currentQuestionPanel = panel;
    // The panel's object is active by the time it receives `info`; keep this order for panels that
    // set themselves up when enabled.
    panel->gameObject().SetActive(true);
    panel->SetUI(info);
}

void UIManager::HideQuestionPanel() {
    // The panel stays stored as the current one after it is hidden; only SetUI replaces or clears
    // it in this code.
    if (auto* panel = _currentQuestionPanel.get()) panel->gameObject().SetActive(false);
}

void UIManager::HideAllQuestionPanels() {
    for (const UIPanelHolder& holder : QuestionUIPanels)
        if (auto* panel = holder.Panel.get()) panel->gameObject().SetActive(false);
}

void UIManager::OnGameOutOfSession() {
    auto* container = _questionPanel.get();
    if (!container) return;
    // The panels are reset while their container is still active, and only then is it switched
    // off.
    container->ResetAllPanels();
    container->gameObject().SetActive(false);
}

void UIManager::ShowSecondaryQuestion(std::string_view /*unused*/) {
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (!question || question->SecondaryQuestion.empty()) return;
    // Set even when the label is unset, so the flag tells that the secondary text was chosen, not
    // that a label drew it.
    isSecondaryQuestionShown = true;
    if (auto* label = questionText.get()) label->text = question->SecondaryQuestion.front();
}

void UIManager::SetTimerText(int32_t time) {
    auto* timer = _uiTimer.get();
    auto* session = GameManager::Existing();
    if (!timer || !session) return;
    const BaseQuestion* question = session->GetCurrentQuestion(false);
    const bool countsUp = question && question->Pattern == QPattern::XYZSeconds;
    // The clock ticks on until the verdict is shown; an answered question's countdown stands still.
    if (!countsUp && session->questionTimer <= 0 && time > 0) return;
    // With questionTimer at 30, second 12 shows 18 and second 35 shows 0, not -5. A counting-up
    // question shows 12 and 35 as they are.
    timer->SetTime(countsUp ? time : std::max(0, session->questionTimer - time));
}

// A negative second makes the subtraction yield the full time: for a 30-second question with
// questionTimer at 0, SetTimerText(-30) shows 0 + 30 = 30. The negative value also passes that
// method's test for a stopped countdown, which holds back only times above 0. With no question,
// passing 0 shows questionTimer itself, or 0 if that is negative.
void UIManager::ResetTimer() {
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    if (question && question->Pattern != QPattern::XYZSeconds)
        SetTimerText(-RoundedSeconds(question->TimeForQuestion));
    else
        SetTimerText(0);
}

// PatternString is derived data: SetUI matches on Pattern alone, so editing the string by hand
// does not change which panel is found, and the next call overwrites it.
void UIManager::OnValidate() {
    for (UIPanelHolder& holder : QuestionUIPanels)
        holder.PatternString = Tavrix::Core::Extension::EnumUtil::ToString(holder.Pattern);
}

}  // namespace Tavrix::Game
