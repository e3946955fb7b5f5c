/*
 * Checks when the player data manager writes its save file, whom it tells about a change, how it
 * bounds values and what it does with a save it cannot use. The world runs on a fixed clock and an
 * in-memory folder, and doubles of the listening managers append their calls to one shared log, so
 * both the calls and their order can be compared. Apart from the first-run test, tests make the
 * manager with Start(), which empties that log. A setter only leaves a save waiting, so a frame, a
 * pause or a quit must follow before the file is read.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "services/UAnalytics.h"
#include "doubles/Recorders.h"

using namespace Tavrix::Game;
using Json = nlohmann::json;

namespace {

using TestDoubles::CallLog;
using TestDoubles::Calls;

// Doubles of the managers the player data tells about changes; each notes the calls it receives.

class RecordingUI final : public UIManager {
public:
    // Attach sets this once AddComponent has returned; a call arriving earlier would go through a
    // null pointer.
    CallLog* log = nullptr;
    void ResetDataChanged(bool done) override { log->Note(done ? "ResetDataChanged(true)" : "ResetDataChanged(false)"); }
    void GameModeChanged() override { log->Note("GameModeChanged"); }
    void RemainingLevelsChanged() override { log->Note("RemainingLevelsChanged"); }
    void OverallAttemptsChanged() override { log->Note("OverallAttemptsChanged"); }
    void LivesChanged() override { log->Note("LivesChanged"); }
    void ScoreChanged() override { log->Note("ScoreChanged"); }
    void MusicStateChanged() override { log->Note("MusicStateChanged"); }
    void SFXStateChanged() override { log->Note("SFXStateChanged"); }
    void TestModetateChanged() override { log->Note("TestModetateChanged"); }
    void LocalPushStateChanged() override { log->Note("LocalPushStateChanged"); }
    void SetPlayerID() override { log->Note("SetPlayerID"); }
    // Only the heading and the text are noted, and neither callback is run. Popups() relies on the
    // "popup " prefix to pick these lines out of the log.
    void ShowPopUp(const std::string& text, const std::vector<std::string>&, TypeOfPopUpButtons, TypeOfPopUp, float,
                   std::function<void()>, std::function<void()>, const std::string& heading) override {
        log->Note("popup " + heading + ": " + text);
    }
};

class RecordingSound final : public SoundController {
public:
    CallLog* log = nullptr;
    // The flag means mute, the reverse of the player's switch, so a switch that is on arrives as
    // false and is noted as "BG on".
    void OnOffBGSound(bool mute) override { log->Note(mute ? "BG muted" : "BG on"); }
    void OnOffSFXSound(bool mute) override { log->Note(mute ? "SFX muted" : "SFX on"); }
};

class RecordingAchievements final : public AchievementManager {
public:
    CallLog* log = nullptr;
    // The three streak notices differ only in their prefix, which lets a test tell which counter
    // was reported.
    void OnStreakChangedRegular(int s) override { log->Note("regular " + std::to_string(s)); }
    void OnStreakChangedMultiplayer(int s) override { log->Note("multi win " + std::to_string(s)); }
    void OnLoseStreakChangedMultiplayer(int s) override { log->Note("multi lose " + std::to_string(s)); }
};

class RecordingLeaderboard final : public LeaderboardManager {
public:
    CallLog* log = nullptr;
    // The request is read from the inherited fields as they stand at the call, so the kind and the
    // score must be set before it. Submitting 120 is noted as "leaderboard SubmitScore 120".
    void CheckIfAuthenticated() override {
        log->Note("leaderboard " + Tavrix::Core::Extension::EnumUtil::ToString(authenticationCallFor) + " " +
                  std::to_string(score));
    }
};

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    CallLog* log = nullptr;
    void PushNotificationOnOff(bool on) override { log->Note(on ? "push on" : "push off"); }
};

// A world with the listening managers in place and a data folder in memory; the player data manager is
// made by Start() (its creation loads or writes the save file).
class PlayerData : public ::testing::Test {
protected:
    // The clock, the folder and the listeners must be in place before a GameDataManager exists,
    // because its creation already reads or writes the file and calls the sound manager. The fixed
    // time also ends up in lastGoBackTime and in the name given to a damaged file's copy.
    PlayerData() {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(Engine::WallClock::FromCivil({2024, 3, 7, 18, 5, 9})));
        // The services object is reached through Get() and not through this world, so each fixture
        // puts its own empty folder there.
        Engine::Services::Get().SetDataFolder(folder);
        auto* scene = world.CreateGameObject("Managers");
        Attach<RecordingUI>(scene);
        Attach<RecordingSound>(scene);
        Attach<RecordingAchievements>(scene);
        Attach<RecordingLeaderboard>(scene);
        Attach<RecordingAnalytics>(scene);
        // The high score rule and the check of loaded positions depend on this session's question
        // index, level size and question list, which tests set directly.
        session = world.CreateGameObject("Session")->AddComponent<GameManager>();
    }

    // Each double gets an object of its own under the scene object and writes to the fixture's
    // single log, which keeps the order of calls across managers.
    template <typename T>
    void Attach(Engine::GameObject* scene) {
        world.CreateGameObject("Manager", scene)->AddComponent<T>()->log = &log;
    }

    // Creates the manager and runs one frame so that its opening notices are over. Clearing the
    // log drops these, on a first run two sound calls and nine UI calls, and leaves only what the
    // test itself causes.
    GameDataManager& Start() {
        auto* manager = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
        world.RunFrame(1 / 60.0f);  // Start runs before the first frame's Update
        log.calls.clear();
        return *manager;
    }

    // The end of the frame, where the changes made in it are saved.
    void EndFrame() { world.RunFrame(1 / 60.0f); }
    // A missing file reads as JSON null. Text that is not valid JSON makes parse throw, so tests
    // of damaged saves compare the raw text until a sound record has been written.
    Json SavedFile() const { return Json::parse(folder->Read("gameData.oll").value_or("null")); }
    // This is a running total that includes the writes made during Start(), so tests compare it
    // with a count taken beforehand.
    int saves() const { return folder->writeCount(); }

    CallLog log;  // outlives the world, whose teardown still reaches the managers
    // Members are destroyed in reverse order, so the folder, like the log, is still there while
    // the world is torn down.
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    GameManager* session = nullptr;
};

TEST_F(PlayerData, TheFirstRunWritesAFreshRecordAppliesTheSoundSwitchesAndShowsEveryValueInOrder) {
    // The manager is made by hand here because Start() would discard the very calls under test.
    // Creation and the first frame are checked separately.
    auto* manager = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
    EXPECT_EQ(log.calls, (Calls{"BG on", "SFX on"}));
    // No frame has run yet, so the fresh record must have been written during creation.
    const Json saved = SavedFile();
    EXPECT_EQ(saved["TotalLives"], 10);
    EXPECT_EQ(saved["QuestionsLeft"], 250);
    EXPECT_EQ(saved["lastFailedQuestion"], -1);
    EXPECT_EQ(saved["lastGoBackTime"], "2024-Mar-07 18:05:09");
    // The sound calls belong to creation; clearing them leaves the first frame's nine notices to
    // be compared alone.
    log.calls.clear();
    world.RunFrame(1 / 60.0f);
    EXPECT_EQ(log.calls, (Calls{"GameModeChanged", "RemainingLevelsChanged", "OverallAttemptsChanged", "LivesChanged",
                                "ScoreChanged", "MusicStateChanged", "SFXStateChanged", "LocalPushStateChanged",
                                "TestModetateChanged"}));
    EXPECT_EQ(GameDataManager::Me(), manager);
}

TEST_F(PlayerData, TheRecordPersistsIntoTheNextRun) {
    {
        auto& manager = Start();
        manager.totalLives(4);
        manager.playerNickname("Kiki");
        manager.currentQuestion(12);  // a saving property: the nickname goes along
        EndFrame();
    }
    // The file goes through the save-file parser into a separate record, so the check does not
    // depend on what the manager still holds in memory.
    GameData reloaded;
    ASSERT_NE(ParseGameData(folder->Read("gameData.oll").value(), reloaded).outcome,
              SaveFileReading::Outcome::Unreadable);
    EXPECT_EQ(reloaded.TotalLives, 4);
    EXPECT_EQ(reloaded.playerName, "Kiki");
    EXPECT_EQ(reloaded.currentQuestion, 12);
}

// Each value is set to what it already is. The setters must compare before acting;
// lastFailedQuestion is the exception, as the setter table shows.
TEST_F(PlayerData, UnchangedValuesNeitherSaveNorNotify) {
    auto& m = Start();
    const int before = saves();
    m.totalLives(m.totalLives());
    m.score(m.score());
    m.musicButton(m.musicButton());
    m.currentQuestion(m.currentQuestion());
    m.currentGameMode(m.currentGameMode());
    m.localPushNotification(m.localPushNotification());
    m.winStreakRegular(m.winStreakRegular());
    EXPECT_EQ(saves(), before);
    EXPECT_TRUE(log.calls.empty());
}

// A row holds a change, the exact calls it must cause in order, and whether it causes a write by
// itself. A false in saves does not mean the value is lost: it can go along with a later save, as
// the nickname does in the persistence test.
struct SetterCase {
    const char* what;
    std::function<void(GameDataManager&)> set;
    Calls expectedCalls;
    bool saves;
};

TEST_F(PlayerData, EachSetterSavesAndTellsItsListeners) {
    const SetterCase cases[] = {
        {"lives", [](auto& m) { m.totalLives(7); }, {"LivesChanged"}, true},
        {"mode", [](auto& m) { m.currentGameMode(GameMode::Multiplayer); }, {"GameModeChanged"}, true},
        {"levels", [](auto& m) { m.remainingLevels(20); }, {"RemainingLevelsChanged"}, true},
        {"attempts", [](auto& m) { m.overallAttemptsTaken(3); }, {"OverallAttemptsChanged"}, true},
        {"music", [](auto& m) { m.musicButton(false); }, {"MusicStateChanged"}, true},
        {"effects", [](auto& m) { m.sfxButton(false); }, {"SFXStateChanged"}, true},
        {"test mode", [](auto& m) { m.testMode(true); }, {"TestModetateChanged"}, true},
        {"notifications", [](auto& m) { m.localPushNotification(false); }, {"push off", "LocalPushStateChanged"}, true},
        {"streak", [](auto& m) { m.winStreakRegular(3); }, {"regular 3"}, false},
        {"two-player wins", [](auto& m) { m.winStreakMultiplayer(2); }, {"multi win 2"}, false},
        {"two-player losses", [](auto& m) { m.loseStreakMultiplayer(5); }, {"multi lose 5"}, false},
        {"passed", [](auto& m) { m.questionPassed(1); }, {"ResetDataChanged(false)"}, false},
        {"reset flag", [](auto& m) { m.isResetDone(true); }, {"ResetDataChanged(true)"}, false},
        {"position", [](auto& m) { m.currentQuestion(3); }, {}, true},
        {"failed question, even unchanged", [](auto& m) { m.lastFailedQuestion(-1); }, {}, true},
        {"nickname", [](auto& m) { m.SetPlayerName("Zed"); }, {"SetPlayerID"}, false},
    };
    auto& m = Start();
    // All rows run on one manager and their changes add up, so a new row must set a value that
    // differs from what earlier rows left. Lives, for instance, go from the fresh 10 to 7.
    for (const auto& c : cases) {
        log.calls.clear();
        const int before = saves();
        c.set(m);
        // Ending the frame inside the loop makes a waiting save happen now, so the write is
        // counted for the row that caused it.
        EndFrame();
        EXPECT_EQ(log.calls, c.expectedCalls) << c.what;
        EXPECT_EQ(saves() - before, c.saves ? 1 : 0) << c.what;
    }
    EXPECT_EQ(m.playerNickname(), "Zed");
}

TEST_F(PlayerData, LivesAndScoreStopAtZeroAndAtTheirBound) {
    auto& m = Start();
    // A negative value is stored as 0 rather than refused, so it still counts as a change from 10,
    // with one notice and one save.
    m.totalLives(-3);
    EndFrame();
    EXPECT_EQ(m.totalLives(), 0);
    EXPECT_EQ(SavedFile()["TotalLives"], 0);
    EXPECT_EQ(log.calls, (Calls{"LivesChanged"}));
    m.score(-30);
    EXPECT_EQ(m.score(), 0);
    m.highScore(-5);
    EXPECT_EQ(m.highScore(), 0);
    // Values above the bound are cut to it in the same way: kMostCount + 5 becomes kMostCount.
    m.totalLives(SaveFileLimits::kMostCount + 5);
    m.score(SaveFileLimits::kMostCount + 10);
    EXPECT_EQ(m.totalLives(), SaveFileLimits::kMostCount);
    EXPECT_EQ(m.score(), SaveFileLimits::kMostCount);
}

// The index counts from zero, so with ten questions per level index 9 is the last of the first
// level and 29 the last of the third. A level size of 0 has no last question, and the high score
// stays.
struct HighScoreCase {
    const char* what;
    GameMode mode;
    int questionIndex;
    int questionsPerLevel;
    int newScore;
    int expectedHighScore;
};

TEST_F(PlayerData, TheHighScoreMovesOnlyAtALevelsLastQuestionInSinglePlayer) {
    const HighScoreCase cases[] = {
        {"mid-level", GameMode::SinglePlayer, 4, 10, 90, 50},
        {"last of the level", GameMode::SinglePlayer, 9, 10, 90, 90},
        {"last of a later level", GameMode::SinglePlayer, 29, 10, 90, 90},
        {"last of the level but lower", GameMode::SinglePlayer, 9, 10, 40, 50},
        {"no level size", GameMode::SinglePlayer, 9, 0, 90, 50},
        {"two-player, any position", GameMode::Multiplayer, 4, 10, 90, 90},
    };
    for (const auto& c : cases) {
        auto& m = Start();
        // Writing through data bypasses the setters, so preparing a case sends no notices. The
        // score has to return to 0 because setting 90 over a loaded 90 would be an unchanged value
        // and would never reach the high score rule.
        m.data->highScore = 50;
        m.data->Score = 0;  // the previous case saved its score
        m.data->CurrentGameMode = c.mode;
        session->currentQuestionIndex = c.questionIndex;
        session->noOfQuestionInALevel = c.questionsPerLevel;
        m.score(c.newScore);
        EXPECT_EQ(m.highScore(), c.expectedHighScore) << c.what;
        // The manager is removed so that the next Start() makes a new one, which loads the file
        // again.
        world.Destroy(&m.gameObject());
        world.RunFrame(1 / 60.0f);
    }
}

TEST_F(PlayerData, ANewHighScoreIsPostedToTheLeaderboard) {
    auto& m = Start();
    m.highScore(120);
    EXPECT_EQ(log.calls, (Calls{"leaderboard SubmitScore 120"}));
    // The search compares letter for letter, so this string must change together with the logged
    // message.
    EXPECT_NE(Tavrix::Core::Utility::Log::logDataOnScreen().find("Positng higscore: 120"), std::string::npos);
    log.calls.clear();
    // Asking for the leaderboard takes the same route as a submission and carries the high score
    // along.
    m.ShowLeaderboard();
    EXPECT_EQ(log.calls, (Calls{"leaderboard ShowLeaderboard 120"}));
}

TEST_F(PlayerData, ATwoPlayerCountUpKeepsTheHighScoreWithoutPostingEachStep) {
    auto& m = Start();
    m.data->highScore = 50;
    m.data->CurrentGameMode = GameMode::Multiplayer;
    // The count passes the old high score of 50 at 51, so it is raised ten times on the way to 60,
    // and none of these steps may post.
    for (int score = 41; score <= 60; ++score) m.score(score);
    EXPECT_EQ(m.highScore(), 60);
    // Other notices, such as score changes, may be in the log, so only the submissions are
    // counted.
    EXPECT_EQ(std::count_if(log.calls.begin(), log.calls.end(),
                            [](const std::string& call) { return call.starts_with("leaderboard SubmitScore"); }),
              0);
}

TEST_F(PlayerData, AnAchievementIsAddedOnceAndSavedOnce) {
    auto& m = Start();
    const int before = saves();
    EXPECT_TRUE(m.AddAchievement(Achievement::Wow));
    // The second call returns false and logs that the achievement is there already; it adds
    // neither an entry nor a write.
    EXPECT_FALSE(m.AddAchievement(Achievement::Wow));
    EndFrame();
    EXPECT_EQ(saves() - before, 1);
    EXPECT_EQ(m.achievementsAchived(), (std::vector<Achievement>{Achievement::Wow}));
    const auto& lines = Tavrix::Core::Utility::Log::logDataOnScreen();
    EXPECT_NE(lines.find("Wow - new achivement"), std::string::npos);
    EXPECT_NE(lines.find("Wow - has already added"), std::string::npos);
}

TEST_F(PlayerData, ACorrectAnswerClearsTheResetIndicator) {
    auto& m = Start();
    // Setting 5 directly causes no notice and makes the later 6 a step of one.
    m.data->QuestionsAnsweredCorrectly = 5;
    m.isResetDone(true);
    // Raising the flag noted its own call; without clearing it the comparison below would see two.
    log.calls.clear();
    m.questionsAnsweredCorrectly(6);
    EXPECT_FALSE(m.isResetDone());
    EXPECT_EQ(log.calls, (Calls{"ResetDataChanged(false)"}));
}

TEST_F(PlayerData, AProgressResetKeepsLivesAchievementsHighScoreStreaksSettingsAndNickname) {
    auto& m = Start();
    m.totalLives(3);
    m.score(200);
    // The high score is set above the score of 200, so a kept 300 cannot be mistaken for a value
    // taken from the score. Writing it directly also avoids a leaderboard post.
    m.data->highScore = 300;
    m.winStreakRegular(4);
    m.musicButton(false);
    m.SetPlayerName("Kiki");
    m.AddAchievement(Achievement::Guru);
    m.currentQuestion(40);
    // Position and score return to 0 and the reset flag goes up, while the values checked below it
    // must survive.
    m.ResetData(ResetType::Progress);
    EXPECT_EQ(m.score(), 0);
    EXPECT_EQ(m.currentQuestion(), 0);
    EXPECT_TRUE(m.isResetDone());
    EXPECT_EQ(m.totalLives(), 3);
    EXPECT_EQ(m.highScore(), 300);
    EXPECT_EQ(m.winStreakRegular(), 4);
    EXPECT_FALSE(m.musicButton());
    EXPECT_EQ(m.playerNickname(), "Kiki");
    EXPECT_EQ(m.achievementsAchived().size(), 1u);
    // The reset leaves a save waiting like the setters do, so the file shows the zero score only
    // after the frame.
    EndFrame();
    EXPECT_EQ(SavedFile()["Score"], 0);
}

TEST_F(PlayerData, TheResumeCaptionFollowsTheSavedPosition) {
    auto* caption = world.CreateGameObject("Resume");
    // The caption must be known before Start(), because the manager hides it for a record at
    // position 0. Moving to position 1 shows it at once, without a frame.
    UIManager::Me()->_resumeTextMainMenu = caption;
    auto& m = Start();
    EXPECT_FALSE(caption->activeSelf());
    m.currentQuestion(1);
    EXPECT_TRUE(caption->activeSelf());
}

TEST_F(PlayerData, AFailedWriteIsSwallowedAndTheRecordIsWrittenAtTheNextSave) {
    auto& m = Start();
    // Start() has already written a record with 10 lives, and that is what the file keeps while
    // writes fail. The 2 lives stay in memory.
    folder->failWrites = true;
    m.totalLives(2);
    EndFrame();
    EXPECT_EQ(m.totalLives(), 2);
    EXPECT_EQ(SavedFile()["TotalLives"], 10);
    folder->failWrites = false;
    // Another saving change brings on the next write. It stores the whole record, so the lives
    // that failed to reach the file go with it.
    m.currentQuestion(5);
    EndFrame();
    EXPECT_EQ(SavedFile()["TotalLives"], 2);
}

TEST_F(PlayerData, QuittingSavesTheRecord) {
    auto& m = Start();
    // No setter ran, so no save is waiting; quitting must write the record regardless.
    m.data->Score = 77;  // a change that did not save by itself
    world.Quit();
    EXPECT_EQ(SavedFile()["Score"], 77);
}

TEST_F(PlayerData, ADamagedFileIsKeptBesideAFreshPlayableRecord) {
    const std::string good = SerializeGameData(GameData());
    // These texts hold no usable record at all: nothing, JSON cut off after a third, and no JSON.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 3)},
        {"garbage", "PK\x03\x04 binary noise"},
    };
    for (const auto& [what, text] : damaged) {
        // The text must be in place before Start(), since the manager reads the file while it is
        // being created.
        folder->Write("gameData.oll", text);
        auto& m = Start();
        EXPECT_EQ(m.totalLives(), 10) << what;
        // The copy's name comes from the clock, which stands still, so all three cases use the
        // same name and each must find its own text under it.
        EXPECT_EQ(folder->Read("gameData.oll.damaged-20240307-180509"), text) << what;
        EXPECT_EQ(SavedFile()["TotalLives"], 10) << what << ": the save file holds a sound record again";
        m.totalLives(9);
        EndFrame();
        EXPECT_EQ(SavedFile()["TotalLives"], 9) << what << ": and play goes on";
        world.Destroy(&m.gameObject());
        world.RunFrame(1 / 60.0f);
    }
}

TEST_F(PlayerData, WrongTypedFieldsKeepNewRecordValuesWhileTheRestOfTheProgressLoads) {
    // Only the lives have the wrong type. They take the fresh value of 10, while 33 and 140 load
    // as written; the original text is still copied aside before the corrected record replaces it.
    folder->Write("gameData.oll", R"({"TotalLives": "lots", "currentQuestion": 33, "Score": 140})");
    auto& m = Start();
    EXPECT_EQ(m.totalLives(), 10);
    EXPECT_EQ(m.currentQuestion(), 33);
    EXPECT_EQ(m.score(), 140);
    EXPECT_TRUE(folder->Exists("gameData.oll.damaged-20240307-180509"));
    EXPECT_EQ(SavedFile()["TotalLives"], 10);
}

// The property setters of one frame (a right answer moves a handful of counters) cost one write.
TEST_F(PlayerData, ChangesWithinAFrameReachTheDiskInOneWriteAtItsEnd) {
    auto& m = Start();
    const int before = saves();
    // Each of these setters can ask for a save, but a request only marks the save as waiting. The
    // frame's end then writes the final state once.
    m.currentQuestion(8);
    m.currentLevelProgress(3);
    m.score(80);
    m.questionAttempt(0);
    m.totalLives(9);
    EXPECT_EQ(saves(), before) << "nothing is written before the frame ends";
    EXPECT_TRUE(m.savePending());
    EndFrame();
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(SavedFile()["currentQuestion"], 8);
    EXPECT_EQ(SavedFile()["Score"], 80);
    EXPECT_EQ(SavedFile()["TotalLives"], 9);
    EndFrame();
    EXPECT_EQ(saves(), before + 1) << "a frame without changes writes nothing";
}

TEST_F(PlayerData, GoingToTheBackgroundOrQuittingWritesAWaitingSaveAtOnce) {
    auto& m = Start();
    // No frame ends between the change and the pause, so the write can only come from the pause
    // itself, which also clears the waiting save.
    m.currentQuestion(21);
    world.SetApplicationPaused(true);
    EXPECT_EQ(SavedFile()["currentQuestion"], 21);
    EXPECT_FALSE(m.savePending());
    world.SetApplicationPaused(false);
    m.score(40);
    world.Quit();
    EXPECT_EQ(SavedFile()["Score"], 40);
}

// A save that cannot be read holds progress the game knows nothing about: it must never be written over.
class UnreadableSave : public PlayerData {
protected:
    // The notice about the lost progress is held back until the main menu, so the fixture supplies
    // a screen manager and starts it on the splash screen.
    UnreadableSave() {
        auto* screens = world.CreateGameObject("Screens")->AddComponent<ScreenManager>();
        screens->currentScreen = ScreensEnum::Splash;
        menu = screens;
    }
    // The frame gives the manager a chance to see the new screen and show its notice.
    void ShowMainMenu() {
        menu->currentScreen = ScreensEnum::MainMenu;
        EndFrame();
    }
    // The log text is not cleared between cases, so callers compare with a count taken earlier.
    // Each search resumes one character after the last match, which counts every occurrence once.
    int ProblemLines() const {
        const auto& lines = Tavrix::Core::Utility::Log::logDataOnScreen();
        int count = 0;
        for (size_t at = lines.find("this game plays on without saving"); at != std::string::npos;
             at = lines.find("this game plays on without saving", at + 1))
            ++count;
        return count;
    }
    Calls Popups() const {
        Calls popups;
        for (const auto& call : log.calls)
            if (call.starts_with("popup ")) popups.push_back(call);
        return popups;
    }
    ScreenManager* menu = nullptr;
};

TEST_F(UnreadableSave, IsLeftUntouchedWhileTheGamePlaysOnAFreshRecordAndSaysSoOnce) {
    // readable false makes reading the save fail. copyWritable false lets it be read but makes the
    // copy beside it fail, so replacing the file would destroy the only original.
    struct Case {
        const char* what;
        std::string onDisk;
        bool readable;
        bool copyWritable;
    };
    const Case cases[] = {
        {"no read permission", R"({"TotalLives": 3, "currentQuestion": 120})", false, true},
        {"damaged, and no copy can be written", R"({"TotalLives": 3, "currentQ)", true, false},
        {"partly damaged, and no copy can be written", R"({"TotalLives": "three", "Score": 40})", true, false},
    };
    for (const auto& c : cases) {
        folder->Write("gameData.oll", c.onDisk);
        if (!c.readable) folder->unreadable.insert("gameData.oll");
        folder->failWrites = !c.copyWritable;
        const int linesBefore = ProblemLines();
        // The failures are active while the manager loads. That moment decides that saving stops,
        // and it must stay stopped after writes work again.
        auto& m = Start();
        folder->failWrites = false;  // even once writes would work again
        EXPECT_EQ(m.totalLives(), 10) << c.what;
        EXPECT_TRUE(m.savingStopped()) << c.what;
        // Setters, the end of a frame and a pause would each normally lead to a write; none may
        // touch the file now.
        m.totalLives(7);
        m.currentQuestion(2);
        EndFrame();
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
        // The read block is lifted so that the test itself can look at the file.
        folder->unreadable.clear();
        EXPECT_EQ(folder->Read("gameData.oll"), c.onDisk) << c.what << ": never written over";
        // The save must be the only file in the folder, so no copy may have been left beside it
        // either.
        EXPECT_EQ(folder->List(), std::vector<std::string>{"gameData.oll"}) << c.what;
        EXPECT_EQ(ProblemLines() - linesBefore, 1) << c.what;
        // With no copy made, the log must not claim one under an empty name.
        EXPECT_EQ(Tavrix::Core::Utility::Log::logDataOnScreen().find("kept it as \"\""), std::string::npos);
        EXPECT_TRUE(Popups().empty()) << c.what << ": not over the splash";
        ShowMainMenu();
        // The second visit to the menu shows that the notice is not repeated.
        ShowMainMenu();
        ASSERT_EQ(Popups().size(), 1u) << c.what;
        EXPECT_TRUE(Popups()[0].starts_with("popup Progress Not Loaded: Your saved progress ")) << Popups()[0];
        world.Destroy(&m.gameObject());
        EndFrame();
        // The next case needs an empty log and the splash screen again, or this case's popup would
        // be counted as its own.
        log.calls.clear();
        menu->currentScreen = ScreensEnum::Splash;
    }
}

TEST_F(PlayerData, PositionsPastTheSessionsListAreBroughtWithinIt) {
    // The list must have its length before Start(), because loaded positions are checked against
    // it. With 30 questions the last index is 29, so both 31 and 400 become 29, while the lives
    // are kept as read.
    session->Questions.Questions.resize(30);
    folder->Write("gameData.oll", R"({"currentQuestion": 31, "lastFailedQuestion": 400, "TotalLives": 6})");
    auto& m = Start();
    EXPECT_EQ(m.currentQuestion(), 29);
    EXPECT_EQ(m.lastFailedQuestion(), 29);
    EXPECT_EQ(m.totalLives(), 6);
    EXPECT_EQ(SavedFile()["currentQuestion"], 29) << "the damaged file was replaced";
}

}  // namespace
