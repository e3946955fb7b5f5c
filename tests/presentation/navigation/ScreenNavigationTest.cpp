// Going from screen to screen: the back stack, what stays visible, pausing and resuming the session,
// the base screen beneath the store and the lists, the counters each screen asks for, and the visit
// reports.

#include "presentation/navigation/ScreenFixture.h"

namespace ScreenTests {
namespace {

using BG = Screens::BGOptions;
using Lives = Screens::StoreVisibility;
using Score = Screens::ScoreVisibility;

// The fixture registers bare screens of two kinds, ordinary and stacked, and the tests move
// between them with SetANewScreen, BackScreen and ShowScreen. A stacked screen puts the one being
// left on `screenStack`, and BackScreen takes it off the end again; an ordinary screen empties the
// stack. Some tests write `currentScreen` and `previousScreen` by hand to reach a state without
// the steps before it. Results are read from the shown objects, the stack and the order of calls
// in the log.
class Navigation : public ScreenLayer {
protected:
    Navigation() {
        for (ScreensEnum screen : {ScreensEnum::MainMenu, ScreensEnum::GamePlay, ScreensEnum::Pause,
                                   ScreensEnum::Highscore, ScreensEnum::MultiplayerMode, ScreensEnum::Intro})
            AddScreen(screen);
        // The second argument sets CanGoBackFromScreen, which lets BackScreen act on these screens
        // and makes opening them record the way back.
        for (ScreensEnum screen : {ScreensEnum::Settings, ScreensEnum::Login, ScreensEnum::Store,
                                   ScreensEnum::Achievements, ScreensEnum::GetMoreLives})
            AddScreen(screen, true);
    }
    // Where the game is after the splash: the main menu, nothing stacked, the log empty.
    void AtTheMainMenu() {
        screens->SetANewScreen(ScreensEnum::MainMenu);
        log.calls.clear();
    }
};

TEST_F(Navigation, GoingToTheScreenAlreadyShownDoesNothing) {
    AtTheMainMenu();
    // Shown by hand as a marker: a real change to the main menu would hide it, so finding it still
    // shown proves that the call returned early.
    screens->GetScreenByType(ScreensEnum::GamePlay)->SetActive(true);
    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_TRUE(log.calls.empty()) << "no pause and no visit report";
    EXPECT_TRUE(Shown(ScreensEnum::GamePlay)) << "nothing was hidden";
}

TEST_F(Navigation, AStackedScreenRemembersTheWayBackOnce) {
    AtTheMainMenu();
    // Each step pushes the screen it leaves: MainMenu, then Store, then GetMoreLives, which gives
    // the three entries below with Store current.
    screens->SetANewScreen(ScreensEnum::Store);
    screens->SetANewScreen(ScreensEnum::GetMoreLives);
    screens->SetANewScreen(ScreensEnum::Store);
    EXPECT_EQ(screens->screenStack, (std::vector{ScreensEnum::MainMenu, ScreensEnum::Store, ScreensEnum::GetMoreLives}));
    // This leaves Store, which is already the second entry, so the size stays 3.
    screens->SetANewScreen(ScreensEnum::GetMoreLives);
    EXPECT_EQ(screens->screenStack.size(), 3u) << "a screen already on the stack is not pushed again";

    // The last entry is GetMoreLives, the current screen itself, so the first step back stays
    // there. The next two go to Store and MainMenu and empty the stack.
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    screens->BackScreen();
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
    EXPECT_TRUE(Shown(ScreensEnum::MainMenu));
    EXPECT_FALSE(Shown(ScreensEnum::Store));
    EXPECT_TRUE(screens->screenStack.empty());
}

TEST_F(Navigation, AnOrdinaryScreenForgetsTheHistoryAndIgnoresBack) {
    AtTheMainMenu();
    screens->SetANewScreen(ScreensEnum::Store);
    screens->SetANewScreen(ScreensEnum::Pause);
    EXPECT_TRUE(screens->screenStack.empty());
    EXPECT_EQ(screens->previousScreen, ScreensEnum::Pause) << "the screen itself, not the one left";
    log.calls.clear();
    // Pause is not a stacked screen, so back does nothing here, not even a visit report.
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Pause);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(Navigation, BackWithAnEmptyStackShowsTheStackedScreenAgain) {
    // Setting the field directly skips the push, so the stack is empty when back is asked for.
    // `previousScreen` still has its starting value, hence "from Splash" in the report.
    screens->currentScreen = ScreensEnum::Store;
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Store);
    EXPECT_TRUE(Shown(ScreensEnum::Store));
    EXPECT_TRUE(log.Has("visit Store from Splash"));
}

TEST_F(Navigation, BackToTheIntroLandsOnTheQuestion) {
    screens->currentScreen = screens->previousScreen = ScreensEnum::Intro;  // as the intro sets it
    screens->SetANewScreen(ScreensEnum::Store);
    log.calls.clear();
    // Opening the store pushed Intro, yet the way back is turned to GamePlay. Because the intro is
    // the screen before it, the question is also started fresh.
    screens->BackFromScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GamePlay);
    EXPECT_TRUE(Shown(ScreensEnum::GamePlay));
    EXPECT_FALSE(Shown(ScreensEnum::Intro));
    EXPECT_EQ(log.calls.front(), "play fresh") << "the question the intro led to starts";
}

TEST_F(Navigation, SettingsAndLoginOpenOverTheScreenBeneath) {
    struct Case {
        ScreensEnum screen;
        bool beneathStaysShown;
    };
    for (const Case c : {Case{ScreensEnum::Settings, true}, Case{ScreensEnum::Login, true},
                         Case{ScreensEnum::Pause, false}, Case{ScreensEnum::Achievements, false}}) {
        SCOPED_TRACE(ToString(c.screen));
        // Going through GamePlay each time shows it again and empties the stack, so the cases
        // don't affect one another. Achievements is a stacked screen too but hides GamePlay, so
        // being stacked is not what keeps the screen beneath visible.
        screens->SetANewScreen(ScreensEnum::GamePlay);
        screens->SetANewScreen(c.screen);
        EXPECT_TRUE(Shown(c.screen));
        EXPECT_EQ(Shown(ScreensEnum::GamePlay), c.beneathStaysShown);
    }
}

TEST_F(Navigation, OnlyTheQuestionScreenRunsTheSession) {
    AtTheMainMenu();
    screens->SetANewScreen(ScreensEnum::GamePlay);
    // An ordinary screen has already become `previousScreen` when the visit is reported, so the
    // report names the same screen twice.
    EXPECT_EQ(log.calls, (Calls{"resume", "visit GamePlay from GamePlay"})) << "no play without the intro";
    log.calls.clear();
    screens->SetANewScreen(ScreensEnum::Pause);
    EXPECT_EQ(log.calls, (Calls{"pause", "visit Pause from Pause"}));

    screens->currentScreen = screens->previousScreen = ScreensEnum::Intro;
    log.calls.clear();
    // ShowScreen is called directly because SetANewScreen would first overwrite `previousScreen`,
    // and a fresh play depends on Intro standing there.
    screens->ShowScreen(ScreensEnum::GamePlay, false);
    EXPECT_EQ(log.calls, (Calls{"play fresh", "resume", "visit GamePlay from Intro"}));
}

TEST_F(Navigation, BackFromTheStoreForLivesPlaysTheWaitingQuestion) {
    screens->SetANewScreen(ScreensEnum::GamePlay);
    screens->SetANewScreen(ScreensEnum::Store);
    // Set after the store is open, as a pending errand that the step back uses up.
    session->toStoreFromGameplayDueToLackOfFunds = true;
    log.calls.clear();
    screens->BackScreen();
    // The order differs from the way in through the intro: here the session resumes first and the
    // fresh play follows.
    EXPECT_EQ(log.calls, (Calls{"resume", "play fresh", "visit GamePlay from GamePlay"}));
    EXPECT_FALSE(session->toStoreFromGameplayDueToLackOfFunds);

    // The step back cleared the flag, so it is set again to see the main menu clear it too.
    session->toStoreFromGameplayDueToLackOfFunds = true;
    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_FALSE(session->toStoreFromGameplayDueToLackOfFunds) << "the main menu forgets the errand";
}

TEST_F(Navigation, TheMainMenuStaysBeneathTheStoreAndTheListsOpenedFromIt) {
    struct Case {
        ScreensEnum next;
        ScreensEnum previous;
        bool menuBeneath;
    };
    const Case cases[] = {
        {ScreensEnum::Highscore, ScreensEnum::MainMenu, true},
        {ScreensEnum::Highscore, ScreensEnum::GamePlay, false},
        {ScreensEnum::Store, ScreensEnum::Store, true},
        {ScreensEnum::Store, ScreensEnum::GamePlay, false},
        {ScreensEnum::MultiplayerMode, ScreensEnum::MultiplayerGamePanel, true},
        {ScreensEnum::Achievements, ScreensEnum::Highscore, true},
        {ScreensEnum::Achievements, ScreensEnum::MainMenu, false},
        {ScreensEnum::Pause, ScreensEnum::MainMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.next) + " after " + ToString(c.previous));
        // The pair of next and previous screen decides, so both are given by hand. Achievements
        // shows this: the menu stays beneath it after Highscore but not after MainMenu itself.
        screens->previousScreen = c.previous;
        screens->ShowScreen(c.next, false);
        // Rows that expect the menu hidden follow rows that showed it, so they prove it is taken
        // away and not just never shown.
        EXPECT_EQ(Shown(ScreensEnum::MainMenu), c.menuBeneath);
    }
}

TEST_F(Navigation, TheLevelClearedMarkLastsUntilTheMainMenu) {
    // The fixture does not register this screen, so the test adds it.
    AddScreen(ScreensEnum::LevelCleared);
    screens->SetANewScreen(ScreensEnum::LevelCleared);
    screens->SetANewScreen(ScreensEnum::GamePlay);
    EXPECT_TRUE(screens->isLevelClearScreen);
    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_FALSE(screens->isLevelClearScreen);
}

TEST_F(Navigation, EachScreenPlacesTheCountersAndTheTrees) {
    auto* tree = world.CreateGameObject("Tree")->AddComponent<Engine::Image>();
    screens->_treeBG = tree;
    Engine::GameObject* variants[4];
    for (int i = 0; i < 4; ++i) variants[i] = world.CreateGameObject("Counter" + std::to_string(i));
    // Index 0 is the top place and index 1 the bottom one, for lives and score alike; the expected
    // counters follow the same order.
    ui->_livesObject = {variants[0], variants[1]};
    ui->_scoreObject = {variants[2], variants[3]};
    const auto shownCounters = [&] {
        std::vector<bool> shown;
        for (auto* variant : variants) shown.push_back(variant->activeSelf());
        return shown;
    };
    struct Case {
        ScreensEnum screen;
        BG background;
        Lives lives;
        Score score;
        std::vector<bool> counters;  // lives top, lives bottom, score top, score bottom
        bool trees;
    };
    // The order matters: Settings says DontChange three times, so its expected values are those
    // GamePlay left, lives at the top, score at the bottom and no trees.
    const Case cases[] = {
        {ScreensEnum::MainMenu, BG::TreeBG, Lives::StroeOtT, Score::ScoreOtT, {true, false, true, false}, true},
        {ScreensEnum::GamePlay, BG::LinearBG, Lives::StroeOtT, Score::ScoreBoT, {true, false, false, true}, false},
        {ScreensEnum::Settings, BG::DontChange, Lives::DontChange, Score::DontChange, {true, false, false, true}, false},
        {ScreensEnum::Pause, BG::TreeBG, Lives::StoreBoT, Score::Off, {false, true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.screen));
        // This points at the stored record, so the three settings must be written before
        // SetANewScreen, which applies them.
        Screens* record = screens->GetCorrectScreen(c.screen);
        record->hasTreeBG = c.background;
        record->storeButtonLocation = c.lives;
        record->scoreLocation = c.score;
        screens->SetANewScreen(c.screen);
        EXPECT_EQ(shownCounters(), c.counters);
        EXPECT_EQ(tree->gameObject().activeSelf(), c.trees);
    }
}

TEST_F(Navigation, TheLifeCounterGoesInTwoPlayerPlayAndKeepsItsPlaceInSinglePlayer) {
    auto* top = world.CreateGameObject("LivesTop");
    auto* bottom = world.CreateGameObject("LivesBottom");
    ui->_livesObject = {top, bottom};
    ui->ChangeLifeStoreButtonVisibility(Lives::StoreBoT);
    data->currentGameMode(GameMode::Multiplayer);  // the record tells the screens
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());
    // The place is asked for while two-player play hides the counter. It has to be remembered, so
    // that the return to single player shows the bottom counter without another request.
    ui->ChangeLifeStoreButtonVisibility(Lives::StoreBoT);
    data->currentGameMode(GameMode::SinglePlayer);
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_EQ(ui->_curStoreButtonLocaion, Lives::StoreBoT);
}

TEST_F(Navigation, TheTransitionTintFadesOutInRealTime) {
    auto* tint = world.CreateGameObject("Tint")->AddComponent<Engine::Image>();
    // The fade starts from full opacity, and the uneven colour would reveal a fade that overwrote
    // more than alpha.
    tint->color = {0.2f, 0.1f, 0.3f, 1};
    screens->_topFadeTint = tint;
    screens->EnableTransitionEffect();
    EXPECT_TRUE(tint->enabled());
    screens->SetANewScreen(ScreensEnum::Pause);
    world.time().timeScale(0);  // a full-screen ad, say
    screens->ScreenFadeInComplete();
    // Scaled time stands still at scale 0, so alpha going from 1 to 0 within these 0.3 seconds
    // shows that the fade runs on unscaled time.
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(tint->color.a, 0);
    EXPECT_FLOAT_EQ(tint->color.r, 0.2f) << "the fade keeps the tint's own colour";
    EXPECT_TRUE(Shown(ScreensEnum::Pause));
    screens->DisableTransitionEffect();
    EXPECT_FALSE(tint->enabled());
    EXPECT_FLOAT_EQ(screens->_screenFadeInOutTime, 0);
}

}  // namespace
}  // namespace ScreenTests
