/*
 * Presses buttons and posts video outcomes at the real button dispatch, then compares what it set
 * in motion. The fixture builds a small scene per test: dispatch, player data, session and screen
 * manager are real, while screen layer, sound, analytics, ads and leaderboard are subclasses that
 * write into one shared call log. Because they share that log, a single list shows the order of
 * calls across managers. Delayed work runs only when a test advances the world's time. Tests that
 * do not care about the first press mark the interaction as recorded beforehand, which keeps its
 * line out of the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/LeaderboardManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"
#include "doubles/Recorders.h"

using namespace Tavrix::Game;
using Tavrix::Core::NotificationSystem::NotificationCenter;
using Utility::Ad::RewardAdType;

namespace {

using TestDoubles::CallLog;
using TestDoubles::Calls;
using TestDoubles::RecordingSound;

// One frame at sixty frames a second, about 0.0167 seconds.
constexpr float kStep = 1.0f / 60.0f;

// The screen layer's steps the dispatch drives; popups are the real ones, counted.
class RecordingUI final : public UIManager {
public:
    // Null until Attach fills it in, and the overrides use it unchecked, so a double has to be
    // created through Attach.
    CallLog* log = nullptr;
    // Counts the calls made, not the popups still open, so a popup replaced by a second one shows
    // up as 2.
    int popUpsShown = 0;

    void ShowPopUp(const std::string& text, const std::vector<std::string>& labels, TypeOfPopUpButtons buttons,
                   TypeOfPopUp type, float time, std::function<void()> onYes, std::function<void()> onNo,
                   const std::string& heading) override {
        // Counts first, then forwards everything to the real class, so popUp(), YesPressed and
        // NoPressed work on genuine state. Without the forwarding the tests could neither read the
        // text nor run the callbacks behind OK and Cancel.
        ++popUpsShown;
        UIManager::ShowPopUp(text, labels, buttons, type, time, std::move(onYes), std::move(onNo), heading);
    }
    // The record's listeners mute the sounds too; here only the dispatch's own calls are heard.
    void MusicStateChanged() override {}
    void SFXStateChanged() override {}
    void DontRediculeWithLife() override { log->Note("DontRediculeWithLife"); }
    void DontRediculeMe() override { log->Note("DontRediculeMe"); }
    void ResetupFailScreeenSkipButton() override { log->Note("ResetupFailScreeenSkipButton"); }
    void HideQuestionFailed() override { log->Note("HideQuestionFailed"); }
    void ShowQuestionFailed() override { log->Note("ShowQuestionFailed"); }
    void ReShowQuestionFailOnSkipVideoCanclledOrFail() override { log->Note("ReShowQuestionFail"); }
    void LevelClearClaim() override { log->Note("LevelClearClaim"); }
    void LevelClearClaim2x() override { log->Note("LevelClearClaim2x"); }
    void ShowAchivementClaimedInfo(bool is2X) override {
        log->Note(is2X ? "ShowAchivementClaimedInfo(true)" : "ShowAchivementClaimedInfo(false)");
    }
    void SetMultiplayerUI(Multiplayer::MultiplayerMode mode) override {
        log->Note("SetMultiplayerUI(" + Tavrix::Core::Extension::EnumUtil::ToString(mode) + ")");
    }
};

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    CallLog* log = nullptr;
    void UserIntractionOccurs(std::string_view action) override { log->Note("first_interaction " + std::string(action)); }
    void GameStart(GameMode mode) override { log->Note("game_start " + Tavrix::Core::Extension::EnumUtil::ToString(mode)); }
    void AdAnalytic(Analytic::AdAnalyticActions action, std::string_view provider, std::string_view placement) override {
        // Gives lines such as "ad Complete AdMob RewardLevelClearClaim2x". VideoOutcome drops
        // analytics lines by the prefix "ad " with its space, so a change here has to be made
        // there too.
        log->Note("ad " + Tavrix::Core::Extension::EnumUtil::ToString(action) + " " + std::string(provider) + " " +
                  std::string(placement));
    }
};

// An ad network whose videos are ready exactly when the test says so.
class FakeAds final : public Utility::Ad::AdsZIR {
public:
    CallLog* log = nullptr;
    bool ready = false;
    // The same answer for every placement. ShowAd below only takes a note and reports no outcome,
    // so a test ends a video itself by calling Post.
    bool IsAdAvailable(std::string_view) override { return ready; }
    void ShowAd(std::string_view placement) override { log->Note("ShowAd " + std::string(placement)); }
};

class RecordingConnection final : public Multiplayer::MultiplayerManager {
public:
    CallLog* log = nullptr;
    // Noted without calling the base class, so this override leaves the status a test has set on
    // the connection as it was.
    void Disconnect() override { log->Note("Disconnect"); }
    void RematchRequest() override { log->Note("RematchRequest"); }
};

class RecordingLeaderboard final : public LeaderboardManager {
public:
    CallLog* log = nullptr;
    bool connected = true;
    bool CanShowLeaderboard() const override { return connected; }
    void CheckIfAuthenticated() override {
        // Reads the purpose at the moment of the call, so the dispatch must have set it before it
        // asks for authentication.
        log->Note("leaderboard " + Tavrix::Core::Extension::EnumUtil::ToString(authenticationCallFor));
    }
};

// A scene with the real dispatch, player data, session and screen manager, and doubles of the rest.
class Buttons : public ::testing::Test {
protected:
    Buttons() {
        // The memory folder and the fake network go in before any manager is created, so the
        // player data is loaded from and saved to memory from its first access.
        Engine::Services::Get().SetDataFolder(folder);
        auto reachability = std::make_unique<Engine::FakeNetworkReachability>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards and
        // the services own the object from then on.
        network = reachability.get();
        Engine::Services::Get().SetReachability(std::move(reachability));
        auto* scene = world.CreateGameObject("Managers");
        ui = Attach<RecordingUI>(scene);
        sound = Attach<RecordingSound>(scene);
        // Two separate sources let the log tell a plain click from the start of a test; the object
        // names match the endings of "sound click" and "sound takeTest".
        sound->buttonclick = world.CreateGameObject("click", scene)->AddComponent<Engine::AudioSource>();
        sound->takeTestNMultiplayer = world.CreateGameObject("takeTest", scene)->AddComponent<Engine::AudioSource>();
        Attach<RecordingAnalytics>(scene);
        ads = Attach<FakeAds>(scene);
        Attach<RecordingLeaderboard>(scene);
        screens = world.CreateGameObject("Screens", scene)->AddComponent<ScreenManager>();
        session = world.CreateGameObject("Session", scene)->AddComponent<GameManager>();
        record = world.CreateGameObject("Data", scene)->AddComponent<GameDataManager>();
        buttons = world.CreateGameObject("Buttons", scene)->AddComponent<ButtonScript>();
        session->storePageUrl = "https://example.org/rate";
        // One frame runs before the log is emptied, so whatever the managers note while starting
        // up stays out of the expectations and each test begins with an empty list.
        world.RunFrame(kStep);
        log.calls.clear();
    }

    // Puts the double on an object of its own below the given one and connects it to the shared
    // log. The log is set only after AddComponent returns, so a double must not take notes while
    // it is being added.
    template <typename T>
    T* Attach(Engine::GameObject* scene) {
        T* manager = world.CreateGameObject("Manager", scene)->AddComponent<T>();
        manager->log = &log;
        return manager;
    }

    // A screen record with its own object, as the scene authors them.
    Engine::GameObject* AddScreen(ScreensEnum screen, bool stacked) {
        // Tests add just the screens they need, and nothing here checks for duplicates. The
        // stacked flag becomes CanGoBackFromScreen, and the object is named after the enum value.
        Screens entry;
        entry.Screen = screen;
        entry.CanGoBackFromScreen = stacked;
        entry.ScreenObj = world.CreateGameObject(Tavrix::Core::Extension::EnumUtil::ToString(screen));
        screens->Screens.push_back(entry);
        return entry.ScreenObj.get();
    }

    // Stands in for the ad network's report. The sender is null, and the payload is the provider's
    // name as a std::string, which comes back as the third word of the analytics lines.
    void Post(std::string_view outcome) {
        NotificationCenter::Me()->PostNotification(nullptr, outcome, std::string("AdMob"));
    }

    void Press(ButtonID button) { buttons->OnButtonClick(button); }

    CallLog log;  // outlives the world, whose teardown still reaches the managers
    // Shared, so the test can count writes and read the saved text while the services use the same
    // folder.
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    // The pointers from here on only borrow: the network belongs to the services, the others to
    // objects in the world. Once a test destroys such an object, its pointer must not be used
    // again.
    Engine::FakeNetworkReachability* network = nullptr;
    RecordingUI* ui = nullptr;
    RecordingSound* sound = nullptr;
    FakeAds* ads = nullptr;
    ScreenManager* screens = nullptr;
    GameManager* session = nullptr;
    GameDataManager* record = nullptr;
    ButtonScript* buttons = nullptr;
};

// ---- Every press ----------------------------------------------------------------------------------

TEST_F(Buttons, TheFirstPressEverIsRecordedAndSavedOnceWithTheButtonsName) {
    ASSERT_FALSE(record->isUserIntracted());
    // Measured against a baseline, because the fixture's start-up may already have written. The
    // first press adds one write, and the two after it add none.
    const int savesBefore = folder->writeCount();
    Press(ButtonID::HighScoreBack);
    EXPECT_TRUE(record->isUserIntracted());
    EXPECT_EQ(folder->writeCount(), savesBefore + 1);
    EXPECT_NE(folder->Read("gameData.oll").value_or("").find("\"isUserIntracted\": true"), std::string::npos);
    Press(ButtonID::HighScoreBack);
    Press(ButtonID::ButtonNext);
    EXPECT_EQ(folder->writeCount(), savesBefore + 1);
    EXPECT_EQ(log.calls, (Calls{"first_interaction HighScoreBack", "sound click", "sound click", "sound click"}));
}

TEST_F(Buttons, IdentifiersAboveTheTableOnlyRecordTheInteractionAndClick) {
    // Goes through the overload that takes a plain number. With no name for 71 the log shows the
    // number itself, and 4000 adds only a click because the interaction is already recorded by
    // then.
    buttons->OnButtonClick(71);
    buttons->OnButtonClick(4000);
    EXPECT_EQ(log.calls, (Calls{"first_interaction 71", "sound click", "sound click"}));
}

TEST_F(Buttons, EveryButtonCanBePressedWhereItsScreensAndManagersAreMissing) {
    // Runs all buttons once with lives and once without, since several of them branch on that.
    // Lives are set once per pass, so later buttons meet whatever state the earlier ones left
    // behind. The short advance after each press lets brief delayed steps run too.
    for (const int lives : {3, 0}) {
        record->totalLives(lives);
        for (const ButtonID button : Tavrix::Core::Extension::EnumUtil::GetValues<ButtonID>()) {
            EXPECT_NO_THROW(Press(button)) << Tavrix::Core::Extension::EnumUtil::ToString(button);
            world.Advance(0.2);
        }
    }
}

TEST_F(Buttons, TheSwitchesFlipTheRecordAndMuteExactlyWhenNowOff) {
    record->isUserIntracted(true);
    ASSERT_TRUE(record->musicButton());
    ASSERT_TRUE(record->sfxButton());
    Press(ButtonID::MusicOnOff);
    Press(ButtonID::SFXOnOff);
    EXPECT_FALSE(record->musicButton());
    EXPECT_FALSE(record->sfxButton());
    Press(ButtonID::MusicOnOff);
    EXPECT_TRUE(record->musicButton());
    const bool pushBefore = record->localPushNotification();
    Press(ButtonID::LocalPushOnOff);
    EXPECT_NE(record->localPushNotification(), pushBefore);
    // Each press clicks before its switch acts. Music goes off and then on, effects go off, and
    // the push switch adds nothing but its click.
    const Calls expected{"sound click", "music muted", "sound click", "effects muted", "sound click", "music on",
                         "sound click"};
    Calls heard;
    for (const auto& call : log.calls)
        if (call.starts_with("sound") || call.starts_with("music") || call.starts_with("effects")) heard.push_back(call);
    EXPECT_EQ(heard, expected);
}

// ---- Starting play --------------------------------------------------------------------------------

TEST_F(Buttons, TheTestWithoutLivesOpensGetMoreLivesAndLeavesTheModeAlone) {
    AddScreen(ScreensEnum::GetMoreLives, true);
    record->isUserIntracted(true);
    // Starts from the other mode on purpose: had the press switched to single player before
    // checking the lives, the mode comparison below would show it.
    record->currentGameMode(GameMode::Multiplayer);
    record->totalLives(0);
    log.calls.clear();
    Press(ButtonID::Regular);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::TakeATest);
    EXPECT_EQ(record->currentGameMode(), GameMode::Multiplayer);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "game_start SinglePlayer"), 0);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "sound click"), 0);
}

TEST_F(Buttons, TheTestWithLivesStartsSinglePlayerWithTheTakeTestSoundInsteadOfTheClick) {
    record->isUserIntracted(true);
    record->currentGameMode(GameMode::Multiplayer);
    log.calls.clear();
    Press(ButtonID::Regular);
    EXPECT_EQ(record->currentGameMode(), GameMode::SinglePlayer);
    // An ASSERT, because begin() + 2 on a shorter log would be undefined behaviour in the next
    // comparison.
    ASSERT_GE(log.calls.size(), 2u);  // the session's play follows
    EXPECT_EQ(Calls(log.calls.begin(), log.calls.begin() + 2), (Calls{"sound takeTest", "game_start SinglePlayer"}));
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "sound click"), 0);
}

TEST_F(Buttons, TwoPlayerPlayWithoutInternetSaysSoInAPopup) {
    record->isUserIntracted(true);
    network->SetReachable(false);
    Press(ButtonID::Multiplayer);
    EXPECT_TRUE(ui->popUp().shown);
    EXPECT_EQ(ui->popUp().heading, "Oops");
    EXPECT_EQ(ui->popUp().text, "Please connect to the internet.");
    EXPECT_EQ(ui->popUp().buttonTexts, Calls{"OK"});
    // The start sound is heard even though play cannot begin, and no game_start line follows it.
    EXPECT_EQ(log.calls, Calls{"sound takeTest"});
}

TEST_F(Buttons, HomeFromAConnectedTwoPlayerGameMarksTheDepartureAndDisconnects) {
    auto* connection = Attach<RecordingConnection>(world.CreateGameObject("Net"));
    connection->status(Multiplayer::ConnectionStatus::JoinedRoom);
    record->isUserIntracted(true);
    record->currentGameMode(GameMode::Multiplayer);
    session->status(GameStatus::InSession);
    AddScreen(ScreensEnum::MainMenu, false);
    log.calls.clear();
    Press(ButtonID::Home);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
    EXPECT_EQ(session->status(), GameStatus::OutOfSession);
    EXPECT_TRUE(ui->pressedBackFromMultiplayer);
    EXPECT_TRUE(connection->cancelMatchFinding);
    EXPECT_EQ(log.calls, (Calls{"sound click", "Disconnect"}));

    // The same connection again with only the mode changed. The flag is lowered by hand because
    // the first press raised it; in single player Home must leave it alone and not disconnect, so
    // just the click remains.
    ui->pressedBackFromMultiplayer = false;
    record->currentGameMode(GameMode::SinglePlayer);
    log.calls.clear();
    Press(ButtonID::Home);
    EXPECT_FALSE(ui->pressedBackFromMultiplayer);
    EXPECT_EQ(log.calls, Calls{"sound click"});
}

TEST_F(Buttons, RematchAsksTheOpponentOnlyWithLives) {
    Attach<RecordingConnection>(world.CreateGameObject("Net"));
    record->isUserIntracted(true);
    // The first press uses the lives a new record starts with, the second has none. Both click,
    // but only the first sends a request.
    Press(ButtonID::Rematch);
    record->totalLives(0);
    Press(ButtonID::Rematch);
    EXPECT_EQ(log.calls, (Calls{"sound click", "RematchRequest", "sound click"}));
}

TEST_F(Buttons, TwoPlayerShareAndScoresButtonsAreUnavailableUntilTheirManagersCanAct) {
    const ButtonID needsConnection[] = {ButtonID::Multiplayer, ButtonID::RandomPlay, ButtonID::Rematch,
                                        ButtonID::FindNewFromMultiplayer};
    // The fixture attaches no connection, so these four start out unavailable and become available
    // once one is attached below.
    for (const auto button : needsConnection) EXPECT_FALSE(ButtonScript::IsAvailable(button));
    EXPECT_FALSE(ButtonScript::IsAvailable(ButtonID::Share));
    EXPECT_TRUE(ButtonScript::IsAvailable(ButtonID::HighScore));
    EXPECT_TRUE(ButtonScript::IsAvailable(ButtonID::Regular));
    Attach<RecordingConnection>(world.CreateGameObject("Net"));
    for (const auto button : needsConnection) EXPECT_TRUE(ButtonScript::IsAvailable(button));
    EXPECT_FALSE(ButtonScript::IsAvailable(ButtonID::ShareFromMultiplayer));
    // The cast is valid because the fixture attached this very double as the leaderboard manager.
    static_cast<RecordingLeaderboard*>(LeaderboardManager::Me())->connected = false;
    EXPECT_FALSE(ButtonScript::IsAvailable(ButtonID::HighScore)) << "no games service to show scores";
}

TEST_F(Buttons, TheHighScoreButtonOpensTheLeaderboardOnceSignedIn) {
    record->isUserIntracted(true);
    Press(ButtonID::HighScore);
    EXPECT_EQ(log.calls, (Calls{"sound click", "leaderboard ShowLeaderboard"}));
}

// ---- Screens --------------------------------------------------------------------------------------

TEST_F(Buttons, SettingsSlidesInAndItsBackSlidesOutThenReturnsToTheScreenBeneath) {
    AddScreen(ScreensEnum::MainMenu, false);
    AddScreen(ScreensEnum::Settings, true);
    auto* panel = world.CreateGameObject("SettingsPanel");
    // The panel starts at the closed height, so reaching the open height proves that the slide
    // ran.
    panel->rectTransform().anchoredPosition = {0, ButtonScript::kSettingsClosedY};
    ui->_settingsPanel = panel;
    screens->SetANewScreen(ScreensEnum::MainMenu);
    world.time().timeScale(0);  // the slide runs in real time, paused or not

    Press(ButtonID::Settings);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Settings);
    world.Advance(ButtonScript::kSettingsSlideSeconds + 0.05);
    EXPECT_FLOAT_EQ(panel->rectTransform().anchoredPosition.y, ButtonScript::kSettingsOpenY);

    Press(ButtonID::SettingsBack);
    // Half way through the slide the settings screen must still be current; the return to the main
    // menu comes only at the end. The extra 0.05 seconds below carries the clock past the last
    // step.
    world.Advance(ButtonScript::kSettingsSlideSeconds / 2);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Settings);
    world.Advance(ButtonScript::kSettingsSlideSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(panel->rectTransform().anchoredPosition.y, ButtonScript::kSettingsClosedY);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
}

TEST_F(Buttons, PauseOpensThePauseScreenAndSuspendsTheQuestion) {
    AddScreen(ScreensEnum::Pause, false);
    session->status(GameStatus::InSession);
    Press(ButtonID::Pause);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::Pause);
    EXPECT_EQ(session->status(), GameStatus::InBetweenSession);
    EXPECT_EQ(screens->_screenFadeInOutTime, 0);
}

TEST_F(Buttons, LeavingTheStoreOnANormalVisitGoesBack) {
    AddScreen(ScreensEnum::MainMenu, false);
    AddScreen(ScreensEnum::Store, true);
    // The order matters: the main menu has to be shown first so that the store has a screen to go
    // back to.
    screens->SetANewScreen(ScreensEnum::MainMenu);
    screens->SetANewScreen(ScreensEnum::Store);
    Press(ButtonID::StoreBack);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
}

TEST_F(Buttons, LeavingTheStoreWithLivesAfterFindNewLooksForANewOpponent) {
    AddScreen(ScreensEnum::MainMenu, false);
    AddScreen(ScreensEnum::MultiplayerMode, true);
    AddScreen(ScreensEnum::GetMoreLives, true);
    Attach<RecordingConnection>(world.CreateGameObject("Net"));
    record->isUserIntracted(true);
    screens->SetANewScreen(ScreensEnum::MainMenu);
    screens->SetANewScreen(ScreensEnum::GetMoreLives);
    // The remembered reason decides where the back button leads. With FindNew and lives left it
    // goes on to MultiplayerMode instead of back to the main menu, and the reason is then reset to
    // None so that it is used once.
    session->lowOnLifeFor = LowOnLifeFor::FindNew;
    Press(ButtonID::StoreBack);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MultiplayerMode);
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::None);
}

TEST_F(Buttons, TheRatingRewardPaysOnceHoweverOftenThePlayerComesBackFromTheStorePage) {
    record->isUserIntracted(true);
    session->isGameLaunched = true;
    const int lives = record->totalLives();
    for (int round = 0; round < 2; ++round) {
        Press(ButtonID::ReviewApp);
        EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::ReviewApp);
        // Pausing and resuming the application plays the trip to the store page and back. Both
        // rounds open the page, but the lives grow by one reward, not two.
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
        world.Advance(3);  // the counter effect of the grant
    }
    EXPECT_TRUE(record->isRewardFromReviewReceived());
    EXPECT_EQ(record->totalLives(), lives + session->_rewardForReview);
    const auto& opened = static_cast<Engine::RecordingUrlOpener&>(Engine::Services::Get().urlOpener()).opened;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/rate", "https://example.org/rate"}));
}

TEST_F(Buttons, TheResetConfirmationResetsProgressOnOkOnly) {
    record->isUserIntracted(true);
    // Any value other than 0 would do, as 0 is what a reset leaves. Cancel must keep 37 and close
    // the popup, which is why the button is pressed again before OK.
    record->currentQuestion(37);
    Press(ButtonID::ResetAttempts);
    EXPECT_EQ(ui->popUp().heading, "Reset Progress");
    EXPECT_EQ(ui->popUp().text, "Your progress goes back to the first question. Reset it?");
    EXPECT_EQ(ui->popUp().buttonTexts, (Calls{"OK", "Cancel"}));
    ui->NoPressed();
    EXPECT_FALSE(ui->popUp().shown);
    EXPECT_EQ(record->currentQuestion(), 37);
    Press(ButtonID::ResetAttempts);
    ui->YesPressed();
    EXPECT_EQ(record->currentQuestion(), 0);
}

// ---- Rewarded videos ------------------------------------------------------------------------------

TEST_F(Buttons, AVideoThatIsNotReadySaysSoAndStaysPending) {
    record->isUserIntracted(true);
    Press(ButtonID::WatchVideoLife);
    EXPECT_EQ(ui->popUp().heading, "Sorry...");
    EXPECT_EQ(ui->popUp().text, "Reward currently not available.");
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::RewardWatchVideo4Life);
    EXPECT_EQ(log.calls, Calls{"sound click"});
}

TEST_F(Buttons, AReadyVideoIsShownForThePlacementNamedLikeTheReward) {
    record->isUserIntracted(true);
    ads->ready = true;
    // The placement is the name of the reward's enum value, so renaming that value also changes
    // the placement asked for.
    Press(ButtonID::LevelClearClaim2x);
    EXPECT_EQ(log.calls, (Calls{"sound click", "ShowAd RewardLevelClearClaim2x"}));
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::RewardLevelClearClaim2x);
    EXPECT_FALSE(ui->popUp().shown);
}

TEST_F(Buttons, SuccessContinuesAfterPointEightRealSecondsEvenWhileTimeStands) {
    buttons->_lastRewardType = RewardAdType::RewardLevelClearClaim2x;
    world.time().timeScale(0);
    Post("AdSuccess");
    // The two advances bracket the 0.8 seconds: nothing at 0.75, everything by 0.85. The analytics
    // line waits as well, since the log is still empty at the first check.
    world.Advance(0.75);
    EXPECT_EQ(log.calls, Calls{});
    world.Advance(0.1);
    EXPECT_EQ(log.calls, (Calls{"ad Complete AdMob RewardLevelClearClaim2x", "LevelClearClaim2x"}));
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::None);
}

TEST_F(Buttons, FailAndCancelContinueAfterATenthOfASecond) {
    buttons->_lastRewardType = RewardAdType::RewardLevelClearClaim2x;
    // Checked at 0.05 and 0.15 seconds, on either side of the tenth. A failed video falls back to
    // the plain claim and leaves no analytics line.
    Post("AdFail");
    world.Advance(0.05);
    EXPECT_EQ(log.calls, Calls{});
    world.Advance(0.1);
    EXPECT_EQ(log.calls, Calls{"LevelClearClaim"});
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::None);
}

TEST_F(Buttons, AnOutcomeWithNoVideoPendingOnlyReportsToAnalytics) {
    Post("AdSuccess");
    Post("AdCancelled");
    Post("AdFail");
    world.Advance(1);
    // Success was posted first but is listed last, because it waits 0.8 seconds and a cancellation
    // only 0.1. The failure reports nothing.
    EXPECT_EQ(log.calls, (Calls{"ad Skip AdMob None", "ad Complete AdMob None"}));
    EXPECT_FALSE(ui->popUp().shown);
}

// One row of the table below. The calls leave out analytics lines, and callsAfterOk leaves out the
// click of the popup's own button, which the test adds itself; it is read only when quitterPopup
// is true.
struct Continuation {
    RewardAdType reward;
    std::string_view outcome;
    Calls calls;             // what the outcome runs
    bool quitterPopup;       // whether it shows the video-quitter popup first
    Calls callsAfterOk = {};  // what that popup's OK runs
};

class VideoOutcome : public Buttons, public ::testing::WithParamInterface<Continuation> {};

TEST_P(VideoOutcome, RunsTheContinuationOfTheRewardItWasFor) {
    const Continuation& c = GetParam();
    buttons->_lastRewardType = c.reward;
    Post(c.outcome);
    // One second covers the longest delay, the 0.8 seconds after a success.
    world.Advance(1);
    Calls ran;
    for (const auto& call : log.calls)
        if (!call.starts_with("ad ")) ran.push_back(call);
    EXPECT_EQ(ran, c.calls);
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::None);
    // An ASSERT, because the checks below read and press a popup that has to be there.
    ASSERT_EQ(ui->popUp().shown, c.quitterPopup);
    if (!c.quitterPopup) return;
    EXPECT_EQ(ui->popUpsShown, 1);
    EXPECT_EQ(ui->popUp().heading, "So sorry!");
    EXPECT_EQ(ui->popUp().text, "Mama said, don't give reward to video quitters!!");
    log.calls.clear();
    ui->YesPressed();
    // For a cancelled RewardSkipQuestion the full list is "sound click",
    // "ResetupFailScreeenSkipButton", "ReShowQuestionFail".
    Calls afterOk{"sound click"};
    afterOk.insert(afterOk.end(), c.callsAfterOk.begin(), c.callsAfterOk.end());
    EXPECT_EQ(log.calls, afterOk);
}

// In general a cancelled video shows the popup first and its OK then runs what a failure runs at
// once. Two rewards differ: a failed RewardDontRediculeMe runs nothing while its cancellation does
// after OK, and a cancelled RewardBack5Question shows no popup and runs nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryReward, VideoOutcome,
    ::testing::Values(
        Continuation{RewardAdType::RewardDontRediculeMe, "AdSuccess", {"DontRediculeMe"}, false},
        Continuation{RewardAdType::RewardDontRediculeMe, "AdFail", {}, false},
        Continuation{RewardAdType::RewardDontRediculeMe, "AdCancelled", {}, true, {"HideQuestionFailed", "ShowQuestionFailed"}},
        Continuation{RewardAdType::RewardSkipQuestion, "AdFail", {"ResetupFailScreeenSkipButton", "ReShowQuestionFail"}, false},
        Continuation{RewardAdType::RewardSkipQuestion, "AdCancelled", {}, true, {"ResetupFailScreeenSkipButton", "ReShowQuestionFail"}},
        Continuation{RewardAdType::RewardAchievementCliam2x, "AdSuccess", {"ShowAchivementClaimedInfo(true)"}, false},
        Continuation{RewardAdType::RewardAchievementCliam2x, "AdFail", {"ShowAchivementClaimedInfo(false)"}, false},
        Continuation{RewardAdType::RewardAchievementCliam2x, "AdCancelled", {}, true, {"ShowAchivementClaimedInfo(false)"}},
        Continuation{RewardAdType::RewardLevelClearClaim2x, "AdSuccess", {"LevelClearClaim2x"}, false},
        Continuation{RewardAdType::RewardLevelClearClaim2x, "AdCancelled", {}, true, {"LevelClearClaim"}},
        Continuation{RewardAdType::RewardBack5Question, "AdCancelled", {}, false}));

TEST_F(Buttons, ACancelledLifeVideoClearsTheFreeLifeOfferAndShowsExactlyOnePopup) {
    // The offer is raised first so that its clearing can be seen.
    ui->isFreeLifeVideoAd(true);
    buttons->_lastRewardType = RewardAdType::RewardWatchVideo4Life;
    Post("AdCancelled");
    world.Advance(1);
    EXPECT_FALSE(ui->isFreeLifeVideoAd());
    EXPECT_EQ(ui->popUpsShown, 1);  // the session's own, not the dispatch's quitter popup as well
    EXPECT_EQ(ui->popUp().heading, "So sorry!");
}

TEST_F(Buttons, PaidOptionsFollowHowTheFailScreenDecidedToPay) {
    record->isUserIntracted(true);
    ads->ready = true;
    // Life pays at once and Video asks for an ad, where skipping also hides the failed question
    // first. None leaves just the click and does not touch the pending reward, which is why
    // RewardSkipQuestion is still there at the end.
    ui->moveWithLifeOrVideo = VideoLifeBaseReward::Life;
    Press(ButtonID::DontRidiculeMe);
    ui->moveWithLifeOrVideo = VideoLifeBaseReward::Video;
    Press(ButtonID::DontRidiculeMe);
    Press(ButtonID::SkipQuestion);
    ui->moveWithLifeOrVideo = VideoLifeBaseReward::None;
    Press(ButtonID::DontRidiculeMe);
    Press(ButtonID::SkipQuestion);
    EXPECT_EQ(log.calls, (Calls{"sound click", "DontRediculeWithLife", "sound click", "ShowAd RewardDontRediculeMe",
                                "sound click", "HideQuestionFailed", "ShowAd RewardSkipQuestion", "sound click",
                                "sound click"}));
    EXPECT_EQ(buttons->_lastRewardType, RewardAdType::RewardSkipQuestion);
}

TEST_F(Buttons, TheDispatchStopsObservingWhenItIsDestroyed) {
    // The frame after the call lets the destruction take effect. The check asks for no observer at
    // all under the three names, so another listener left in this scene would fail it too.
    world.Destroy(&buttons->gameObject());
    world.RunFrame(kStep);
    const auto& observers = NotificationCenter::Me()->listnersData();
    for (const auto name : {"AdSuccess", "AdFail", "AdCancelled"}) EXPECT_FALSE(observers.contains(name)) << name;
}

}  // namespace
