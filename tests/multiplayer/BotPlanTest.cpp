// The computer opponent: its profiles file, its plan, and its play against the match countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "multiplayer/BotPlan.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {

using namespace Tavrix::Game::Multiplayer;

// The tests make a plan with PlanBotMatch, start a BotMatch with it and feed it the countdown,
// checking at which second each score is announced and when the bot is finished. With these values
// a right answer after s seconds earns 100 − 2s, and the last one 200 − 4s. The clock runs down
// from 60, so a plan holds the remaining seconds at which to answer, not the time elapsed. The
// remaining tests cover the bots' names and the rules for the profiles file.
constexpr BotScoring kScoring{.scorePerQuestion = 100, .scoreForLastQuestion = 200, .questionMultiplier = 2,
                              .lastQuestionMultiplier = 4, .maxAllowedTime = 60, .questionsPerMatch = 5};

// The bot draws from the world's random source.
class BotPlanTest : public ::testing::Test {
protected:
    Engine::World world;
};

// Each range has equal ends, so the draws have one possible result and a test can state exact
// seconds whatever the random source gives.
AIUnit Fixed(int32_t rightAnswers, int32_t firstSeconds, int32_t lastSeconds) {
    return {.questionToAnswer = {rightAnswers, rightAnswers},
            .first3AnswerTime = {firstSeconds, firstSeconds},
            .last2AnswerTime = {lastSeconds, lastSeconds}};
}

// Announces every countdown value from the match length down to 0, as the match clock does.
std::vector<std::pair<int32_t, BotMatch::Announcement>> PlayOut(BotMatch& bot, int32_t from = 59) {
    std::vector<std::pair<int32_t, BotMatch::Announcement>> heard;
    // Zero is included, because a bot that has not finished by then must be done at that tick.
    for (int32_t tick = from; tick >= 0; --tick) {
        const auto announcement = bot.MultiplayerTimer(tick);
        // Ticks on which the bot says nothing are left out, so the length of the list is the
        // number of announcements.
        if (announcement.score || announcement.finished) heard.emplace_back(tick, announcement);
    }
    return heard;
}

TEST_F(BotPlanTest, AnswersAtTheCountdownSecondsOfItsDurations) {
    const auto plan = PlanBotMatch(Fixed(5, 5, 10), kScoring);
    std::vector<int32_t> when;
    for (const auto& question : plan) when.push_back(question.timeToAnswerQuestion);
    // Each answer starts where the last one ended: 60 − 5 = 55, then 50 and 45, and with ten
    // seconds each 35 and 25.
    EXPECT_EQ(when, (std::vector<int32_t>{55, 50, 45, 35, 25}));

    BotMatch bot;
    bot.Start(plan, kScoring);
    const auto heard = PlayOut(bot);
    ASSERT_EQ(heard.size(), 5u);
    // 100 − 5×2 three times, 100 − 10×2, then the last: 200 − 4×10.
    EXPECT_EQ(*heard[0].second.score, 90);
    EXPECT_EQ(*heard[3].second.score, 90 * 3 + 80);
    EXPECT_EQ(heard[4].first, 25);
    // The score announced is the running total, here 270 + 80 + 160 = 510, and not the gain of the
    // last answer.
    EXPECT_EQ(*heard[4].second.score, 90 * 3 + 80 + 160);
    EXPECT_TRUE(heard[4].second.finished);
    EXPECT_FALSE(bot.active());
}

TEST_F(BotPlanTest, RightAnswersAreSpreadOverTheFiveQuestions) {
    // A fixed seed makes the spread the same in each run, so a failure can be repeated.
    Engine::Random::InitState(7);
    for (int32_t right = 0; right <= 5; ++right) {
        const auto plan = PlanBotMatch(Fixed(right, 5, 5), kScoring);
        // The number of right answers must be met exactly for every count from 0 to 5, wherever
        // the draw places them.
        EXPECT_EQ(std::count_if(plan.begin(), plan.end(), [](const auto& q) { return q.isCorrectAnswer; }), right);
    }
    BotMatch bot;
    bot.Start(PlanBotMatch(Fixed(0, 5, 5), kScoring), kScoring);
    const auto heard = PlayOut(bot);
    ASSERT_EQ(heard.size(), 1u);  // only the finish: a bot with no right answers never scores
    EXPECT_FALSE(heard[0].second.score);
    EXPECT_EQ(bot.score(), 0);
}

TEST_F(BotPlanTest, ANegativeAnswerIsCarriedIntoLaterGains) {
    // The two numbers do different work: `timeToAnswerQuestion` is the countdown value at which
    // the bot speaks, and `answeredInTime` is what its points are worked out from. The test sets
    // them independently of each other.
    std::vector<QuestionAnswerInfo> plan{{.timeToAnswerQuestion = 30, .answeredInTime = 30, .isCorrectAnswer = true},
                                         {.timeToAnswerQuestion = 28, .answeredInTime = 2, .isCorrectAnswer = true}};
    BotScoring scoring = kScoring;
    // The match length has to equal the length of this plan, so that the second answer is the last
    // one.
    scoring.questionsPerMatch = 2;
    BotMatch bot;
    bot.Start(plan, scoring);
    EXPECT_EQ(bot.MultiplayerTimer(30).score, 40);  // 100 − 30 × 2
    // Starting again resets the total: 10 − 30 × 2 gives −50, where a score carried over from the
    // first match would give −10.
    bot.Start(plan, {.scorePerQuestion = 10, .questionMultiplier = 2, .maxAllowedTime = 60, .questionsPerMatch = 2});
    EXPECT_EQ(bot.MultiplayerTimer(30).score, -50);  // shown as 0 by the game controller
    const auto last = bot.MultiplayerTimer(28);
    // The second gain of 6 is added to −50 and gives −44. A bot that stopped at 0 would announce 6
    // here.
    EXPECT_EQ(last.score, -50 + 6);
    EXPECT_TRUE(last.finished);
}

TEST_F(BotPlanTest, AnUnreachableSecondLeavesTheBotThinkingUntilZero) {
    BotMatch bot;
    // The answers fall at 60 − 30 = 30 and at 0, and the other three would fall below 0, where the
    // countdown never goes.
    bot.Start(PlanBotMatch(Fixed(5, 30, 30), kScoring), kScoring);  // 150 s of answers in a 60 s match
    const auto heard = PlayOut(bot);
    ASSERT_EQ(heard.size(), 2u);  // answers at 30 and 0 … and is done at 0
    EXPECT_EQ(heard.back().first, 0);
    EXPECT_TRUE(heard.back().second.finished);
    // GameOver returns false when the bot has already finished, so the end of the match is not
    // announced a second time.
    EXPECT_FALSE(bot.GameOver());  // already idle
}

// The valid indexes run from 0 to 46. An index on either side of that range gives the fallback
// name instead of reading outside the list.
TEST(BotNames, FollowTheListAndFallBackToAI) {
    EXPECT_EQ(AINameAt(18), "SheZonko");
    EXPECT_EQ(AINameAt(0), "YouPotato");
    EXPECT_EQ(AINameAt(46), "PoorJoke");
    EXPECT_EQ(AINameAt(47), "AI");
    EXPECT_EQ(AINameAt(-1), "AI");
}

TEST(BotProfiles, TheShippedFileCoversEveryMainScore) {
    const auto loaded = LoadAIProfiles(std::filesystem::path(ZONKO_SOURCE_DIR) / "data");
    ASSERT_EQ(loaded.problem, "");
    // The scores include 0 and the largest 32-bit value, the two ends of what the profiles must
    // cover, and both neighbours 299 and 300, where a gap between profiles could hide.
    for (int32_t score : {0, 299, 300, 1500, 2147483647}) EXPECT_NE(ProfileFor(loaded.profiles, score), nullptr);
    EXPECT_EQ(ProfileFor(loaded.profiles, 300)->type, AITypes::Medium);
}

TEST(BotProfiles, RefusesProfilesThatLeaveAPlayerWithoutABot) {
    // The bounds are passed as text, so a case can write any value into the file. Doubled braces
    // are how fmt prints a single one. The key `maxSocre` must keep this spelling, since the
    // parser reads it and names it in its messages.
    const auto profile = [](const char* min, const char* max, const char* right = R"({"x": 1, "y": 2})",
                            const char* first = R"({"x": 3, "y": 4})") {
        return fmt::format(R"({{"type": "Easy", "minScore": {}, "maxSocre": {}, "questionToAnswer": {},
                               "first3AnswerTime": {}, "last2AnswerTime": {{"x": 3, "y": 4}}}})",
                           min, max, right, first);
    };
    const auto file = [](std::string profiles) { return R"({"profiles": [)" + profiles + "]}"; };
    struct Case {
        std::string text;
        const char* problem;
    };
    // Apart from the valid first case, each text breaks one rule, so the expected message cannot
    // be hidden by another. Entries are counted from 1: a first profile ending at 10 and a second
    // starting at 12 leave out 11, and the message blames entry 2.
    const Case cases[] = {
        {file(profile("0", "2147483647")), ""},
        {file(profile("0", "10") + "," + profile("12", "2147483647")),
         "bots.json: entry 2: field minScore: must be 11, right after the profile before it"},
        {file(profile("0", "10")),
         "bots.json: entry 1: field maxSocre: must be 2147483647: the last profile covers every main score above it"},
        {file(profile("0", "2147483647", R"({"x": 1, "y": 6})")),
         "bots.json: entry 1: field questionToAnswer.y: must be a whole number from 0 to 5"},
        {file(profile("0", "2147483647", R"({"x": 3, "y": 2})")),
         "bots.json: entry 1: field questionToAnswer: x must not be above y"},
        {file(profile("0", "2147483647", R"({"x": 1, "y": 2})", R"({"x": 0, "y": 4})")),
         "bots.json: entry 1: field first3AnswerTime.x: must be a whole number from 1 to 3600"},
        {file(""), "bots.json: field profiles: must hold at least one profile"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAIProfiles("bots.json", c.text).problem, c.problem) << c.text;
}

}  // namespace
