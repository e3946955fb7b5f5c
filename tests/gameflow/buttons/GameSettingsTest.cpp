/*
 * Checks how the text of the settings file becomes a GameSettings value or one line saying what is
 * wrong with it. ParseGameSettings takes a label and the text itself, while LoadGameSettings takes
 * a directory and reads settings.json in it; both return a result with the settings and a problem
 * text. The accepted cases compare parsed values, in one case against default-constructed
 * settings. The table of broken files starts from the same valid JSON, makes one change per case
 * and compares the whole problem text, so the wording of the messages is fixed here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "gameflow/GameSettings.h"

using namespace Tavrix::Game;
using Json = nlohmann::json;

namespace {

// Only a label: ParseGameSettings is handed the text, so nothing is read from this path. It comes
// back as the prefix of each problem in the table below, and changing it means changing those
// strings as well.
constexpr const char* kFile = "data/settings.json";

// Builds a fresh object on each call, so a case can damage its copy without touching another's.
// The values have to keep the rules between fields that the table breaks: the warning at attempt 2
// is below the certificate at 4, positions 2 and 5 rise and stay under the level length of 8, and
// the friend wait of 20 is not above 30. Otherwise a case could stop at a different problem from
// the one it expects.
Json ValidFile() {
    return Json::parse(R"({
      "lives": {"lifeDuductPerQuestionSP": 2, "rewardForVideoAdLife": 4, "rewardForRestartLevel": 6,
                "rewardForReview": 8, "rewardFacebookLike": 3, "wecomeBackRewardAfterHour": 12,
                "rewardWelcameBack": 7, "livesEarnedPerLevel": 1},
      "levels": {"noOfQuestionInALevel": 8, "dontRediculeWarningAfterAttempt": 2,
                 "failCertificateAfterAttempt": 4, "motivitionlMesssageAfterQuestionNo": [2, 5]},
      "startup": {"splashScreenDuration": 1.5},
      "links": {"storePageUrl": "https://example.org/rate", "socialPageUrl": "https://example.org/like"},
      "network": {"roomServiceAddress": "ws://10.0.0.5:7400", "startRoomServiceInGame": false},
      "multiplayer": {"scorePerMPQuestion": 90, "scoreMultiplayerMPQuestion": 3, "scoreForLastMPQuestion": 180,
                      "scoreMultiplayerLastMPQuestion": 5, "multiplayerQuestionsPerRound": 5,
                      "toatlMPTimeMultiplayer": 75, "maxWaitTimeForMPResult": 12, "nickNameRegExRule": "^[a-z]+$",
                      "waitTimeForRandomMPRandom": 8, "waitTimtForMPFriend_x": 20, "waitTimtForMPFriend_y": 30}
    })");
}

// No two numbers in the lives entry are alike, so two of its fields swapped by the parser would
// show up as wrong values.
TEST(GameSettingsFile, EveryFieldReachesTheSettings) {
    const auto result = ParseGameSettings(kFile, ValidFile().dump());
    // An ASSERT because the next line dereferences settings; on failure the test ends here and
    // prints the problem.
    ASSERT_TRUE(result.settings) << result.problem;
    const GameSettings& s = *result.settings;
    EXPECT_EQ(s.lifeDuductPerQuestionSP, 2);
    EXPECT_EQ(s.rewardForVideoAdLife, 4);
    EXPECT_EQ(s.rewardForRestartLevel, 6);
    EXPECT_EQ(s.rewardForReview, 8);
    EXPECT_EQ(s.rewardFacebookLike, 3);
    EXPECT_EQ(s.wecomeBackRewardAfterHour, 12);
    EXPECT_EQ(s.rewardWelcameBack, 7);
    EXPECT_EQ(s.livesEarnedPerLevel, 1);
    EXPECT_EQ(s.noOfQuestionInALevel, 8);
    EXPECT_EQ(s._dontRediculeWarningAfterAttempt, 2);
    EXPECT_EQ(s._failCertificateAfterAttempt, 4);
    EXPECT_EQ(s._motivitionlMesssageAfterQuestionNo, (std::vector<int32_t>{2, 5}));
    EXPECT_FLOAT_EQ(s._splashScreenDuration, 1.5f);
    EXPECT_EQ(s.storePageUrl, "https://example.org/rate");
    EXPECT_EQ(s.socialPageUrl, "https://example.org/like");
    EXPECT_EQ(s.roomServiceAddress, "ws://10.0.0.5:7400");
    EXPECT_FALSE(s.startRoomServiceInGame);
    EXPECT_EQ(s.scorePerMPQuestion, 90);
    EXPECT_EQ(s.scoreMultiplayerMPQuestion, 3);
    EXPECT_EQ(s.scoreForLastMPQuestion, 180);
    EXPECT_EQ(s.scoreMultiplayerLastMPQuestion, 5);
    EXPECT_EQ(s.toatlMPTimeMultiplayer, 75);
    EXPECT_EQ(s._maxWaitTimeForMPResult, 12);
    EXPECT_EQ(s.nickNameRegExRule, "^[a-z]+$");
    EXPECT_FLOAT_EQ(s._waitTimeForRandomMPRandom, 8);
    EXPECT_FLOAT_EQ(s.waitTimtForMPFriend_x, 20);
    EXPECT_FLOAT_EQ(s.waitTimtForMPFriend_y, 30);
}

// Ties the file under data to the values of a default-constructed GameSettings: a number changed
// in only one of the two places fails here. The build has to define ZONKO_SOURCE_DIR, from which
// the path is made.
TEST(GameSettingsFile, TheShippedFileIsValidAndHoldsTheDocumentedValues) {
    const auto result = LoadGameSettings(std::string(ZONKO_SOURCE_DIR) + "/data");
    ASSERT_TRUE(result.settings) << result.problem;
    EXPECT_EQ(*result.settings, GameSettings{});
}

// The caller passes a directory, and the problem names the full path with settings.json appended
// to it.
TEST(GameSettingsFile, AMissingFileIsNamed) {
    const auto result = LoadGameSettings("/nonexistent/zonko");
    EXPECT_FALSE(result.settings);
    EXPECT_EQ(result.problem, "/nonexistent/zonko/settings.json: cannot be read (is it there?)");
}

struct BadFile {
    // Becomes the last part of the test's name through the lambda that closes the table, so it
    // must be unique and use only characters googletest accepts in names: letters, digits and
    // underscores.
    const char* what;
    // Takes the root by reference, so a case can change one field or, as NotJson does, replace the
    // whole document with a plain string.
    std::function<void(Json&)> spoil;
    const char* problem;
};

class BrokenSettings : public ::testing::TestWithParam<BadFile> {};

// Compares the complete line, so punctuation and the order of file, entry and field count as well.
TEST_P(BrokenSettings, StopWithOneLineNamingTheFileTheEntryAndTheField) {
    Json file = ValidFile();
    // The change is made on the parsed object before it is dumped, so the text stays well-formed
    // JSON and the parser has to object to its content.
    GetParam().spoil(file);
    const auto result = ParseGameSettings(kFile, file.dump());
    EXPECT_FALSE(result.settings);
    EXPECT_EQ(result.problem, GetParam().problem);
}

// Several limits depend on other fields of the valid file. With 8 questions in a level the last
// allowed position is 7, so {2, 8} fails on its second number, while {5, 2} is within range but
// falls. A warning at attempt 4 equals the certificate's 4 and is refused, because it must be
// strictly lower. A friend wait of 40 exceeds its partner's 30, though equal values would fit the
// wording. Changing those numbers in ValidFile means revisiting these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettings,
    ::testing::Values(
        BadFile{"NotJson", [](Json& f) { f = "lives"; }, "data/settings.json: is not a JSON object"},
        BadFile{"UnknownEntry", [](Json& f) { f["bonus"] = Json::object(); },
                "data/settings.json: entry bonus: is not a settings entry"},
        BadFile{"MissingEntry", [](Json& f) { f.erase("startup"); }, "data/settings.json: entry startup: is missing"},
        BadFile{"MisspeltField", [](Json& f) { f["lives"]["rewardForReveiw"] = 3; },
                "data/settings.json: entry lives: field rewardForReveiw: is not a known field"},
        BadFile{"MissingField", [](Json& f) { f["lives"].erase("rewardForReview"); },
                "data/settings.json: entry lives: field rewardForReview: is missing"},
        BadFile{"Fraction", [](Json& f) { f["lives"]["rewardForVideoAdLife"] = 2.5; },
                "data/settings.json: entry lives: field rewardForVideoAdLife: must be a whole number from 1 to 100"},
        BadFile{"NoLivesLost", [](Json& f) { f["lives"]["lifeDuductPerQuestionSP"] = 0; },
                "data/settings.json: entry lives: field lifeDuductPerQuestionSP: must be a whole number from 1 to 10"},
        BadFile{"EmptyLevel", [](Json& f) { f["levels"]["noOfQuestionInALevel"] = 0; },
                "data/settings.json: entry levels: field noOfQuestionInALevel: must be a whole number from 1 to 100"},
        BadFile{"WarningAfterCertificate", [](Json& f) { f["levels"]["dontRediculeWarningAfterAttempt"] = 4; },
                "data/settings.json: entry levels: field dontRediculeWarningAfterAttempt: must be below "
                "failCertificateAfterAttempt (the warning comes before the certificate)"},
        BadFile{"PositionPastTheLevel", [](Json& f) { f["levels"]["motivitionlMesssageAfterQuestionNo"] = {2, 8}; },
                "data/settings.json: entry levels: field motivitionlMesssageAfterQuestionNo: must be a list of rising "
                "positions from 1 to 7"},
        BadFile{"PositionsOutOfOrder", [](Json& f) { f["levels"]["motivitionlMesssageAfterQuestionNo"] = {5, 2}; },
                "data/settings.json: entry levels: field motivitionlMesssageAfterQuestionNo: must be a list of rising "
                "positions from 1 to 7"},
        BadFile{"NegativeSplash", [](Json& f) { f["startup"]["splashScreenDuration"] = -1; },
                "data/settings.json: entry startup: field splashScreenDuration: must be a number of seconds from 0 to "
                "10"},
        // The pages go to the system's browser: nothing but a web address may reach it.
        BadFile{"LinkToAFile", [](Json& f) { f["links"]["storePageUrl"] = "file:///etc/passwd"; },
                "data/settings.json: entry links: field storePageUrl: must be a web address starting with https://"},
        BadFile{"LinkWithAnOption", [](Json& f) { f["links"]["socialPageUrl"] = "https://x.org --new-window"; },
                "data/settings.json: entry links: field socialPageUrl: must be a web address starting with https://"},
        BadFile{"RoomServiceWithoutPort", [](Json& f) { f["network"]["roomServiceAddress"] = "ws://127.0.0.1"; },
                "data/settings.json: entry network: field roomServiceAddress: must be a service address ws://HOST:PORT"},
        BadFile{"StartInGameAsText", [](Json& f) { f["network"]["startRoomServiceInGame"] = "yes"; },
                "data/settings.json: entry network: field startRoomServiceInGame: must be true or false"},
        // The computer opponent plans five questions: a match of another length could not be played against it.
        BadFile{"SixQuestionsPerMatch", [](Json& f) { f["multiplayer"]["multiplayerQuestionsPerRound"] = 6; },
                "data/settings.json: entry multiplayer: field multiplayerQuestionsPerRound: must be a whole number "
                "from 5 to 5"},
        BadFile{"FriendWaitUpsideDown", [](Json& f) { f["multiplayer"]["waitTimtForMPFriend_x"] = 40; },
                "data/settings.json: entry multiplayer: field waitTimtForMPFriend_x: must not be above "
                "waitTimtForMPFriend_y"},
        BadFile{"NoRandomWait", [](Json& f) { f["multiplayer"]["waitTimeForRandomMPRandom"] = 0; },
                "data/settings.json: entry multiplayer: field waitTimeForRandomMPRandom: must be a number of seconds "
                "from 1 to 600"},
        BadFile{"BrokenNicknamePattern", [](Json& f) { f["multiplayer"]["nickNameRegExRule"] = "[a-z"; },
                "data/settings.json: entry multiplayer: field nickNameRegExRule: is not a valid pattern"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
