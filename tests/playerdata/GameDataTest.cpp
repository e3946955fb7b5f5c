/*
 * Pins down how a game record is created, saved as JSON text, read back, kept within bounds and
 * reset. Most tests turn a record into JSON and compare keys and values there, so the key names
 * and order of the save file are checked along with the fields. Reading reports an outcome and the
 * names of the fields it refused or bounded, and the tests check both the report and the record
 * left behind. A new record takes a time from the world's clock, so the tests share a fixture with
 * a fixed one; without it, two new records could differ. The reset tests compare a fully altered
 * record, key by key, with a new one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/World.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveFile.h"

using namespace Tavrix::Game;
using Json = nlohmann::ordered_json;

namespace {

// A world whose calendar clock says 2024-03-07 18:05:09.250 UTC.
class PlayerRecord : public ::testing::Test {
protected:
    // The clock is fixed before any test body builds a record. A new record's lastGoBackTime then
    // reads "2024-Mar-07 18:05:09"; the 250 milliseconds do not appear in the text.
    PlayerRecord() {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(Engine::WallClock::FromCivil({2024, 3, 7, 18, 5, 9, 250})));
    }
    Engine::World world;
};
using FriendHistory = PlayerRecord;
using ResetVariants = PlayerRecord;

// Goes through the saved text rather than the fields, so it shows what a file would hold. The
// ordered JSON type keeps keys as they were written, which the order test depends on; text that is
// not JSON makes the parse throw and fails the test.
Json AsJson(const GameData& data) { return Json::parse(SerializeGameData(data)); }

// A record in which every field differs from its new-record value.
GameData DirtyRecord() {
    // A field added to the record needs a line here too. Left at its new-record value, it would
    // pass the round trip even if it were never written, and the reset test could not tell whether
    // a reset touched it.
    GameData d;
    d.CurrentGameMode = GameMode::Multiplayer;
    d.SinglePlayerStatus = SinglePlayerStatus::ResumeGame;
    d.TotalLives = 3;
    d.MusicButton = false;
    d.SFXButton = false;
    d.testMode = true;
    d.isLocalPushNotificaiton = false;
    d.WinStreak_Regular = 4;
    d.WinStreak_Multiplayer = 2;
    d.LoseStreak_Multiplayer = 1;
    d.playerName = "Kiki";
    d.CurrentlevelProgress = 7;
    d.NumberOfAttemptsInThisLevel = 2;
    d.QuestionAttempt = 1;
    d.currentTestQuestion = 9;
    d.RightAnswersForLevel = 6;
    d.WrongAnswersForLevel = 5;
    d.isFailedCertificateShownInLevel = true;
    d.currentQuestion = 57;
    d.currentLevel = 5;
    d.LivesEarned = 12;
    // The progress numbers agree with each other: 250 questions less the 57 answered leaves 193,
    // and further down 20 levels less the 5 reached leaves 15.
    d.QuestionsLeft = 193;
    d.QuestionsAnsweredCorrectly = 57;
    d.TotalQuestionsAnsweredCorrectly = 60;
    d.lastFailedQuestion = 56;
    d.OverallAttemptsTaken = 14;
    d.LevelFallBackQuestion = 50;
    d.LastFallBackQuestion = 55;
    d.isGameFinished = true;
    d.Score = 420;
    d.TotalLevels = 20;
    d.RemainingLevels = 15;
    d.QuestionPassed = 3;
    // Must differ from the fixture's clock time, because that is the value a reset gives this
    // field.
    d.lastGoBackTime = "2023-Dec-31 23:59:59";
    d.friendHistory = {"Bo", "Ana"};
    d.Achievements = {Achievement::GoodGoing, Achievement::Awesome};
    d.claimedAchievements = {Achievement::GoodGoing};
    d.IsRewardForReviewReceived = true;
    d.isResetDone = true;
    d.isFBLikeRewardReceived = true;
    d.highScore = 500;
    d.userUniqueID = "u-1";
    d.gameLeadearboardNickName = "KikiTop";
    d.email = "kiki@example.org";
    d.firstTime = false;
    d.isUserIntracted = true;
    d.androidNotificationId = {11, 12};
    return d;
}

TEST_F(PlayerRecord, ANewRecordHasTheFreshInstallValues) {
    const Json j = AsJson(GameData());
    // Holding the expected values as JSON lets one loop compare numbers, flags, texts and lists.
    // The type counts as well: a flag written as 0 would not equal false.
    const std::pair<const char*, Json> expected[] = {
        {"CurrentGameMode", 0}, {"SinglePlayerStatus", 0}, {"TotalLives", 10}, {"MusicButton", true},
        {"SFXButton", true}, {"testMode", false}, {"isLocalPushNotificaiton", true}, {"QuestionsLeft", 250},
        {"TotalLevels", 25}, {"RemainingLevels", 25}, {"lastFailedQuestion", -1}, {"firstTime", true},
        {"playerName", ""}, {"friendHistory", Json::array()}, {"Achievements", Json::array()},
        {"androidNotificationId", Json::array()}, {"lastGoBackTime", "2024-Mar-07 18:05:09"},
        {"isUserIntracted", false}, {"highScore", 0},
    };
    // A key missing from the text makes at() throw, so it fails the test instead of being read as
    // some default.
    for (const auto& [key, value] : expected) EXPECT_EQ(j.at(key), value) << key;
}

TEST_F(PlayerRecord, TheFileListsEveryFieldInTheRecordsOrder) {
    const Json j = AsJson(GameData());
    std::vector<std::string> keys;
    // Iteration follows the order in the text, so moving a key fails the comparison just as
    // adding, dropping or renaming one does.
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {
        "CurrentGameMode", "SinglePlayerStatus", "TotalLives", "MusicButton", "SFXButton", "testMode",
        "isLocalPushNotificaiton", "WinStreak_Regular", "WinStreak_Multiplayer", "LoseStreak_Multiplayer",
        "playerName", "CurrentlevelProgress", "NumberOfAttemptsInThisLevel", "QuestionAttempt",
        "currentTestQuestion", "RightAnswersForLevel", "WrongAnswersForLevel", "isFailedCertificateShownInLevel",
        "currentQuestion", "currentLevel", "LivesEarned", "QuestionsLeft", "QuestionsAnsweredCorrectly",
        "TotalQuestionsAnsweredCorrectly", "lastFailedQuestion", "OverallAttemptsTaken", "LevelFallBackQuestion",
        "LastFallBackQuestion", "isGameFinished", "Score", "TotalLevels", "RemainingLevels", "QuestionPassed",
        "lastGoBackTime", "friendHistory", "Achievements", "claimedAchievements", "IsRewardForReviewReceived",
        "isResetDone", "isFBLikeRewardReceived", "highScore", "userUniqueID", "gameLeadearboardNickName", "email",
        "firstTime", "isUserIntracted", "androidNotificationId"};
    EXPECT_EQ(keys, expected);
    // The search text fixes the layout as well as the value: a line break, two spaces of indent,
    // one space after the colon, and a comma because more keys follow.
    EXPECT_NE(SerializeGameData(GameData()).find("\n  \"TotalLives\": 10,\n"), std::string::npos)
        << "pretty-printed, one member per line";
}

TEST_F(PlayerRecord, ARecordRoundTripsThroughItsText) {
    const GameData original = DirtyRecord();
    // Starts as a new record, so a key that is not written or not read back leaves its new-record
    // value here and breaks the equality below.
    GameData loaded;
    const auto reading = ParseGameData(SerializeGameData(original), loaded);
    EXPECT_EQ(reading.outcome, SaveFileReading::Outcome::Loaded);
    EXPECT_EQ(loaded, original);
    // GoodGoing is stored as 0 and Awesome as 16. Renumbering the enumeration would change the
    // meaning of files already saved.
    EXPECT_EQ(AsJson(loaded)["Achievements"], Json::parse("[0, 16]")) << "achievements are stored as numbers";
}

TEST_F(PlayerRecord, UnknownKeysAreIgnoredAndMissingKeysKeepNewRecordValues) {
    GameData loaded;
    // Neither the unknown key nor the many absent ones count as damage, so the outcome is Loaded
    // rather than PartlyLoaded.
    const auto reading = ParseGameData(R"({"TotalLives": 4, "bananas": 99, "Score": 12})", loaded);
    EXPECT_EQ(reading.outcome, SaveFileReading::Outcome::Loaded);
    EXPECT_EQ(loaded.TotalLives, 4);
    EXPECT_EQ(loaded.Score, 12);
    EXPECT_EQ(loaded.QuestionsLeft, 250);
    EXPECT_TRUE(loaded.friendHistory.empty());
    // An unknown key is dropped for good: saving the loaded record does not write it back.
    EXPECT_FALSE(AsJson(loaded).contains("bananas"));
}

// Numbers no play writes are brought into the range where the game's sums cannot overflow.
TEST_F(PlayerRecord, NumbersOutOfRangeAreBroughtIntoItAndNamed) {
    constexpr int32_t kMost = SaveFileLimits::kMostCount;
    struct Case {
        const char* text;
        // A pointer to the member lets a single loop check a different field for each text.
        int32_t GameData::*field;
        int32_t expected;
    };
    // Counts are bounded below by 0, but lastFailedQuestion by -1, its new-record value, so -7
    // becomes -1. The extremes used here still fit in 32 bits; a number that does not fit is
    // treated as a wrong type instead, as a later test shows.
    const Case cases[] = {
        {R"({"TotalLives": -4})", &GameData::TotalLives, 0},
        {R"({"TotalLives": 2147483647})", &GameData::TotalLives, kMost},
        {R"({"Score": -30})", &GameData::Score, 0},
        {R"({"Score": 2147483647})", &GameData::Score, kMost},
        {R"({"highScore": -1})", &GameData::highScore, 0},
        {R"({"OverallAttemptsTaken": 2147483647})", &GameData::OverallAttemptsTaken, kMost},
        {R"({"NumberOfAttemptsInThisLevel": 2147483647})", &GameData::NumberOfAttemptsInThisLevel, kMost},
        {R"({"currentQuestion": -5})", &GameData::currentQuestion, 0},
        {R"({"lastFailedQuestion": -7})", &GameData::lastFailedQuestion, -1},
        {R"({"currentLevel": -2147483648})", &GameData::currentLevel, 0},
    };
    for (const auto& c : cases) {
        GameData loaded;
        const auto reading = ParseGameData(c.text, loaded);
        EXPECT_EQ(loaded.*c.field, c.expected) << c.text;
        EXPECT_EQ(reading.outcome, SaveFileReading::Outcome::PartlyLoaded) << c.text;
        // Only the field that was moved is named; the absent ones keep their new-record values and
        // are not reported.
        EXPECT_EQ(reading.boundedFields.size(), 1u) << c.text;
    }
    GameData loaded;
    // Both numbers sit exactly on a bound, -1 at the bottom and 100000000 at the top, so a
    // comparison that is off by one would turn the outcome into PartlyLoaded.
    EXPECT_EQ(ParseGameData(R"({"lastFailedQuestion": -1, "Score": 100000000})", loaded).outcome,
              SaveFileReading::Outcome::Loaded)
        << "the bounds themselves are in range";
}

TEST_F(PlayerRecord, PositionsAreKeptWithinTheQuestionLists) {
    GameData d;
    d.currentQuestion = 400;
    // The smallest position that is out of range: with 250 questions the valid ones run from 0 to
    // 249.
    d.LevelFallBackQuestion = 250;
    d.lastFailedQuestion = 9999;
    d.currentTestQuestion = 12;
    d.LastFallBackQuestion = 20;
    // Positions beyond the end land on the last question, so 400, 250 and 9999 all become 249,
    // while 12 and 20 stay as they are.
    const auto moved = KeepPositionsInLists(d, 250, 40);
    EXPECT_EQ(d.currentQuestion, 249);
    EXPECT_EQ(d.LevelFallBackQuestion, 249);
    EXPECT_EQ(d.lastFailedQuestion, 249);
    EXPECT_EQ(d.currentTestQuestion, 12);
    EXPECT_EQ(d.LastFallBackQuestion, 20);
    // Only the moved fields are returned, and the comparison of vectors makes their order count
    // too.
    EXPECT_EQ(moved, (std::vector<std::string>{"currentQuestion", "LevelFallBackQuestion", "lastFailedQuestion"}));
    // With a size of 0 the last position would work out as -1, so an empty list must leave the
    // record alone and report nothing.
    EXPECT_TRUE(KeepPositionsInLists(d, 0, 0).empty()) << "no list known: nothing to bound by";
}

// Texts longer than the game lets anyone type, and lists longer than it keeps, are damage.
TEST_F(PlayerRecord, OverlongTextsAndListsKeepTheirNewRecordValues) {
    // One entry more than the limit, each of them short, so that only the length of the list can
    // be the reason for refusing it.
    const Json names = Json(std::vector<std::string>(SaveFileLimits::kMostListEntries + 1, "Bo"));
    // Each text breaks a single limit by a small margin where it can: the player name has 17
    // characters, and the repeated letters run one past kLongestText. In the first friend list one
    // overlong name costs the whole list, "Bo" included.
    const std::pair<const char*, std::string> cases[] = {
        {"playerName", R"({"playerName": "Seventeen chars!!"})"},
        {"gameLeadearboardNickName", R"({"gameLeadearboardNickName": ")" + std::string(SaveFileLimits::kLongestText + 1, 'n') + "\"}"},
        {"friendHistory", R"({"friendHistory": ["Bo", "A friend with a long name"]})"},
        {"friendHistory", R"({"friendHistory": )" + names.dump() + "}"},
        {"email", R"({"email": ")" + std::string(SaveFileLimits::kLongestText + 1, 'e') + "\"}"},
    };
    for (const auto& [key, text] : cases) {
        GameData loaded;
        const auto reading = ParseGameData(text, loaded);
        // The field is refused and named, not cut to fit. The message shows just the first 60
        // characters because some of these texts are long.
        EXPECT_EQ(reading.badFields, std::vector<std::string>{key}) << text.substr(0, 60);
        EXPECT_EQ(AsJson(loaded)[key], AsJson(GameData())[key]) << key;
    }
    GameData loaded;
    // This name has 16 characters but 20 bytes in UTF-8, since four of its letters take two bytes
    // each. Counting bytes would refuse it, as 17 characters are already too many.
    ParseGameData(R"({"playerName": "Ünïcödé Sixteen!"})", loaded);
    EXPECT_EQ(loaded.playerName, "Ünïcödé Sixteen!") << "the length counts characters, not bytes";
}

TEST_F(PlayerRecord, UnreadableTextIsReportedAndLeavesTheRecordAlone) {
    const std::string full = SerializeGameData(DirtyRecord());
    // Some of these are well-formed JSON and are refused for other reasons: a list where an object
    // is needed, a text larger than kLargestFile, and lists nested 100 deep. The number 1e999 does
    // not fit a double, so it spoils the whole text and not merely its own field.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"truncated", full.substr(0, full.size() / 2)},
        {"garbage", "\x01\x02 not json at all"},
        {"not an object", "[1, 2, 3]"},
        {"larger than a record",
         R"({"playerName": "Kiki", "email": ")" + std::string(SaveFileLimits::kLargestFile, 'x') + "\"}"},
        {"nested too deep", R"({"friendHistory": )" + std::string(100, '[') + std::string(100, ']') + "}"},
        {"a number too large", R"({"Score": 1e999})"},
    };
    for (const auto& [what, text] : damaged) {
        GameData loaded;
        const auto reading = ParseGameData(text, loaded);
        EXPECT_EQ(reading.outcome, SaveFileReading::Outcome::Unreadable) << what;
        EXPECT_FALSE(reading.error.empty()) << what;
        // Nothing may be half applied: the record still equals a new one even where the first half
        // of a good file could have been read.
        EXPECT_EQ(loaded, GameData()) << what;
    }
}

TEST_F(PlayerRecord, WrongTypedFieldsKeepTheirNewRecordValuesAndTheRestLoads) {
    GameData loaded;
    // No value is converted to fit: 3.5 is not rounded, 1 is not taken as true, and 4294967296,
    // which cut to 32 bits would be 0, is refused. One unknown achievement, 99, drops the list
    // together with its valid 0.
    const auto reading = ParseGameData(
        R"({"TotalLives": "nine", "Score": 3.5, "MusicButton": 1, "CurrentGameMode": 7,
            "Achievements": [0, 99], "friendHistory": ["Bo", 3], "currentQuestion": 4294967296,
            "currentLevel": 2, "playerName": null})",
        loaded);
    EXPECT_EQ(reading.outcome, SaveFileReading::Outcome::PartlyLoaded);
    // Compared as sets, so the order of the report is left open. The null playerName is not among
    // the bad fields; it quietly keeps the empty name, while currentLevel loads as usual.
    EXPECT_EQ(std::set<std::string>(reading.badFields.begin(), reading.badFields.end()),
              (std::set<std::string>{"TotalLives", "Score", "MusicButton", "CurrentGameMode", "Achievements",
                                     "friendHistory", "currentQuestion"}));
    EXPECT_EQ(loaded.TotalLives, 10);
    EXPECT_TRUE(loaded.Achievements.empty());
    EXPECT_EQ(loaded.currentLevel, 2);
    EXPECT_EQ(loaded.playerName, "");
}

TEST_F(FriendHistory, MovesAKnownNameToTheFrontAndKeepsTheThreeNewest) {
    GameData d;
    for (const char* name : {"Ana", "Bo", "Cy"}) d.AddFriendToHistory(name);
    EXPECT_EQ(d.friendHistory, (std::vector<std::string>{"Cy", "Bo", "Ana"}));
    // "Ana" is moved, not added a second time, so the list stays at three and nobody is pushed
    // out.
    d.AddFriendToHistory("Ana");
    EXPECT_EQ(d.friendHistory, (std::vector<std::string>{"Ana", "Cy", "Bo"}));
    // A fourth name does push one out: "Bo", by now the oldest.
    d.AddFriendToHistory("Dee");
    EXPECT_EQ(d.friendHistory, (std::vector<std::string>{"Dee", "Ana", "Cy"}));
    d.AddFriendToHistory("dee");
    EXPECT_EQ(d.friendHistory.front(), "dee") << "names compare case-sensitively";
}

// Each reset sets exactly these keys to their new-record values and leaves every other key alone.
struct ResetCase {
    const char* name;
    // The resets share one signature, without arguments or result, so a table of member pointers
    // can run them all through the same check.
    void (GameData::*reset)();
    // Keys as spelled in the save file, since the comparison is made on the JSON form.
    std::set<std::string> resetKeys;
};

const std::set<std::string> kLevelKeys = {"CurrentlevelProgress", "NumberOfAttemptsInThisLevel", "RightAnswersForLevel",
                                          "WrongAnswersForLevel", "QuestionAttempt", "isFailedCertificateShownInLevel"};

// Takes its first set by value and adds to that copy, so the smaller set it builds on stays
// unchanged.
std::set<std::string> Union(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Each wider reset covers the keys of the narrower one and adds its own. These constants are
// initialised in the order they are written in, so a set must stay below the one it is built from.
const std::set<std::string> kFinishKeys = Union(
    kLevelKeys, {"currentQuestion", "currentLevel", "LivesEarned", "QuestionsLeft", "QuestionsAnsweredCorrectly",
                 "TotalQuestionsAnsweredCorrectly", "lastFailedQuestion", "OverallAttemptsTaken",
                 "LevelFallBackQuestion", "LastFallBackQuestion"});
const std::set<std::string> kProgressKeys = Union(
    kFinishKeys, {"isGameFinished", "Score", "TotalLevels", "RemainingLevels", "QuestionPassed", "lastGoBackTime"});
const std::set<std::string> kFullKeys = Union(
    kProgressKeys, {"CurrentGameMode", "SinglePlayerStatus", "WinStreak_Regular", "WinStreak_Multiplayer",
                    "LoseStreak_Multiplayer", "testMode", "isLocalPushNotificaiton", "MusicButton", "SFXButton",
                    "playerName", "TotalLives"});
// Six keys are in none of the sets and so survive even the widest reset: currentTestQuestion,
// isResetDone, userUniqueID, gameLeadearboardNickName, email and isUserIntracted.
const std::set<std::string> kFreshKeys = Union(
    kFullKeys, {"Achievements", "claimedAchievements", "highScore", "IsRewardForReviewReceived",
                "isFBLikeRewardReceived", "firstTime", "androidNotificationId", "friendHistory"});

TEST_F(ResetVariants, EachTouchesExactlyItsFields) {
    const ResetCase cases[] = {
        {"level", &GameData::ResetLevelSpecificData, kLevelKeys},
        {"after finish", &GameData::ResetAfterGameFinish, kFinishKeys},
        {"progress", &GameData::ResetProgress, kProgressKeys},
        {"full", &GameData::ResetFull, kFullKeys},
        {"fresh install", &GameData::ResetGameLikeFreshInstall, kFreshKeys},
    };
    const Json fresh = AsJson(GameData());
    const Json dirty = AsJson(DirtyRecord());
    for (const auto& c : cases) {
        // A new altered record for each case, so that what one reset clears cannot hide a field
        // the next one misses.
        GameData d = DirtyRecord();
        (d.*c.reset)();
        const Json after = AsJson(d);
        for (auto it = dirty.begin(); it != dirty.end(); ++it) {
            const bool reset = c.resetKeys.count(it.key()) > 0;
            // Checks both directions at once: a listed key must have its new-record value, and any
            // other must still hold the altered one. A field reset by mistake fails just as a
            // forgotten one does.
            EXPECT_EQ(after[it.key()], reset ? fresh[it.key()] : it.value()) << c.name << ": " << it.key();
        }
    }
}

}  // namespace
