/*
 * Checks what the game reports to analytics, from the reporting calls down to the lines written to
 * a file. The first fixture swaps in a fixed clock, a recording sink and an in-memory data folder,
 * builds the managers that player data depends on, and clears the start-up events, so a test sees
 * just what it caused. The later tests leave the game out: they check time buckets and the JSON
 * form of an event, then send events through the file sink into a temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "foundation/Log.h"
#include "platform/World.h"
#include "platform/WallClock.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "progression/AchievementData.h"
#include "services/UAnalytics.h"

using namespace Tavrix::Game;
using namespace Tavrix::Game::Analytic;
using nlohmann::json;

namespace {

constexpr int64_t kNow = 1'710'000'000'123;  // 2024-03-09 16:00:00.123 UTC

class Analytics : public ::testing::Test {
protected:
    Analytics() {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(kNow));
        // The raw pointer is taken before the move hands the sink over to the services. It is
        // usable only as long as the services keep this sink.
        auto recorder = std::make_unique<Engine::MemoryAnalyticsSink>();
        sink = recorder.get();
        Engine::Services::Get().SetAnalytics(std::move(recorder));
        // Put in place before the player data manager exists, so its saves stay in memory and no
        // earlier save can affect the values.
        Engine::Services::Get().SetDataFolder(std::make_shared<Engine::MemoryDataFolder>());
        // The managers the player data manager tells about every change.
        world.CreateGameObject("Sound")->AddComponent<SoundController>();
        world.CreateGameObject("UI")->AddComponent<UIManager>();
        world.CreateGameObject("Leaderboard")->AddComponent<LeaderboardManager>();
        world.CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        record = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
        analytics = world.CreateGameObject("Analytics")->AddComponent<UAnalytics>();
        world.RunFrame(1 / 60.0f);
        // Level 4 and 7 lives come back in the life events below, as "level": "4" (text) and, for
        // a spent life, "balance": 7 (number).
        record->currentLevel(4);
        record->totalLives(7);
        // Comes last because creating the managers and setting the values may already have sent
        // events.
        sink->events.clear();
    }

    Engine::World world;
    Engine::MemoryAnalyticsSink* sink = nullptr;
    GameDataManager* record = nullptr;
    UAnalytics* analytics = nullptr;
};

TEST_F(Analytics, EveryEventCarriesTheGamesValues) {
    AchievementData achievement;
    achievement.displayName = "Good Going";
    struct Case {
        // Kept as a function so that the loop can clear the sink first and run one report at a
        // time.
        std::function<void()> report;
        std::string name;
        json parameters;
    };
    // Read from the world, since the level events take their name from the current scene and not
    // from an argument.
    const std::string scene = world.sceneName();
    // The two life events get their balance from different places. A spent life reports the 7 in
    // the player's record; a received one reports the 13 passed in, though the record still says
    // 7. Both take the level from the record.
    const Case cases[] = {
        {[&] { analytics->GameStart(GameMode::SinglePlayer); }, "game_start", {{"play_mode", "SinglePlayer"}}},
        {[&] { analytics->GameStart(GameMode::Multiplayer, "AI"); }, "game_start",
         {{"play_mode", "Multiplayer"}, {"play_with", "AI"}}},
        {[&] { analytics->LevelStart(4); }, "level_start", {{"level_name", scene}, {"level_index", 4}}},
        {[&] { analytics->LevelFail(4); }, "level_fail", {{"level_name", scene}, {"level_index", 4}}},
        {[&] { analytics->LevelComplete(5); }, "level_complete", {{"level_name", scene}, {"level_index", 5}}},
        {[&] { analytics->ScreenVisit("MainMenu", "GamePlay"); }, "screen_visit", {{"screen_name", "MainMenu"}}},
        {[&] { analytics->UserIntractionOccurs("Regular"); }, "first_interaction", {{"action_id", "Regular"}}},
        {[&] { analytics->LifeDeduct(LifeSpentReason::LoseMultiplayer); }, "item_spent",
         {{"currency_type", "soft"}, {"transaction_context", "LoseMultiplayer"}, {"amount", 1}, {"item_id", "Life"},
          {"balance", 7}, {"level", "4"}}},
        {[&] { analytics->LifeReceive(LifeReceiveType::FromAchievements, 6, 13); }, "item_acquired",
         {{"currency_type", "soft"}, {"transaction_context", "FromAchievements"}, {"amount", 6}, {"item_id", "Life"},
          {"balance", 13}, {"level", "4"}}},
        {[&] { analytics->AdAnalytic(AdAnalyticActions::Offer, "AdMob", "RewardSkipQuestion"); }, "ad_offer",
         {{"rewarded", true}, {"network", "AdMob"}, {"placement_id", "RewardSkipQuestion"}}},
        {[&] { analytics->AdAnalytic(AdAnalyticActions::Skip, "AdMob", "RewardWatchVideo4Life"); }, "ad_skip",
         {{"rewarded", true}, {"network", "AdMob"}, {"placement_id", "RewardWatchVideo4Life"}}},
        {[&] { analytics->AdAnalytic(AdAnalyticActions::Complete, "AdMob", "RewardLevelClearClaim2x"); }, "ad_complete",
         {{"rewarded", true}, {"network", "AdMob"}, {"placement_id", "RewardLevelClearClaim2x"}}},
        {[&] { analytics->PushNotificationOnOff(false); }, "push_notification_enable", json::object()},
        {[&] { analytics->RegisterShareClick(0); }, "social_share", {{"share_type", "text_only"}, {"social_network", "native"}}},
        {[&] { analytics->RegisterAchievementUnlock(achievement); }, "achievement_unlocked", {{"achievement_id", "Good Going"}}},
    };
    for (const auto& c : cases) {
        sink->events.clear();
        c.report();
        // Exactly one event, and the test stops otherwise, because the lines below read the first
        // element.
        ASSERT_EQ(sink->events.size(), 1u) << c.name;
        EXPECT_EQ(sink->events[0].name, c.name);
        // Compares JSON objects, so the order of the keys does not matter but a missing, extra or
        // differently typed value does.
        EXPECT_EQ(sink->events[0].parameters, c.parameters) << c.name;
        EXPECT_EQ(sink->events[0].timestamp, "2024-03-09T16:00:00.123Z");
    }
}

TEST_F(Analytics, AnAdActionOutsideTheKnownOnesSendsNothing) {
    // An enum can hold a number that has no named value, so the cast gets past the compiler and
    // the method itself has to turn it away.
    analytics->AdAnalytic(static_cast<AdAnalyticActions>(4), "AdMob", "RewardSkipQuestion");
    analytics->AdAnalytic(static_cast<AdAnalyticActions>(-1), "AdMob", "RewardSkipQuestion");
    EXPECT_TRUE(sink->events.empty());
}

TEST(UAnalyticsTest, TimeBucketsPutABoundaryInTheLowerBucket) {
    // The upper bounds 1, 2, 5, 10 and 20 belong to their own bucket: 2 gives "2", while 2.5 gives
    // "5". A small negative time falls into the first bucket, but NaN and -3e9, which is below the
    // range of a 32-bit int, give an empty text.
    const std::pair<float, const char*> cases[] = {
        {-5, "1"},   {0.5f, "1"}, {1, "1"},      {1.01f, "2"}, {2, "2"},     {2.5f, "5"},   {5, "5"},
        {10, "10"},  {10.5f, "20"}, {20, "20"},  {20.01f, "20+"}, {1e9f, "20+"},
        {std::numeric_limits<float>::quiet_NaN(), ""}, {-3e9f, ""},
    };
    for (const auto& [seconds, bucket] : cases) EXPECT_EQ(UAnalytics::GetTimeDist(seconds), bucket) << seconds;
}

TEST(AnalyticsEventTest, ALineIsOneJsonObjectWithNameParametersAndUtcTime) {
    EXPECT_EQ(Engine::FormatUtcTimestamp(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(Engine::FormatUtcTimestamp(kNow), "2024-03-09T16:00:00.123Z");
    // The line break inside the value is the point of this event. It must be escaped in the line,
    // or one event would spread over two, and parsing must bring it back unchanged.
    const Engine::AnalyticsEvent event{"screen_visit", {{"screen_name", "Main\nMenu"}}, "2024-03-09T16:00:00.123Z"};
    const std::string line = event.ToLine();
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one event, one line";
    EXPECT_EQ(json::parse(line),
              (json{{"name", "screen_visit"}, {"parameters", {{"screen_name", "Main\nMenu"}}}, {"timestamp", event.timestamp}}));
}

// ---- the file sink ------------------------------------------------------------------------------

class FileSink : public ::testing::Test {
protected:
    FileSink() {
        Tavrix::Core::Utility::Log::InstallAsDiagnosticSink(world);
        // The process id and the test's name keep the folders of tests running at the same time
        // apart.
        folder = std::filesystem::temp_directory_path() / ("zonko-analytics-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~FileSink() override { std::filesystem::remove_all(folder); }

    // The timestamp is just a marker; these tests look at names and counts.
    static Engine::AnalyticsEvent Event(std::string name) { return {std::move(name), json::object(), "t"}; }
    static int Occurrences(const std::string& text, const std::string& part) {
        int count = 0;
        // Resumes one character after the last match, so overlapping matches would be counted too.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    Engine::World world;
    std::filesystem::path folder;
};

TEST_F(FileSink, EventsAreAppendedAsLinesAcrossRuns) {
    const auto file = folder / "analytics.jsonl";
    for (const char* name : {"first", "second"}) {
        // The sink lives for one pass only, so the first is destroyed before the second opens the
        // same file, as with two separate runs.
        Engine::JsonLinesAnalyticsSink sink(file);  // each run appends to what the last one wrote
        sink.Send(Event(name));
        sink.Flush();
        EXPECT_EQ(sink.dropped(), 0);
    }
    std::ifstream in(file);
    std::vector<std::string> names;
    // Each line is parsed alone, so a blank line, or two events on one line, would make the parser
    // throw and fail the test.
    for (std::string line; std::getline(in, line);) names.push_back(json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FileSink, AnUnwritableFileDropsEventsWithOneLogLine) {
    // Nobody creates the parent folder, so the file cannot be opened for writing.
    Engine::JsonLinesAnalyticsSink sink(folder / "missing-folder" / "analytics.jsonl");
    for (int i = 0; i < 3; ++i) {
        sink.Send(Event("lost"));
        // Flushing after each event makes three separate failed writes. Every lost event is
        // counted, yet the log gets a single line, so a lasting fault does not flood it.
        sink.Flush();
    }
    EXPECT_EQ(sink.dropped(), 3);
    EXPECT_EQ(Occurrences(Tavrix::Core::Utility::Log::logDataOnScreen(), "analytics: cannot write"), 1)
        << Tavrix::Core::Utility::Log::logDataOnScreen();
}

}  // namespace
