// The come-back reminders: what going to the background schedules, what coming back cancels, the
// setting that switches them off, the generic scheduler's authored entries, and the reminders file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/WallClock.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "services/LocalNotification.h"
#include "services/LocalNotificationScript.h"
#include "services/UAnalytics.h"

using namespace Tavrix::Game;
using namespace Tavrix::Game::Notification;

namespace {

// A fixed start time in Unix milliseconds, so due times come out the same whenever the tests run.
constexpr int64_t kNow = 1'710'000'000'000;
// 24 * 60 * 60 * 1000 milliseconds.
constexpr int64_t kDayMillis = 86'400'000;

// Each test gets a new world, clock and in-memory data folder, but the phone's notifications are
// reached through the global Services object. Tests drive the script by pausing and resuming the
// world, then compare three views of the result: what the phone holds pending, what the record
// holds, and what was written to the folder.
class Reminders : public ::testing::Test {
protected:
    Reminders() {
        auto clock = std::make_unique<Engine::FixedWallClock>(kNow);
        // The raw pointer has to be taken before the move empties the unique_ptr; the world owns
        // the clock from then on, and tests use the pointer to advance it.
        wallClock = clock.get();
        world.SetWallClock(std::move(clock));
        // Set before any component is added, so none of them can read or write a folder left in
        // the global Services by another test.
        Engine::Services::Get().SetDataFolder(folder);
        world.CreateGameObject("Sound")->AddComponent<SoundController>();
        world.CreateGameObject("UI")->AddComponent<UIManager>();
        world.CreateGameObject("Leaderboard")->AddComponent<LeaderboardManager>();
        world.CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        world.CreateGameObject("Analytics")->AddComponent<Analytic::UAnalytics>();
        record = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
        script = world.CreateGameObject("Reminders")->AddComponent<LocalNotificationScript>();
        script->localPushMessages = {"first teaser", "second teaser"};
        world.RunFrame(1 / 60.0f);
    }
    Engine::ILocalNotifications& phone() { return Engine::Services::Get().notifications(); }
    // Days are counted from the clock's current time, not from kNow, and the integer division
    // drops any part of a day. The order is that of Pending().
    std::vector<int64_t> DueInDays() {
        std::vector<int64_t> days;
        for (const auto& n : phone().Pending()) days.push_back((n.fireAtUnixMillis - wallClock->UnixMillis()) / kDayMillis);
        return days;
    }
    // Reads the ids back from the saved JSON rather than from the record, which shows they really
    // reached the folder. No file gives an empty list; a file without the key makes at() throw,
    // which fails the test.
    std::vector<int32_t> SavedIds() {
        const auto saved = folder->Read("gameData.oll");
        if (!saved) return {};
        const auto json = nlohmann::json::parse(*saved);
        return json.at("androidNotificationId").get<std::vector<int32_t>>();
    }

    // Declared before the world, so it is ready when the constructor body hands it to Services,
    // and this reference outlives the world's components.
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    Engine::FixedWallClock* wallClock = nullptr;
    GameDataManager* record = nullptr;
    LocalNotificationScript* script = nullptr;
};

TEST_F(Reminders, GoingToTheBackgroundSchedulesFourRemindersAndSavesTheirIds) {
    world.SetApplicationPaused(true);
    EXPECT_EQ(DueInDays(), (std::vector<int64_t>{2, 4, 7, 30}));
    // An assertion that stops the test, because the loop below indexes four entries.
    ASSERT_EQ(script->androidNotificions.size(), 4u);
    std::vector<int64_t> seconds;
    for (size_t i = 0; i < 4; ++i) {
        const auto& reminder = script->androidNotificions[i];
        seconds.push_back(reminder.delaySeconds);
        EXPECT_EQ(reminder.requestCode, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(reminder.title, "");
        EXPECT_EQ(reminder.tickerText, "");
        EXPECT_FALSE(reminder.sound);
        EXPECT_EQ(reminder.smallIcon, "small_icon");
        EXPECT_EQ(reminder.largeIcon, "large_icon");
        // Either teaser is accepted, so the test does not depend on which one is picked.
        EXPECT_TRUE(reminder.text == "first teaser" || reminder.text == "second teaser") << reminder.text;
    }
    // The same 2, 4, 7 and 30 days in seconds, e.g. 2 * 86400 = 172800.
    EXPECT_EQ(seconds, (std::vector<int64_t>{172800, 345600, 604800, 2592000}));
    std::vector<int32_t> ids;
    for (const auto& n : phone().Pending()) ids.push_back(n.id);
    EXPECT_EQ(record->androidNotificationIds(), ids);
    // No frame runs between the pause and this check, so the ids must be saved during the pause
    // itself: the app may not get another frame.
    EXPECT_EQ(SavedIds(), ids);
}

TEST_F(Reminders, ComingBackADayLaterCancelsThemAndTheNextTripCountsFromThen) {
    world.SetApplicationPaused(true);
    // The clock moves while the app is paused. Reminders still counted from the first trip would
    // show as 1, 3, 6 and 29 days below.
    wallClock->AdvanceMillis(kDayMillis);
    world.SetApplicationPaused(false);
    EXPECT_TRUE(phone().Pending().empty());
    EXPECT_TRUE(record->androidNotificationIds().empty());
    world.SetApplicationPaused(true);
    EXPECT_EQ(DueInDays(), (std::vector<int64_t>{2, 4, 7, 30}));
}

TEST_F(Reminders, WithTheSettingOffNothingIsScheduledButTheStoredIdsAreStillCleared) {
    record->localPushNotification(false);
    world.SetApplicationPaused(true);
    EXPECT_TRUE(phone().Pending().empty());
    record->androidNotificationIds({7, 8});  // scheduled while the setting was still on
    // Its id is not put in the record, so the resume has to cancel what the phone holds and not
    // just the ids stored above.
    const int32_t leftOver = phone().Schedule({.delaySeconds = 60, .text = "left over"});
    world.SetApplicationPaused(false);
    EXPECT_TRUE(record->androidNotificationIds().empty());
    // Cancel returns false for an id that is no longer pending, which proves the resume already
    // removed it.
    EXPECT_FALSE(phone().Cancel(leftOver)) << "already cancelled";
}

TEST(RemindersAtStart, WhatAnEarlierRunLeftScheduledIsCancelledBeforeTheFirstFrame) {
    Engine::World world;
    Engine::Services::Get().SetDataFolder(std::make_shared<Engine::MemoryDataFolder>());
    // Scheduled before the script exists, so only the script's own start-up can clear it; no pause
    // or resume takes place here.
    Engine::Services::Get().notifications().Schedule({.delaySeconds = 3600, .text = "from before"});
    world.CreateGameObject("Reminders")->AddComponent<LocalNotificationScript>();
    world.RunFrame(1 / 60.0f);
    EXPECT_TRUE(Engine::Services::Get().notifications().Pending().empty());
}

// ---- The generic scheduler ---------------------------------------------------------------------------

using Tavrix::Core::Notification::FierDealy;
using Tavrix::Core::Notification::LocalNotification;
using Tavrix::Core::Notification::PushNotificationInfo;

// The unit's seconds multiply the delay: 2 minutes give 2 * 60 = 120 and 2 hours give 2 * 3600 =
// 7200. The entry with unknown unit 9 ignores its own 5 and repeats the 120 of the entry before
// it, so the order of entries matters.
TEST(GenericReminders, EachEntryIsScheduledAfterItsDelayInItsUnit) {
    const auto requests = LocalNotification::Requests({
        {FierDealy::Seconds, 30, "a", "A"},
        {FierDealy::Mintes, 2, "b", ""},
        {static_cast<FierDealy>(9), 5, "c", "C"},  // an unknown unit keeps the seconds before
        {FierDealy::Hours, 2, "d", ""},
        {FierDealy::Days, 1, "e", ""},
    });
    std::vector<int64_t> seconds;
    for (const auto& r : requests) seconds.push_back(r.delaySeconds);
    EXPECT_EQ(seconds, (std::vector<int64_t>{30, 120, 120, 7200, 86400}));
    EXPECT_EQ(requests[0].title, "A");
    EXPECT_EQ(requests[0].tickerText, "A");
    EXPECT_EQ(requests[0].text, "a");
    // Here the large icon is the small one too, unlike the come-back reminders, which use
    // "large_icon".
    EXPECT_EQ(requests[0].largeIcon, "small_icon");
    // With no entry before it, an unknown unit falls back to a delay of 0.
    EXPECT_EQ(LocalNotification::Requests({{static_cast<FierDealy>(9), 5, "x", ""}})[0].delaySeconds, 0);
}

TEST(GenericReminders, ItSchedulesOnTheWayOutAndClearsOnTheWayBack) {
    Engine::World world;
    auto* generic = world.CreateGameObject("Generic")->AddComponent<LocalNotification>();
    generic->notifications = {{FierDealy::Hours, 2, "come back", ""}};
    world.RunFrame(1 / 60.0f);
    auto& phone = Engine::Services::Get().notifications();
    world.SetApplicationPaused(true);
    // Counts everything pending on the shared phone, so a notification left over from elsewhere
    // would fail this too.
    EXPECT_EQ(phone.Pending().size(), 1u);
    world.SetApplicationPaused(false);
    EXPECT_TRUE(phone.Pending().empty());
}

// ---- data/reminders.json -----------------------------------------------------------------------------

TEST(RemindersFileTest, TheShippedRemindersAreTheFourteenTeasersAndFourDays) {
    // The fixtures hold a second copy of the file, and both must give the same content.
    for (const char* dir : {ZONKO_DATA_DIR, ZONKO_FIXTURES_DIR "/content"}) {
        const auto loaded = LoadReminders(dir);
        // Stops here on failure, since the lines below dereference the result; the problem text
        // says why loading failed.
        ASSERT_TRUE(loaded.reminders) << loaded.problem;
        EXPECT_EQ(loaded.reminders->teasers.size(), 14u);
        // The dash is outside ASCII, so this also checks that the text's encoding survives
        // loading.
        EXPECT_EQ(loaded.reminders->teasers[4], "61 seconds is shorter than one hour \u2013 YES or NO?");
        EXPECT_EQ(loaded.reminders->teasers[10], "442 = 222 + 22 --- YES or NO?");
        EXPECT_EQ(loaded.reminders->afterDays, (std::vector<int32_t>{2, 4, 7, 30}));
    }
}

// Each text breaks one rule, and the whole message is compared. List positions count from zero, so
// the empty second teaser is teasers[1]; an absent list is reported as a field, a bad value as an
// entry.
TEST(RemindersFileTest, ABadFileIsNamedWithItsEntry) {
    const auto problem = [](const std::string& text) { return ParseReminders("reminders.json", text).problem; };
    EXPECT_EQ(problem(R"({"afterDays": [2], "teasers": []})"), "reminders.json: entry teasers: must be a list of at least one line");
    EXPECT_EQ(problem(R"({"afterDays": [2], "teasers": ["a", ""]})"), "reminders.json: entry teasers[1]: must be a non-empty text");
    EXPECT_EQ(problem(R"({"afterDays": [0], "teasers": ["a"]})"), "reminders.json: entry afterDays[0]: must be a whole number from 1 to 365");
    EXPECT_EQ(problem(R"({"teasers": ["a"]})"), "reminders.json: field afterDays: is missing");
}

}  // namespace
