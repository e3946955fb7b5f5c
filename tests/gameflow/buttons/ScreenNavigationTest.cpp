// The screen manager as the buttons drive it: the back stack, what stays visible, the session's clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EnumUtil.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "presentation/ScreenManager.h"
#include "services/UAnalytics.h"

using namespace Tavrix::Game;
using Tavrix::Core::Extension::EnumUtil::ToString;

namespace {

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    // Borrowed from the fixture, which has to set it before the first visit: ScreenVisit writes
    // through it without a check.
    std::vector<std::string>* visits = nullptr;
    void ScreenVisit(std::string_view next, std::string_view) override { visits->emplace_back(next); }
};

// Replaces the three session calls with log entries, so a test can compare both which calls were
// made and their order, and no real game starts.
class RecordingSession final : public GameManager {
public:
    std::vector<std::string>* calls = nullptr;
    void Pause() override { calls->push_back("Pause"); }
    void Resume() override { calls->push_back("Resume"); }
    void PlayGame(bool) override { calls->push_back("PlayGame"); }
};

class Navigation : public ::testing::Test {
protected:
    Navigation() {
        world.CreateGameObject("Analytics")->AddComponent<RecordingAnalytics>()->visits = &visits;
        world.CreateGameObject("Session")->AddComponent<RecordingSession>()->calls = &session;
        screens = world.CreateGameObject("Screens")->AddComponent<ScreenManager>();
        // The first record is the base screen.
        Add(ScreensEnum::MainMenu, false);
        Add(ScreensEnum::GamePlay, false);
        Add(ScreensEnum::Settings, true);
        Add(ScreensEnum::Achievements, true);
        Add(ScreensEnum::Highscore, true);
        Add(ScreensEnum::Store, true);
        world.RunFrame(1 / 60.0f);
    }

    // Registers a screen with an object of its own that starts inactive, so Shown turns true only
    // once something activates it. The stacked flag decides whether the screen can be left by
    // going back.
    void Add(ScreensEnum screen, bool stacked) {
        Screens entry;
        entry.Screen = screen;
        entry.CanGoBackFromScreen = stacked;
        entry.ScreenObj = world.CreateGameObject(ToString(screen));
        entry.ScreenObj->SetActive(false);
        screens->Screens.push_back(entry);
    }

    bool Shown(ScreensEnum screen) { return screens->GetScreenByType(screen)->activeSelf(); }

    // Declared before the world on purpose: members are destroyed in reverse order, so both logs
    // outlive the components that hold pointers to them.
    std::vector<std::string> visits, session;
    Engine::World world;
    ScreenManager* screens = nullptr;
};

// The first call makes the menu current whatever the starting state. Gameplay is then switched on
// by hand as a probe, since a real screen change would have hidden it.
TEST_F(Navigation, GoingToTheCurrentScreenDoesNothingAtAll) {
    screens->SetANewScreen(ScreensEnum::MainMenu);
    visits.clear();
    session.clear();
    screens->GetScreenByType(ScreensEnum::GamePlay)->SetActive(true);
    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_TRUE(visits.empty());
    EXPECT_TRUE(session.empty());
    EXPECT_TRUE(Shown(ScreensEnum::GamePlay));  // nothing was hidden either
}

// Five moves leave three entries, as a screen already on the stack is not added again. The top
// entry is Achievements, the current screen itself, so it takes two steps back to reach Highscore
// and a third to reach the menu.
TEST_F(Navigation, AStackedScreenRemembersEachWayBackOnceAndAPlainOneForgetsThem) {
    screens->SetANewScreen(ScreensEnum::MainMenu);
    screens->SetANewScreen(ScreensEnum::Highscore);
    screens->SetANewScreen(ScreensEnum::Achievements);
    screens->SetANewScreen(ScreensEnum::Highscore);
    screens->SetANewScreen(ScreensEnum::Achievements);
    EXPECT_EQ(screens->screenStack,
              (std::vector{ScreensEnum::MainMenu, ScreensEnum::Highscore, ScreensEnum::Achievements}));
    screens->BackScreen();
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Highscore);
    screens->BackScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
    screens->SetANewScreen(ScreensEnum::Highscore);
    screens->SetANewScreen(ScreensEnum::GamePlay);
    // Entering a plain screen empties the stack and makes it its own previous screen, leaving
    // nothing to return to.
    EXPECT_TRUE(screens->screenStack.empty());
    EXPECT_EQ(screens->previousScreen, ScreensEnum::GamePlay);
    visits.clear();
    screens->BackScreen();  // gameplay is not stacked: no way back
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GamePlay);
    EXPECT_TRUE(visits.empty());
}

TEST_F(Navigation, BackOverAnInterruptedIntroLandsOnGameplay) {
    // Set directly, because the fixture registers no Intro screen to navigate to.
    screens->currentScreen = ScreensEnum::Intro;
    screens->SetANewScreen(ScreensEnum::Store);
    screens->BackFromScreen();
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GamePlay);
}

TEST_F(Navigation, SettingsOpensOverTheScreenBeneathAndTheBaseStaysUnderTheStoreFromTheMenu) {
    screens->SetANewScreen(ScreensEnum::MainMenu);
    screens->SetANewScreen(ScreensEnum::Settings);
    EXPECT_TRUE(Shown(ScreensEnum::MainMenu));
    EXPECT_TRUE(Shown(ScreensEnum::Settings));
    screens->BackScreen();
    screens->SetANewScreen(ScreensEnum::Store);
    EXPECT_TRUE(Shown(ScreensEnum::MainMenu));
    // A plain screen hides the base as well, which had stayed visible under both Settings and the
    // store.
    screens->SetANewScreen(ScreensEnum::GamePlay);
    EXPECT_FALSE(Shown(ScreensEnum::MainMenu));
    EXPECT_FALSE(Shown(ScreensEnum::Store));
}

TEST_F(Navigation, OnlyGameplayRunsTheClockAndArrivingFromTheIntroStartsPlay) {
    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_EQ(session, std::vector<std::string>{"Pause"});
    session.clear();
    // The arrival from the intro is set up by hand and ShowScreen is called directly. PlayGame has
    // to come before Resume; the comparison checks that order.
    screens->previousScreen = ScreensEnum::Intro;
    screens->ShowScreen(ScreensEnum::GamePlay, false);
    EXPECT_EQ(session, (std::vector<std::string>{"PlayGame", "Resume"}));
}

}  // namespace
