/*
 * Moves between screens by switching scene objects on and off. SetANewScreen records where the
 * player came from and then calls ShowScreen, which hides the old screens, pauses or resumes the
 * session, shows the new object and reports the visit. BackScreen enters ShowScreen with the
 * current screen and pops the stack instead. The authored records in Screens decide whether a
 * screen can be left backwards and which background and counters it gets.
 */
#include "presentation/ScreenManager.h"

#include <algorithm>

#include "gameflow/GameManager.h"
#include "presentation/UIManager.h"
#include "platform/tween/TweenSystem.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

bool StaysOpenOverBeneath(ScreensEnum screen) {
    return screen == ScreensEnum::Settings || screen == ScreensEnum::Login;
}

bool OneOf(ScreensEnum value, std::initializer_list<ScreensEnum> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

// Splash is current from here on, so a first move to a stacked screen puts Splash on the back
// stack.
void ScreenManager::Start() {
    screenStack.clear();
    currentScreen = ScreensEnum::Splash;
}

void ScreenManager::SetANewScreen(ScreensEnum newScreen) {
    if (newScreen == currentScreen) return;
    const Tavrix::Game::Screens* record = GetCorrectScreen(newScreen);
    if (record && record->CanGoBackFromScreen) {
        previousScreen = currentScreen;
        // A screen is stacked at most once, so moving to and fro does not grow the stack. From
        // MainMenu to a stacked Store, the stack becomes [MainMenu] and previousScreen is
        // MainMenu.
        if (std::find(screenStack.begin(), screenStack.end(), currentScreen) == screenStack.end())
            screenStack.push_back(currentScreen);
    } else {
        // A screen without a way back, or without a record, counts as its own predecessor;
        // ShowsBaseScreen relies on this value.
        previousScreen = newScreen;
        screenStack.clear();
    }
    ShowScreen(newScreen, false);
}

void ScreenManager::ShowScreen(ScreensEnum nextScreen, bool isBack) {
    const Tavrix::Game::Screens* record = GetCorrectScreen(nextScreen);
    if (isBack) {
        // On a step back nextScreen is still the screen being left, so this tests whether that one
        // may be left backwards.
        if (!record || !record->CanGoBackFromScreen) return;
        if (!screenStack.empty()) {
            nextScreen = screenStack.back();
            screenStack.pop_back();
            // The intro is not shown a second time on the way back; its question's gameplay screen
            // takes its place, so the record must be looked up again.
            if (nextScreen == ScreensEnum::Intro) nextScreen = ScreensEnum::GamePlay;
            record = GetCorrectScreen(nextScreen);
        }
    }
    // Hiding comes before any object is activated below, or the new screen would be hidden as
    // well.
    if (!StaysOpenOverBeneath(nextScreen)) HideAllScreens();
    auto* ui = UIManager::Existing();
    if (ui) ui->HideIntro();
    currentScreen = nextScreen;
    PauseOrResumeSession(nextScreen);
    if (nextScreen == ScreensEnum::MainMenu) {
        // Reaching the main menu abandons the waiting question, so a later arrival at GamePlay
        // does not play it because of this flag.
        if (auto* session = GameManager::Existing()) session->toStoreFromGameplayDueToLackOfFunds = false;
        if (ui) ui->ShowMainMenuItems();
        isLevelClearScreen = false;
    }
    if (ShowsBaseScreen(nextScreen) && !Screens.empty() && Screens.front().ScreenObj)
        Screens.front().ScreenObj->SetActive(true);
    if (nextScreen == ScreensEnum::LevelCleared) isLevelClearScreen = true;
    // Without a record this becomes empty, and the background and counters stay as the last screen
    // left them.
    _newScreenGo4FadeOnOff = record ? record->ScreenObj : Engine::Ref<Engine::GameObject>{};
    if (record) ApplyBackground(record->hasTreeBG);
    if (ui && record) {
        ui->ChangeScoreVisibility(record->scoreLocation);
        ui->ChangeLifeStoreButtonVisibility(record->storeButtonLocation);
    }
    if (_newScreenGo4FadeOnOff) _newScreenGo4FadeOnOff->SetActive(true);
    ReportVisit();
}

void ScreenManager::BackFromScreen() {
    if (auto* session = GameManager::Existing()) session->FireStoreClose();
    BackScreen();
}

void ScreenManager::BackScreen() { ShowScreen(currentScreen, true); }

void ScreenManager::HideAllScreens() {
    for (auto& record : Screens)
        if (record.ScreenObj) record.ScreenObj->SetActive(false);
}

Tavrix::Game::Screens* ScreenManager::GetCorrectScreen(ScreensEnum Screen) {
    for (auto& record : Screens)
        if (record.Screen == Screen) return &record;
    return nullptr;
}

// Differs from GetCorrectScreen when a screen has two records and the first has no object: this
// one goes on to the second.
Engine::GameObject* ScreenManager::GetScreenByType(ScreensEnum screen) {
    for (auto& record : Screens)
        if (record.ScreenObj && record.Screen == screen) return record.ScreenObj.get();
    return nullptr;
}

void ScreenManager::ShowQuestionPanel() {
    if (QuestionPanel) QuestionPanel->SetActive(true);
}

void ScreenManager::HideQuestionPanel() {
    if (QuestionPanel) QuestionPanel->SetActive(false);
}

void ScreenManager::EnableTransitionEffect() {
    _screenFadeInOutTime = 0.5f;
    if (_topFadeTint) _topFadeTint->enabled(true);
}

void ScreenManager::DisableTransitionEffect() {
    _screenFadeInOutTime = 0;
    if (_topFadeTint) _topFadeTint->enabled(false);
}

void ScreenManager::ScreenFadeIn(float value) {
    if (_topFadeTint) _topFadeTint->color = _fadeInOutColor.WithAlpha(value);
}

void ScreenManager::ScreenFadeOut(float value) { ScreenFadeIn(value); }

void ScreenManager::ScreenFadeInComplete() {
    // The tint's present colour is kept as the base, since each fade step rebuilds the colour from
    // _fadeInOutColor and changes only its alpha.
    if (_topFadeTint) _fadeInOutColor = _topFadeTint->color;
    if (_newScreenGo4FadeOnOff) _newScreenGo4FadeOnOff->SetActive(true);
    // The fade-out takes half the transition time: 0.25 s of the usual 0.5 s, and 0 s while the
    // effect is disabled.
    Engine::Tweens::Float(1, 0, _screenFadeInOutTime * 0.5f, [this](float value) { ScreenFadeOut(value); })
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([this] { ScreenFadeOutComplete(); });
}

// Only the gameplay screen runs the game clock; arriving there from the intro starts the question, and
// arriving after a detour to the store for lives plays the question that was waiting.
void ScreenManager::PauseOrResumeSession(ScreensEnum nextScreen) {
    auto* session = GameManager::Existing();
    if (!session) return;
    if (nextScreen != ScreensEnum::GamePlay) {
        session->Pause();
        return;
    }
    if (previousScreen == ScreensEnum::Intro) session->PlayGame(true);
    session->Resume();
    if (session->toStoreFromGameplayDueToLackOfFunds) {
        // Cleared before playing, so the detour to the store replays the waiting question once and
        // not at each later arrival.
        session->toStoreFromGameplayDueToLackOfFunds = false;
        session->PlayGame(true);
    }
}

bool ScreenManager::ShowsBaseScreen(ScreensEnum nextScreen) const {
    using enum ScreensEnum;
    switch (nextScreen) {
        // Highscore, Store and MultiplayerMode list themselves because SetANewScreen sets
        // previousScreen to the new screen when that one is not stacked.
        case Highscore: return OneOf(previousScreen, {MainMenu, Store, Highscore});
        case Store: return OneOf(previousScreen, {MainMenu, Store});
        case MultiplayerMode: return OneOf(previousScreen, {MainMenu, Store, MultiplayerMode, MultiplayerGamePanel});
        case Achievements: return previousScreen == Highscore;
        default: return false;
    }
}

void ScreenManager::ApplyBackground(Tavrix::Game::Screens::BGOptions option) {
    if (!_treeBG || option == Tavrix::Game::Screens::BGOptions::DontChange) return;
    // TreeBG and LinearBG are the two states of one image: the tree is shown for the first and
    // hidden for the second.
    _treeBG->gameObject().SetActive(option == Tavrix::Game::Screens::BGOptions::TreeBG);
}

// Must run after currentScreen is assigned, since it reports the pair of the screen reached and
// previousScreen.
void ScreenManager::ReportVisit() {
    using Tavrix::Core::Extension::EnumUtil::ToString;
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->ScreenVisit(ToString(currentScreen), ToString(previousScreen));
}

}  // namespace Tavrix::Game
