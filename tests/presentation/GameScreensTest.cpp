// The game scene played headless the way a player plays it: the splash hands over to the main menu, the
// test button starts the first question, a wrong answer opens the fail screen and costs a life on the
// HUD, and the fail screen's buttons lead back into play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/PlayedScene.h"
#include "presentation/UIManager.h"

namespace {

using Tavrix::Game::ButtonID;
using Tavrix::Game::GameDataManager;
using Tavrix::Game::GameManager;
using Tavrix::Game::GameStatus;
using Tavrix::Game::ScreenManager;
using Tavrix::Game::ScreensEnum;
using Tavrix::Game::UIManager;

// Tests act through short scripts of taps, answers and waits, then read the screen, the objects in
// the scene and the player's record. Where a label is checked, it is mostly compared with the
// record or manager behind it, so a change of starting lives or scoring does not break the test.
class GameScreens : public PlayedScene {
protected:
    // Set in the constructor because GoogleTest runs SetUp only afterwards. These tests begin on
    // the splash and leave it themselves with PastTheSplash.
    GameScreens() { startPastTheSplash = false; }
    void SetUp() override {
        PlayedScene::SetUp();
        // No video on offer: the paid options are paid with lives.
        world.System<Engine::Services>().adNetwork().settings.failLoads = true;
    }

    // Expects the game to be still on the splash, so it comes first in a test. The player needs at
    // least one life, or the button leads to the screen for getting lives instead.
    void StartTheTest() {
        PastTheSplash();
        Play("tap Base/MainMenu/Buttons/TakeTest\nwait 1\n");
    }
    // Needs a question on screen. The wait gives the game time to move from the answer to the fail
    // screen.
    void FailTheQuestion() { Play("answer wrong\nwait 3\n"); }
    // Reads the record anew at each call; a test that wants a difference has to store the earlier
    // value itself.
    int lives() const { return GameDataManager::Me()->totalLives(); }
};

TEST_F(GameScreens, TheSplashHandsOverToTheMainMenuWithTheRecordOnTheHud) {
    // After two frames the splash is still up and nothing of the game beneath it may show yet.
    backend->RunFrames(2);
    EXPECT_TRUE(Shown("Splash"));
    EXPECT_FALSE(Shown("Base"));
    PastTheSplash();
    EXPECT_FALSE(Shown("Splash"));
    EXPECT_TRUE(Shown("Base/MainMenu"));
    EXPECT_FALSE(Shown("Base/GamePlay"));
    EXPECT_EQ(screen(), ScreensEnum::MainMenu);
    EXPECT_EQ(TextAt("Base/Hud/LivesTop/Pill/Text"), std::to_string(lives()));
    EXPECT_EQ(TextAt("Base/Hud/ScoreTop/Pill/Text"), "Score: 0");
    EXPECT_FALSE(Shown("Base/MainMenu/Resume")) << "a new player has nothing to resume";
}

TEST_F(GameScreens, MenuButtonsWithoutTheirManagersAreDisabledNotMissing) {
    PastTheSplash();
    const std::pair<const char*, ButtonID> buttons[] = {
        {"Base/MainMenu/Buttons/TakeTest", ButtonID::Regular},
        {"Base/MainMenu/Buttons/TwoPlayer", ButtonID::Multiplayer},
        {"Base/MainMenu/Others/Leaderboard", ButtonID::HighScore},
        {"Base/MainMenu/Others/Share", ButtonID::Share},
    };
    // Each button must be present whether or not it can be used, and usable exactly when
    // IsAvailable says so. The check therefore still holds when one of these features becomes
    // available.
    for (const auto& [path, id] : buttons) {
        const auto* object = world.Find(path);
        // Stops the test here if the object is missing, because the next check reads through the
        // pointer.
        ASSERT_TRUE(object && object->activeInHierarchy()) << path;
        EXPECT_EQ(object->GetComponent<Engine::Button>()->IsInteractable(), Tavrix::Game::ButtonScript::IsAvailable(id))
            << path;
    }
    // The loop alone would also pass if every button were disabled, so the two that must work are
    // checked by themselves.
    EXPECT_TRUE(world.Find("Base/MainMenu/Buttons/TakeTest")->GetComponent<Engine::Button>()->IsInteractable());
    // The two-player mode has its manager in the game scene.
    EXPECT_TRUE(world.Find("Base/MainMenu/Buttons/TwoPlayer")->GetComponent<Engine::Button>()->IsInteractable());
}

TEST_F(GameScreens, TheTestButtonShowsTheFirstQuestionWithItsHeader) {
    StartTheTest();
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    EXPECT_EQ(GameManager::Me()->status(), GameStatus::InSession);
    EXPECT_TRUE(Shown("Base/GamePlay"));
    EXPECT_FALSE(Shown("Base/MainMenu"));
    EXPECT_EQ(TextAt("Base/GamePlay/Header/NumberPill/Number"), "Q-1");
    // The expected text comes from the manager, so the test does not depend on the wording of the
    // first question.
    EXPECT_EQ(TextAt("Base/GamePlay/Header/Question"), GameManager::Me()->GetCurrentQuestion(false)->Question);
    EXPECT_TRUE(Shown("Base/Hud/LivesTop"));
}

TEST_F(GameScreens, AWrongAnswerShowsTheFailScreenAndTheLivesLabelDrops) {
    StartTheTest();
    // Taken before the answer, since the life is gone by the time the fail screen is up.
    const int before = lives();
    FailTheQuestion();
    EXPECT_EQ(screen(), ScreensEnum::QuestionFailed);
    EXPECT_TRUE(Shown("Base/QuestionFailed"));
    EXPECT_FALSE(Shown("Base/GamePlay"));
    // The price is read from the manager rather than written as a number, so changing it there
    // leaves the test valid.
    EXPECT_EQ(lives(), before - GameManager::Me()->_lifeDuductPerQuestionSP);
    EXPECT_EQ(TextAt("Base/Hud/LivesTop/Pill/Text"), std::to_string(lives()));
    const auto& lines = UIManager::Me()->_funnyLines;
    // Any of the manager's lines will do, so the test holds whichever one is picked.
    EXPECT_NE(std::find(lines.begin(), lines.end(), TextAt("Base/QuestionFailed/Card/FunnyLine")), lines.end());
}

TEST_F(GameScreens, RetryPlaysTheSameQuestionAgain) {
    StartTheTest();
    // Remembered before the failure: retrying must come back to this index, and a right answer
    // must then lead to the next one.
    const int32_t failed = GameManager::Me()->currentQuestionIndex;
    FailTheQuestion();
    Play("tap Base/QuestionFailed/Card/Buttons/Retry\nwait 1\n");
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    EXPECT_FALSE(Shown("Base/QuestionFailed"));
    EXPECT_EQ(GameManager::Me()->status(), GameStatus::InSession);
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, failed);
    // ... and answering it right now moves on and scores.
    Play("answer correct\n");
    // The explanation comes between a right answer and the next question and has to be read first.
    ReadTheExplanation();
    Play("wait 1\n");
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, failed + 1);
    EXPECT_EQ(TextAt("Base/Hud/ScoreTop/Pill/Text"), "Score: " + std::to_string(GameDataManager::Me()->score()));
    // Needed beside the label check, which would also pass if both the label and the record had
    // stayed at 0.
    EXPECT_GT(GameDataManager::Me()->score(), 0);
}

TEST_F(GameScreens, SkipPaysALifeAndMovesOnToTheNextQuestion) {
    StartTheTest();
    const int32_t failed = GameManager::Me()->currentQuestionIndex;
    FailTheQuestion();
    // Read after the failure, so the life the wrong answer cost is not counted. What remains is
    // the price of the skip alone: one life, because no video can be loaded.
    const int before = lives();
    Play("tap Base/QuestionFailed/Card/Buttons/Skip\n");
    ReadTheExplanation();
    Play("wait 1\n");
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, failed + 1);
    EXPECT_EQ(lives(), before - 1);
    EXPECT_EQ(TextAt("Base/Hud/LivesTop/Pill/Text"), std::to_string(lives()));
}

TEST_F(GameScreens, WithoutLivesThePaidOptionsAreDisabled) {
    StartTheTest();
    FailTheQuestion();
    // The lives are taken away with the fail screen already open, so its skip button has to be set
    // up again before it can reflect the change.
    GameDataManager::Me()->totalLives(0);
    UIManager::Me()->ResetupFailScreeenSkipButton();
    backend->RunFrames(1);
    // With neither a life nor a video to pay with, there is no way left to move on, and the button
    // must be disabled to match.
    EXPECT_EQ(UIManager::Me()->moveWithLifeOrVideo, Tavrix::Game::VideoLifeBaseReward::None);
    EXPECT_FALSE(world.Find("Base/QuestionFailed/Card/Buttons/Skip")->GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_EQ(TextAt("Base/Hud/LivesTop/Pill/Text"), "0");
}

TEST_F(GameScreens, TheTestButtonWithoutLivesOpensTheGetMoreLivesScreen) {
    PastTheSplash();
    // Set before the tap, because the choice between playing and the screen for getting lives is
    // made when the button is pressed.
    GameDataManager::Me()->totalLives(0);
    Play("tap Base/MainMenu/Buttons/TakeTest\nwait 1\n");
    EXPECT_EQ(screen(), ScreensEnum::GetMoreLives);
    EXPECT_TRUE(Shown("Base/GetMoreLives/Card/Buttons/Home"));
    Play("tap Base/GetMoreLives/Card/Buttons/Home\nwait 1\n");
    EXPECT_EQ(screen(), ScreensEnum::MainMenu);
}

TEST_F(GameScreens, ThePopupShowsWhatUIManagerHoldsAndItsButtonsAnswer) {
    using Tavrix::Game::TypeOfPopUp;
    using Tavrix::Game::TypeOfPopUpButtons;
    PastTheSplash();
    // Counters rather than flags, so an answer delivered twice would be noticed.
    int yes = 0, no = 0;
    UIManager::Me()->ShowPopUp("Are you sure?", {"Sure", "Nope"}, TypeOfPopUpButtons::YesNo, TypeOfPopUp::Buttoned, 0,
                               [&] { ++yes; }, [&] { ++no; }, "Really");
    // UIManager holds the popup's content; a frame has to pass before the scene shows it.
    backend->RunFrames(1);
    EXPECT_TRUE(Shown("PopUp/Shade"));
    EXPECT_EQ(TextAt("PopUp/Shade/Card/Heading"), "Really");
    EXPECT_EQ(TextAt("PopUp/Shade/Card/Text"), "Are you sure?");
    EXPECT_EQ(TextAt("PopUp/Shade/Card/Buttons/Yes/Label"), "Sure");
    EXPECT_EQ(TextAt("PopUp/Shade/Card/Buttons/No/Label"), "Nope");
    // A button's answer both hides the popup and runs its own callback, here the one that counts
    // up no.
    Play("tap PopUp/Shade/Card/Buttons/No\n");
    EXPECT_FALSE(Shown("PopUp/Shade"));
    EXPECT_EQ(no, 1);

    // The same popup object is used again with one button, so the Yes and No left from the
    // question before must disappear.
    UIManager::Me()->ShowPopUp("Done.", {}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, [&] { ++yes; }, {}, "");
    backend->RunFrames(1);
    EXPECT_TRUE(Shown("PopUp/Shade/Card/Buttons/Ok"));
    EXPECT_FALSE(Shown("PopUp/Shade/Card/Buttons/Yes"));
    EXPECT_FALSE(Shown("PopUp/Shade/Card/Buttons/No"));
    // The popup's shade takes the taps meant for the menu beneath it.
    Play("tap Base/MainMenu/Buttons/TakeTest\n");
    EXPECT_EQ(screen(), ScreensEnum::MainMenu);
    Play("tap PopUp/Shade/Card/Buttons/Ok\n");
    // Also covers the first popup: had No run the other callback as well, this count would be 2.
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Shown("PopUp/Shade"));
}

TEST_F(GameScreens, ATimedPopupHidesItself) {
    using Tavrix::Game::TypeOfPopUp;
    using Tavrix::Game::TypeOfPopUpButtons;
    PastTheSplash();
    UIManager::Me()->ShowPopUp("Back soon", {}, TypeOfPopUpButtons::NoButton, TypeOfPopUp::Timed, 1.0f, {}, {}, "Hi");
    backend->RunFrames(1);
    EXPECT_TRUE(Shown("PopUp/Shade"));
    EXPECT_FALSE(Shown("PopUp/Shade/Card/Buttons/Yes"));
    // A little longer than the one second the popup was given, and nothing is tapped, so only its
    // own timer can have closed it.
    backend->Wait(1.2);
    EXPECT_FALSE(Shown("PopUp/Shade"));
}

TEST_F(GameScreens, SettingsSlideDownOverTheMenuAndBackUpOnDoneOrTheBackKey) {
    PastTheSplash();
    // A reference, so the checks below read the panel's position at that moment and not a copy
    // from the start.
    auto& panel = UIManager::Me()->_settingsPanel->rectTransform();
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 1165) << "closed, above the screen";
    // Both ways of closing must end in the same state. The second round also shows that the panel
    // opens properly again after it has been closed.
    for (const char* close : {"tap Base/Settings/Panel/Card/TopButtons/Back\n", "key back\n"}) {
        // Adds the closing step to any failure message, since both rounds run through the same
        // lines.
        SCOPED_TRACE(close);
        // Half a second is enough for the slide to finish, so the position can be compared with
        // its end value of 0.
        Play("tap Base/MainMenu/Others/Settings\nwait 0.5\n");
        EXPECT_EQ(screen(), ScreensEnum::Settings);
        EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 0);
        EXPECT_TRUE(Shown("Base/MainMenu")) << "the menu stays beneath";
        EXPECT_TRUE(Shown("Base/Settings/Panel/Card/Music/Switch/On"));
        Play(std::string(close) + "wait 0.5\n");
        EXPECT_EQ(screen(), ScreensEnum::MainMenu);
        EXPECT_FALSE(Shown("Base/Settings"));
        EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 1165);
    }
    Play("tap Base/MainMenu/Others/Settings\nwait 0.5\ntap Base/Settings/Panel/Card/Music/Switch\n");
    // The switch must change the record as well as its own picture; the loop above found it on.
    EXPECT_FALSE(GameDataManager::Me()->musicButton());
    EXPECT_TRUE(Shown("Base/Settings/Panel/Card/Music/Switch/Off"));
    EXPECT_FALSE(Shown("Base/Settings/Panel/Card/TestMode")) << "the developer's switch stays hidden";
}

TEST_F(GameScreens, GoingHomeDipsToTheTintAndFadesBack) {
    StartTheTest();
    Play("tap Base/GamePlay/Pause\nwait 0.5\n");
    EXPECT_EQ(screen(), ScreensEnum::Pause);
    const Engine::Image* tint = ScreenManager::Me()->_topFadeTint.get();
    ASSERT_TRUE(tint);
    EXPECT_FALSE(tint->enabled()) << "opening the pause menu has no transition";
    // Looks after a single frame, while the tint still covers most of the picture. The screen has
    // already changed by then, so the swap happens behind the tint.
    Play("tap Base/Pause/Card/Buttons/Home\nframes 1\n");
    EXPECT_EQ(screen(), ScreensEnum::MainMenu);
    EXPECT_TRUE(tint->enabled());
    EXPECT_GT(tint->color.a, 0.5f);
    Play("wait 0.5\n");
    // The fade ends at full transparency, so the menu is not left darkened.
    EXPECT_FLOAT_EQ(tint->color.a, 0);
    EXPECT_TRUE(Shown("Base/MainMenu"));
}

TEST_F(GameScreens, TheLivesCounterOpensTheStoreAndItsBackButtonReturns) {
    StartTheTest();
    GameDataManager::Me()->firstTime(false);  // a first run's clock never stops
    EXPECT_TRUE(Shown("Base/Hud/LivesTop"));
    EXPECT_TRUE(Shown("Base/Hud/ScoreTop")) << "the answers have the bottom edge";
    EXPECT_FALSE(Shown("Base/Hud/ScoreBottom"));
    Play("tap Base/Hud/LivesTop/Pill\nwait 0.5\n");
    EXPECT_EQ(screen(), ScreensEnum::Store);
    // A time scale of 0 stops the question's clock while the store is open, and closing the store
    // must set it back to 1. Otherwise the player would lose time while shopping, or play on
    // without a clock.
    EXPECT_EQ(GameManager::Me()->personalTimeScale, 0) << "the question waits";
    EXPECT_FALSE(Shown("Base/Hud/ScoreTop"));
    Play("tap Base/Store/Card/Back\nwait 0.5\n");
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    EXPECT_EQ(GameManager::Me()->personalTimeScale, 1);
}

// The nickname screen's Continue keeps a name the rule refuses off the record (its popup says why, and
// the screen stays) and stores a good one; Back returns to the main menu.
TEST_F(GameScreens, TheNicknameScreenChecksTheRuleBeforeItKeepsTheName) {
    PastTheSplash();
    ScreenManager::Me()->ShowScreen(ScreensEnum::Login, false);
    Play("tap Base/Login/Card/Back\nwait 0.5\n");
    EXPECT_EQ(screen(), ScreensEnum::MainMenu);

    ScreenManager::Me()->ShowScreen(ScreensEnum::Login, false);
    // "Kim" has three characters, one fewer than the rule allows.
    Play("tap Base/Login/Card/Field\ntype \"Kim\"\ntap Base/Login/Card/Continue\nwait 0.5\n");
    EXPECT_EQ(UIManager::Me()->popUp().text, "Nickname should be 4 to 8 characters my friend!");
    EXPECT_EQ(screen(), ScreensEnum::Login);
    // The refused name must not reach the record even for a moment, so this is checked while the
    // popup is still open.
    EXPECT_EQ(GameDataManager::Me()->playerNickname(), "");

    // Sets the whole text directly, so nothing of "Kim" remains in the field.
    world.Find("Base/Login/Card/Field")->GetComponent<Engine::InputField>()->text("KimLee");
    // The popup has to be closed first, because its shade would take the tap meant for Continue.
    // "KimLee" has six characters and passes.
    Play("tap PopUp/Shade/Card/Buttons/Ok\nwait 0.5\ntap Base/Login/Card/Continue\nwait 0.5\n");
    EXPECT_EQ(GameDataManager::Me()->playerNickname(), "KimLee");
    EXPECT_FALSE(GameDataManager::Me()->firstTime());
}

}  // namespace

namespace {

// Uses PlayedScene itself, without the splash and advertising settings of the tests above.
TEST_F(PlayedScene, TheMedalsTabOfTheListShownLooksSelected) {
    // Looks the tab up at each call, so it gives the colour of that moment.
    const auto tabColor = [this](const char* tab) {
        return world.Find(("Base/Achievements/Tabs/" + std::string(tab)).c_str())->GetComponent<Engine::Image>()->color;
    };
    Play("button RegularAchievement\nwait 0.5\n");
    // The two looks are taken from the scene and compared with each other later, so the test
    // survives a change of colours.
    const Engine::Color single = tabColor("Singleplayer"), duel = tabColor("Multiplayer");
    EXPECT_NE(single, duel) << "the selected tab stands out";
    Play("button AchievementMultiplayer\nwait 0.2\n");
    // Checks for the exact look the other tab had, so a tab that merely changes to some third
    // colour fails.
    EXPECT_EQ(tabColor("Singleplayer"), duel) << "the tabs swap looks";
    EXPECT_NE(tabColor("Multiplayer"), single);
    Play("button AchievementSingleplayer\nwait 0.2\n");
    EXPECT_EQ(tabColor("Singleplayer"), single);
}

}  // namespace
