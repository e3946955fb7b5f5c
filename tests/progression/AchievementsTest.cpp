/*
 * Drives the achievement flow end to end in a small world: setting a streak on the player record
 * unlocks the achievements whose threshold it hits, these wait in a queue, the popup offers them
 * one after another, and a claim pays lives and score into the record. The fixture wires the
 * managers together and clears what start-up reported; each test then acts through the record, the
 * manager or the popup and reads back the record, the queue, the analytics events and the log. The
 * last tests need no world and check the parser of the achievement list, on two data directories
 * and on texts broken in one place at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/scene/AchievementScreens.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementPopup.h"
#include "progression/LeaderboardManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

using namespace Tavrix::Game;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::Utility::Log;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Flattens the calls it overrides into lines of text, so a test can compare the whole sequence,
// order included, with one vector comparison.
class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    // Appended in call order and never emptied here; a test that looks at one step only has to
    // clear it first.
    std::vector<std::string> events;
    void RegisterAchievementUnlock(const AchievementData& data) override { events.push_back("unlock " + data.displayName); }
    // The balance is the one after payment: doubling a reward of 3 lives on a total of 10 would
    // give "lives FromAchievements 6 16".
    void LifeReceive(Analytic::LifeReceiveType reason, int amount, int balance) override {
        events.push_back("lives " + ToString(reason) + " " + std::to_string(amount) + " " + std::to_string(balance));
    }
    void AdAnalytic(Analytic::AdAnalyticActions action, std::string_view provider, std::string_view placement) override {
        events.push_back("ad " + ToString(action) + " " + std::string(provider) + " " + std::string(placement));
    }
};

// A broker whose rewarded video is ready exactly when the test says so.
class FakeAds final : public Utility::Ad::AdsZIR {
public:
    // One answer for whatever placement is asked about; the placement itself is only noted in
    // `asked`.
    bool videoReady = false;
    std::vector<std::string> asked;
    bool IsAdAvailable(std::string_view placement) override {
        asked.emplace_back(placement);
        return videoReady;
    }
};

// The title is derived from the identifier, so GoodGoing reads "GoodGoing title" in events, log
// and popup. The {0} in the description stands for `value` and is filled in when shown. `lives`
// goes into the reward amount whatever the currency, so with Currency::Banana it counts bananas.
AchievementData Record(Achievement name, AchievementType type, int value, int lives, int score,
                       Currency currency = Currency::Life) {
    AchievementData data;
    data.name = name;
    data.displayName = ToString(name) + " title";
    data.discription = "Reach {0} in a row";
    data.type = type;
    data.value = value;
    data.currency = currency;
    data.rewardCurrency = lives;
    data.rewardScore = score;
    return data;
}

// The real achievements, player data, session and popup, with recording analytics and a fake broker.
class Achievements : public ::testing::Test {
protected:
    // The data folder is set before the first manager is created, and the achievement list is
    // filled before the screens are built from the world and the first frame runs.
    Achievements() {
        Log::InstallAsDiagnosticSink(world);
        Engine::Services::Get().SetDataFolder(folder);
        auto* scene = world.CreateGameObject("Managers");
        ui = world.CreateGameObject("UI", scene)->AddComponent<UIManager>();
        auto* sounds = world.CreateGameObject("Sound", scene)->AddComponent<SoundController>();
        // The full set of sound sources is not built in this fixture, so this one is bound by
        // hand.
        sounds->bgLevelClear = world.CreateGameObject("bgLevelClear", scene)->AddComponent<Engine::AudioSource>();
        world.CreateGameObject("Leaderboard", scene)->AddComponent<LeaderboardManager>();
        analytics = world.CreateGameObject("Analytics", scene)->AddComponent<RecordingAnalytics>();
        ads = world.CreateGameObject("Ads", scene)->AddComponent<FakeAds>();
        manager = world.CreateGameObject("Achievements", scene)->AddComponent<AchievementManager>();
        // GoodGoing and KeepItUp share type and threshold on purpose: one streak of 5 unlocks
        // both, which makes the queue order visible. Expert is the only multiplayer record, no
        // record uses the lose streak, and Crafty is the only one not paid in lives.
        manager->_achievements = {
            Record(Achievement::GoodGoing, AchievementType::SingleplayerWinStreak, 5, 3, 10),
            Record(Achievement::KeepItUp, AchievementType::SingleplayerWinStreak, 5, 1, 4),
            Record(Achievement::WayToGo, AchievementType::SingleplayerWinStreak, 8, 2, 20),
            Record(Achievement::Expert, AchievementType::MultiplayerWinStreak, 5, 2, 30),
            Record(Achievement::Crafty, AchievementType::SingleplayerWinStreak, 12, 4, 15, Currency::Banana),
        };
        world.CreateGameObject("Session", scene)->AddComponent<GameManager>();
        record = world.CreateGameObject("Data", scene)->AddComponent<GameDataManager>();
        Tavrix::Game::Scene::BuildAchievementScreens(world, world.CreateGameObject("Base"));
        world.RunFrame(kStep);
        // Has to come after the first frame, so that events from start-up do not show up in the
        // exact comparisons of the tests.
        analytics->events.clear();
    }

    // Returns the manager's own list by reference, so tests can empty it or put entries in without
    // going through an unlock.
    std::vector<Achievement>& queue() { return manager->achivementUnloackedInThisLevel; }
    // Matches anywhere in the log text; it shows that a line was written, not when or how often.
    bool Logged(std::string_view text) const { return Log::logDataOnScreen().find(text) != std::string::npos; }
    // The object at `path` from a root, shown or hidden.
    Engine::GameObject* Find(std::string_view path) {
        // The part before the first slash names the root and the rest is looked up below it:
        // "AchievementPopup/Shade/Slide" searches root "AchievementPopup" for "Shade/Slide".
        // Without a slash, substr(0, npos) is the whole path and the root itself is returned.
        const size_t slash = path.find('/');
        for (auto* root : world.RootObjects())
            if (root->name() == path.substr(0, slash)) return slash == path.npos ? root : root->FindChild(path.substr(slash + 1));
        // Reached only when no root has the name; callers that use the result directly rely on the
        // path existing.
        return nullptr;
    }
    bool PopupShown() { return Find("AchievementPopup")->activeSelf(); }
    std::string PopupName() { return Find("AchievementPopup/Shade/Slide/Card/Name")->GetComponent<Engine::Text>()->text; }

    // Declared before the world, so it is destroyed after the world and the components in it.
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    UIManager* ui = nullptr;
    RecordingAnalytics* analytics = nullptr;
    FakeAds* ads = nullptr;
    AchievementManager* manager = nullptr;
    GameDataManager* record = nullptr;
};

TEST_F(Achievements, OnlyAStreakLandingExactlyOnAThresholdUnlocks) {
    struct Case {
        int from, to;
        std::vector<Achievement> unlocked;
    };
    const Case cases[] = {
        {4, 5, {Achievement::GoodGoing, Achievement::KeepItUp}},  // every record of the type at 5, in list order
        {4, 6, {}},                                                // jumping past 5 unlocks nothing
        {7, 8, {Achievement::WayToGo}},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each case: an achievement still in the record would count as
        // already unlocked, and the comparisons below expect just this case's unlocks.
        record->data->Achievements.clear();
        queue().clear();
        // The starting values 4 and 7 are no thresholds themselves, so whatever unlocks comes from
        // the second call.
        record->winStreakRegular(c.from);
        record->winStreakRegular(c.to);
        EXPECT_EQ(record->achievementsAchived(), c.unlocked) << c.from << " -> " << c.to;
        EXPECT_EQ(queue(), c.unlocked);
    }
    EXPECT_TRUE(Logged("Achievement unlocked: GoodGoing=GoodGoing title, type: SingleplayerWinStreak, value: 5"));
    // The events are not cleared between cases, so this is the sum of all three: two unlocks from
    // 4 to 5, none from 4 to 6, one from 7 to 8.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"unlock GoodGoing title", "unlock KeepItUp title",
                                                           "unlock WayToGo title"}));
}

// Five is also the threshold of two single-player records, yet only Expert is queued. The lose
// streak of 5 has no record of its type, so the queue stays as it was.
TEST_F(Achievements, EachStreakFeedsOnlyItsOwnType) {
    record->winStreakMultiplayer(5);
    EXPECT_EQ(queue(), std::vector<Achievement>{Achievement::Expert});
    record->loseStreakMultiplayer(5);
    EXPECT_EQ(queue(), std::vector<Achievement>{Achievement::Expert});
}

TEST_F(Achievements, ReachingAThresholdAgainLogsAndQueuesNothing) {
    record->winStreakRegular(8);
    queue().clear();
    analytics->events.clear();
    // Going back to 0 makes the next 8 a fresh landing on the threshold, so it is the stored
    // unlock that stops it and not an unchanged value.
    record->winStreakRegular(0);
    record->winStreakRegular(8);
    EXPECT_TRUE(queue().empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(Logged("Achievement WayToGo=WayToGo title, type: SingleplayerWinStreak, value: 8 already unlocked"));
}

// The plain claim pays 3 lives and 10 score. The doubled claim after it finds the achievement
// already claimed and adds nothing, so the totals rise by 3 and not by 9.
TEST_F(Achievements, AClaimPaysOnceWhicheverPathClaims) {
    const int lives = record->totalLives(), earned = record->livesEarned(), score = record->score();
    manager->ClaimAchievementReward(Achievement::GoodGoing);
    manager->ClaimAchievementReward(Achievement::GoodGoing, true);
    world.Advance(2);  // the lives counter runs up
    EXPECT_EQ(record->livesEarned(), earned + 3);
    EXPECT_EQ(record->totalLives(), lives + 3);
    EXPECT_EQ(record->score(), score + 10);
    EXPECT_EQ(record->claimedAchievements(), std::vector<Achievement>{Achievement::GoodGoing});
}

TEST_F(Achievements, ADoubledClaimDoublesTheLivesButNotTheScore) {
    const int lives = record->totalLives(), earned = record->livesEarned(), score = record->score();
    manager->ClaimAchievementReward(Achievement::GoodGoing, true);
    world.Advance(2);
    EXPECT_EQ(record->livesEarned(), earned + 6);
    EXPECT_EQ(record->totalLives(), lives + 6);
    EXPECT_EQ(record->score(), score + 10);
    // One event covers the whole doubled payment of 2 x 3 lives, rather than two events of 3.
    // Claiming directly, without an unlock before it, reports no unlock either.
    EXPECT_EQ(analytics->events,
              std::vector<std::string>{"lives FromAchievements 6 " + std::to_string(lives + 6)});
}

// Crafty carries 4 bananas and 15 score. Even a doubled claim leaves the lives alone and adds the
// score once.
TEST_F(Achievements, ABananaRewardPaysOnlyItsScore) {
    const int lives = record->totalLives(), score = record->score();
    manager->ClaimAchievementReward(Achievement::Crafty, true);
    world.Advance(2);
    EXPECT_EQ(record->totalLives(), lives);
    EXPECT_EQ(record->score(), score + 15);
}

TEST_F(Achievements, TheDoubleButtonNeedsAReadyVideo) {
    auto* doubleButton = Find("AchievementPopup/Shade/Slide/Card/Buttons/Claim2x")->GetComponent<Engine::Button>();
    for (const bool ready : {false, true}) {
        ads->videoReady = ready;
        analytics->events.clear();
        // Filling the queue directly skips the unlock and its event, so only what the popup
        // reports can appear in the events. It also resets the queue for the second round.
        queue() = {Achievement::GoodGoing};
        ui->ShowNextUnloackedAchievementPopup();
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(doubleButton->interactable, ready);
        // The offer is reported only when the video can be watched; a greyed-out button counts as
        // no offer.
        EXPECT_EQ(analytics->events, ready ? std::vector<std::string>{"ad Offer AdMob RewardAchievementCliam2x"}
                                           : std::vector<std::string>{});
    }
    EXPECT_EQ(ads->asked.back(), "RewardAchievementCliam2x");
    EXPECT_EQ(PopupName(), "GoodGoing title");
    const auto text = [&](const char* path) { return Find(path)->GetComponent<Engine::Text>()->text; };
    // The {0} of the description has become the threshold 5; the two lives labels show the reward
    // of 3 once and doubled.
    EXPECT_EQ(text("AchievementPopup/Shade/Slide/Card/Description"), "Reach 5 in a row");
    EXPECT_EQ(text("AchievementPopup/Shade/Slide/Card/Once/Lives"), "+3");
    EXPECT_EQ(text("AchievementPopup/Shade/Slide/Card/Twice/Lives"), "+6");
}

TEST_F(Achievements, ClaimingFromThePopupPaysTheHeadAndOpensTheNext) {
    // One streak queues GoodGoing and then KeepItUp, so the popup has a second entry to move on
    // to.
    record->winStreakRegular(5);
    ui->ShowNextUnloackedAchievementPopup();
    ASSERT_EQ(PopupName(), "GoodGoing title");
    ui->_achievementPopup->Claim();
    EXPECT_EQ(record->claimedAchievements(), std::vector<Achievement>{Achievement::GoodGoing});
    EXPECT_TRUE(PopupShown()) << "the next queued achievement is offered at once";
    EXPECT_EQ(PopupName(), "KeepItUp title");
    // This claim empties the queue, and with nothing left to offer the popup closes.
    ui->_achievementPopup->Claim();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(queue().empty());
    ui->ShowAchivementClaimedInfo(true);  // nothing queued: nothing to pay, nothing shown
    EXPECT_EQ(record->claimedAchievements().size(), 2u);
}

TEST_F(Achievements, TheListShowsUnlockedOnesInColourWithAClaimButtonUntilPaid) {
    const std::string entry = "Base/Achievements/Lists/Singleplayer/GoodGoing/";
    ASSERT_NE(Find(entry + "Icon"), nullptr);
    auto* icon = Find(entry + "Icon")->GetComponent<Engine::Image>();
    auto* claim = Find(entry + "Claim");
    // The initial look is refreshed by hand; after this the test never asks for a refresh again,
    // so the unlock and the claim below have to update the list themselves.
    manager->UpdateAchievemntList();
    EXPECT_EQ(icon->color, manager->_greyScaleMat);
    EXPECT_FALSE(claim->activeSelf());
    record->winStreakRegular(5);
    EXPECT_EQ(icon->color, (Engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_EQ(Find(entry + "Description")->GetComponent<Engine::Text>()->text, "Reach 5 in a row");
    // Invokes the button's subscribers directly, without a pointer event, so the claim runs
    // through the list's own wiring.
    claim->GetComponent<Engine::Button>()->onClick();
    EXPECT_EQ(record->claimedAchievements(), std::vector<Achievement>{Achievement::GoodGoing});
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_NE(Find("Base/Achievements/Lists/Multiplayer/Expert"), nullptr) << "two-player ones are on the other tab";
}

// ---- data/achievements.json ------------------------------------------------------------------------

TEST(AchievementsFileTest, TheShippedListHasARecordForEveryIdentifier) {
    // Both directories must hold a complete list, so a record added to one has to be added to the
    // other too.
    for (const char* dir : {ZONKO_DATA_DIR, ZONKO_FIXTURES_DIR "/content"}) {
        const auto loaded = LoadAchievements(dir);
        ASSERT_TRUE(loaded.achievements) << loaded.problem;
        EXPECT_EQ(loaded.achievements->size(), 17u);
    }
}

TEST(AchievementsFileTest, ABadListIsNamedWithItsEntryAndField) {
    // Builds a full list with `first` at index 0 and a valid record for every other identifier.
    // GoodGoing is skipped because `first` supplies it, so a reported problem can only stem from
    // `first`.
    const auto text = [](const std::string& first) {
        std::string list = "{\"achievements\": [" + first;
        for (const Achievement name : Tavrix::Core::Extension::EnumUtil::GetValues<Achievement>()) {
            if (name == Achievement::GoodGoing) continue;
            list += R"(, {"name": ")" + ToString(name) + R"(", "displayName": "T", "description": "{0} wins",
              "type": "MultiplayerWinStreak", "value": 3, "currency": "Life", "rewardCurrency": 1,
              "rewardScore": 5, "icon": "Key"})";
        }
        return list + "]}";
    };
    const std::string good = R"({"name": "GoodGoing", "displayName": "Good Going", "description": "{0} right",
        "type": "SingleplayerWinStreak", "value": 3, "currency": "Life", "rewardCurrency": 1, "rewardScore": 10,
        "icon": "Monkey_Thumbsup"})";
    // The unbroken text must parse, otherwise the cases below could fail for a reason other than
    // their one replacement.
    ASSERT_TRUE(ParseAchievements("a.json", text(good)).achievements) << ParseAchievements("a.json", text(good)).problem;
    struct Case {
        std::string from, to, problem;
    };
    // Each case swaps one fragment of `good`. Renaming GoodGoing to KeepItUp clashes with the
    // generated KeepItUp that follows at index 1, and the later of the two is the one named.
    const Case cases[] = {
        {"{0} right", "right", "a.json: entry achievements[0]: field description: must contain {0} (where the threshold is shown)"},
        {"SingleplayerWinStreak", "TotalCorrectAnswers",
         "a.json: entry achievements[0]: field type: must be SingleplayerWinStreak, MultiplayerWinStreak or MultiplayerLoseStreak"},
        {"\"value\": 3", "\"value\": 0", "a.json: entry achievements[0]: field value: must be a whole number from 1 to 10000"},
        {"GoodGoing", "KeepItUp", "a.json: entry achievements[1]: field name: repeats an earlier achievement"},
        {"Monkey_Thumbsup", "Gorilla", "a.json: entry achievements[0]: field icon: is not a known name: \"Gorilla\""},
        {"\"icon\"", "\"picture\"", "a.json: entry achievements[0]: field picture: is not a known field"},
    };
    for (const auto& c : cases) {
        std::string first = good;
        // Only the first occurrence is replaced. "GoodGoing" hits the name field, since the
        // display name is written with a space.
        first.replace(first.find(c.from), c.from.size(), c.to);
        const std::string problem = ParseAchievements("a.json", text(first)).problem;
        // Compares just the beginning, so a message may go on after the expected text; on failure
        // the whole message is printed.
        EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << problem;
    }
    // An empty list is well formed, so it is the check for completeness that rejects it, naming
    // the first identifier without a record.
    EXPECT_EQ(ParseAchievements("a.json", R"({"achievements": []})").problem,
              "a.json: entry achievements: has no record for GoodGoing");
}

}  // namespace
