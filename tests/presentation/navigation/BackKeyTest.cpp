// The phone's back key: what it presses on each screen, the quit question on the main menu, and the
// blunt variant that quits at once.

#include "presentation/BackKey.h"
#include "presentation/navigation/ScreenFixture.h"

namespace ScreenTests {
namespace {

// Each test puts one of the two back-key components into the world, writes the current screen by
// hand, presses the key and runs a frame. BackKeyNavigation answers with a button press, the quit
// popup or nothing; BackKeyQuit asks the world to quit. The results are read from the shared log,
// the popup and the quit flag.
class BackKey : public ScreenLayer {
protected:
    void PressBackKey() {
        world.input().PressBack();
        world.RunFrame(1 / 60.0f);
    }
};

TEST_F(BackKey, PressesTheScreensOwnBackButton) {
    world.CreateGameObject("BackKey")->AddComponent<BackKeyNavigation>();
    struct Case {
        ScreensEnum screen;
        const char* press;  // nullptr: the key does nothing there
    };
    const Case cases[] = {
        {ScreensEnum::Settings, "press SettingsBack"},
        {ScreensEnum::Store, "press StoreBack"},
        {ScreensEnum::MultiplayerMode, "press BackFromMultiplayer"},
        {ScreensEnum::MultiplayerGamePanel, "press BackWithinMultiplayer"},
        {ScreensEnum::Achievements, "press AchevementBack"},
        {ScreensEnum::GamePlay, "press Pause"},
        {ScreensEnum::Pause, "press ResumeFromPause"},
        {ScreensEnum::QuestionFailed, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.screen));
        // Written directly instead of navigating, so no screen objects are needed and no visit
        // report gets into the log.
        screens->currentScreen = c.screen;
        log.calls.clear();
        PressBackKey();
        // Comparing the whole log also rules out a second press; QuestionFailed must leave it
        // empty.
        EXPECT_EQ(log.calls, c.press ? Calls{c.press} : Calls{});
        EXPECT_FALSE(ui->popUp().shown);
    }
}

TEST_F(BackKey, OnTheMainMenuItAsksBeforeQuitting) {
    world.CreateGameObject("BackKey")->AddComponent<BackKeyNavigation>();
    screens->currentScreen = ScreensEnum::MainMenu;
    PressBackKey();
    const PopUpContent asked = ui->popUp();
    EXPECT_TRUE(asked.shown);
    EXPECT_EQ(asked.text, "Are you sure you want to quit the game?");
    EXPECT_EQ(asked.heading, "");
    EXPECT_EQ(asked.buttonTexts, (Calls{"Yes", "No"}));
    world.Advance(10);
    EXPECT_TRUE(ui->popUp().shown) << "no timeout";

    // No leaves the game running, and the question can be raised again by the next key press; Yes
    // then quits.
    ui->NoPressed();
    EXPECT_FALSE(world.quitRequested());
    PressBackKey();
    ui->YesPressed();
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(BackKey, TheBluntVariantQuitsFromAnyScreen) {
    world.CreateGameObject("BackKey")->AddComponent<BackKeyQuit>();
    screens->currentScreen = ScreensEnum::GamePlay;
    // A frame without a press comes first, to show that the key causes the quit and not the
    // component merely running.
    world.RunFrame(1 / 60.0f);
    EXPECT_FALSE(world.quitRequested());
    PressBackKey();
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace ScreenTests
