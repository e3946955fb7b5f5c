/*
 * Runs the ad broker and adapter against a simulated ad network and checks which placements can
 * show, what outcome is posted, when game time stops and when a unit is loaded again. The fixture
 * parses one JSON table, hands its parts to the network, adapter and broker, and runs a frame so
 * that their start-up work happens. Tests then advance the world past the load time before they
 * expect an ad to be ready; showing one goes from broker to adapter to network, and its end comes
 * back as a notification the listener records. The config tests at the end feed edited copies of
 * the same table to the parser and compare the exact problem text.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "presentation/scene/AdOverlay.h"
#include "services/AdMobScript.h"
#include "services/AdsConfig.h"
#include "services/AdsZIR.h"

using namespace Tavrix::Game::Utility::Ad;
using Tavrix::Core::NotificationSystem::NotificationCenter;
using Tavrix::Core::Utility::Log;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Every rewarded placement on one Google Play unit, as the game ships; plus a placement shown on every
// third request and a game-start interstitial.
constexpr const char* kTable = R"({
  "network": {"loadSeconds": 1, "videoSeconds": 5, "interstitialSeconds": 3, "failLoads": false},
  "adapter": {"androidAppId": "app", "iOSAppId": "app-ios", "appName": "Zonko Test", "keywords": "quiz,,trick",
              "targetedForChildren": false, "firstKeyword": "game"},
  "placements": [
    {"name": "RewardWatchVideo4Life", "stores": [
      {"store": "iOS", "provider": "AdMob", "type": "RewardVideo", "adMobUnitID": "ios-life", "showAtEveryFrequency": 1},
      {"store": "GooglePlay", "provider": "AdMob", "type": "RewardVideo", "adMobUnitID": "rewarded", "showAtEveryFrequency": 1}]},
    {"name": "RewardSkipQuestion", "stores": [
      {"store": "GooglePlay", "provider": "AdMob", "type": "RewardVideo", "adMobUnitID": "rewarded", "showAtEveryFrequency": 1}]},
    {"name": "EveryThird", "stores": [
      {"store": "GooglePlay", "provider": "AdMob", "type": "RewardVideo", "adMobUnitID": "rewarded", "showAtEveryFrequency": 3}]},
    {"name": "GameStart", "stores": [
      {"store": "GooglePlay", "provider": "AdMob", "type": "Interstitial", "adMobUnitID": "start", "showAtEveryFrequency": -1}]}
  ]
})";

// Notes every ad outcome the broker posts.
class OutcomeListener final : public Engine::Component {
public:
    // One entry for each notification in order of arrival, as the event name and the provider it
    // carried, such as "AdSuccess AdMob". Comparing the whole list also catches an outcome posted
    // twice.
    std::vector<std::string> outcomes;

protected:
    void Awake() override {
        // The handler captures `name` by value, so each of the three keeps its own event name
        // after the loop has moved on. The payload has to be a std::string, since `any_cast`
        // throws on another type.
        for (const char* name : {"AdSuccess", "AdCancelled", "AdFail"})
            NotificationCenter::Me()->AddObserver(this, name, [this, name](const std::any& data) {
                outcomes.push_back(std::string(name) + " " + std::any_cast<std::string>(data));
            });
    }
};

// The real broker and adapter over the world's local network, with the table above.
class Ads : public ::testing::Test {
protected:
    // The order matters: the log sink comes first so that later messages can be searched, and
    // settings and placements are filled in before the frame that runs Start. Unlike the last two
    // adapter tests, this set-up leaves the adapter initialised.
    Ads() {
        Log::InstallAsDiagnosticSink(world);
        auto config = ParseAdsConfig("ads.json", kTable);
        EXPECT_TRUE(config.config) << config.problem;
        network().settings = config.config->network;
        adapter = world.CreateGameObject("Adapter")->AddComponent<AdMobScript>();
        adapter->settings = config.config->adapter;
        broker = world.CreateGameObject("Broker")->AddComponent<AdsZIR>();
        broker->adLocations = config.config->placements;
        listener = world.CreateGameObject("Listener")->AddComponent<OutcomeListener>();
        world.RunFrame(kStep);  // Start: the adapter is initialised and the rewarded unit requested
    }

    // Looks the network up through the shared services on each call. It returns a reference, so a
    // test can change `settings` in the middle of its run.
    Engine::LocalAdNetwork& network() { return Engine::Services::Get().adNetwork(); }
    // Searches the whole collected log text for a fragment, so it tells that a message was written
    // but not when or how often.
    bool Logged(std::string_view text) const { return Log::logDataOnScreen().find(text) != std::string::npos; }
    // Slightly more than the one second of `loadSeconds` in the table, so loads already under way
    // are finished afterwards.
    void LoadAll() { world.Advance(1.1); }

    Engine::World world;
    AdMobScript* adapter = nullptr;
    AdsZIR* broker = nullptr;
    OutcomeListener* listener = nullptr;
};

TEST_F(Ads, PlacementsAreFoundIgnoringCaseAndUnknownOnesAreNeverAvailable) {
    LoadAll();
    struct Case {
        const char* placement;
        bool available;
    };
    // The fourth name is well formed but absent from the table, and the last is empty. Both must
    // give a plain false, and the empty one must also leave the log line checked below.
    const Case cases[] = {
        {"RewardWatchVideo4Life", true}, {"rewardwatchvideo4life", true}, {"REWARDSKIPQUESTION", true},
        {"RewardBack5Question", false},  {"NoSuchPlacement", false},      {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(broker->IsAdAvailable(c.placement), c.available) << c.placement;
    EXPECT_TRUE(Logged("AdsZIR::IsAdsAvailable => There are not info of \"GooglePlay\" store for \"\" location"));
    // The store's own row is used, not the first row of the placement.
    EXPECT_EQ(broker->GetPlacement("rewardWATCHvideo4life").GetIdsFor(GameStore::GooglePlay)->AdMobUnitID, "rewarded");
}

TEST_F(Ads, AVideoRunToItsEndSucceedsAndOneClosedEarlyIsCancelled) {
    LoadAll();
    // A scale other than 1 tells restoring the saved value apart from simply resetting time to
    // normal.
    world.time().timeScale(0.75f);
    broker->ShowAd("RewardSkipQuestion");
    ASSERT_TRUE(network().showing());
    EXPECT_EQ(world.time().timeScale(), 0) << "a full-screen ad freezes the game";
    // Two of the video's five seconds, so closing it now counts as early. The world goes on
    // advancing although the game's time scale is 0.
    world.Advance(2);
    network().CloseShowing();
    EXPECT_EQ(world.time().timeScale(), 0.75f);
    EXPECT_EQ(listener->outcomes, std::vector<std::string>{"AdCancelled AdMob"});

    LoadAll();  // the closed unit was requested again
    broker->ShowAd("RewardSkipQuestion");
    // Just past the five seconds of `videoSeconds`. The cancelled run before it makes sure that an
    // earlier outcome does not colour this one.
    world.Advance(5.1);
    EXPECT_FALSE(network().showing()) << "a video that reaches its end closes itself";
    EXPECT_EQ(listener->outcomes, (std::vector<std::string>{"AdCancelled AdMob", "AdSuccess AdMob"}));
    EXPECT_TRUE(Logged("AdsZIR::GMARewardAdClosed => isAdSuccess = True"));
    // The success flag is down again once the outcome has been posted, so it cannot turn a later
    // cancelled video into a reward.
    EXPECT_FALSE(broker->isAdSuccess());
}

TEST_F(Ads, AShowRequestWithoutAReadyVideoFailsAtOnce) {
    // The fixture has run only one frame, 1/60 of a second, while a load takes a full second.
    broker->ShowAd("RewardWatchVideo4Life");  // still loading
    EXPECT_FALSE(network().showing());
    EXPECT_EQ(listener->outcomes, std::vector<std::string>{"AdFail AdMob"});
    EXPECT_TRUE(Logged("AdsZIR::ShowAd => ad not available for location \"RewardWatchVideo4Life\""));
}

TEST_F(Ads, AFrequencyOfThreeShowsOnTheThirdRequestOnly) {
    // The video is loaded first, so the frequency alone can hold back the first two requests.
    LoadAll();
    for (int request = 1; request <= 2; ++request) {
        broker->ShowAd("EveryThird");
        EXPECT_FALSE(network().showing()) << request;
    }
    EXPECT_TRUE(Logged("AdsZIR::ShowAds => display Frequency not match for placement EveryThird"));
    // The caller hears that nothing will come, so the player is never left waiting.
    EXPECT_EQ(listener->outcomes, (std::vector<std::string>{"AdFail AdMob", "AdFail AdMob"}));
    // The count has reached three, so this request goes through. The two refused ones were counted
    // even though they showed nothing.
    broker->ShowAd("EveryThird");
    EXPECT_TRUE(network().showing());
}

TEST_F(Ads, TwoReadyChecksIssueOneRequest) {
    // Start-up has already requested the rewarded unit, so the test compares with this count and
    // not with zero.
    const int before = network().loadsStarted();
    // Asking whether an unknown unit is ready also starts its load. The answer is still false, and
    // a later check may find it true.
    EXPECT_FALSE(adapter->IsRewardVideoAdReady("fresh"));
    EXPECT_TRUE(Logged("IsRewardVideoAdReady => adUnitId: fresh not requested yet"));
    EXPECT_EQ(network().loadsStarted(), before + 1);
    EXPECT_FALSE(adapter->IsRewardVideoAdReady("fresh")) << "still loading";
    LoadAll();
    EXPECT_TRUE(adapter->IsRewardVideoAdReady("fresh"));
    // An explicit request for a unit that is already held starts no second load either, as the
    // unchanged count below shows.
    adapter->RequestRewardVideoAd("fresh");
    EXPECT_TRUE(Logged("RequestRewardVideoAd => adUnitId: fresh already requested"));
    EXPECT_EQ(network().loadsStarted(), before + 1);
}

TEST_F(Ads, AClosedVideoIsRequestedAgainAtOnce) {
    LoadAll();
    const int before = network().loadsStarted();
    // Goes straight to the adapter, past the broker's placements and frequency, so only the
    // adapter's own handling is tested.
    adapter->ShowRewardVideoAd("rewarded");
    network().CloseShowing();
    // No frame runs between the close and this check, so the new request must be made while the
    // close is being handled.
    EXPECT_EQ(network().loadsStarted(), before + 1);
    EXPECT_TRUE(adapter->hasRewardVideoObject("rewarded"));
    EXPECT_FALSE(adapter->IsRewardVideoAdReady("rewarded")) << "the new video has not loaded yet";
    LoadAll();
    EXPECT_TRUE(adapter->IsRewardVideoAdReady("rewarded"));
}

TEST_F(Ads, ShowingAnUnloadedUnitRaisesTheFailureWithItsReason) {
    std::vector<std::string> failures;
    // The handler writes to a local vector by reference, so the vector must live through the show
    // calls below.
    adapter->RewardAdFailedToLoad.Subscribe(
        [&](const std::string& unit, const std::string& text) { failures.push_back(unit + ": " + text); });
    // Three different reasons why nothing can be shown: no unit id, a unit that was never
    // requested, and one whose load is still running.
    adapter->ShowRewardVideoAd("");
    adapter->ShowRewardVideoAd("never-asked");
    adapter->ShowRewardVideoAd("rewarded");  // requested at start, still loading
    // Each text is the reason, a dash and the network's own message. That message is empty here
    // because no load has failed.
    EXPECT_EQ(failures, (std::vector<std::string>{": EmptyAdUnitID - ", "never-asked: NotRequested - ",
                                                  "rewarded: Downloaing - "}));
    EXPECT_FALSE(network().showing());
}

TEST_F(Ads, AFailedLoadDropsTheObjectSoTheNextCheckRequestsAfresh) {
    // Set while the start-up unit is still loading. That load fails as well, which is why two
    // failures are expected although the test requests one unit.
    network().settings.failLoads = true;
    std::vector<std::string> failures;
    adapter->RewardAdFailedToLoad.Subscribe([&](const std::string&, const std::string& text) { failures.push_back(text); });
    adapter->RequestRewardVideoAd("flaky");
    LoadAll();
    EXPECT_EQ(failures, std::vector<std::string>(2, "NotRequested - No fill")) << "the start-up unit and this one";
    EXPECT_FALSE(adapter->hasRewardVideoObject("flaky"));
    network().settings.failLoads = false;
    // The failed object is gone, so this check finds nothing, answers false and starts a new load;
    // the next check after the wait finds it ready.
    EXPECT_FALSE(adapter->IsRewardVideoAdReady("flaky"));
    LoadAll();
    EXPECT_TRUE(adapter->IsRewardVideoAdReady("flaky"));
}

TEST_F(Ads, NestedPausesKeepTheFirstSavedTimeScale) {
    world.time().timeScale(0.5f);
    adapter->UpdateTimeScale(true);
    // The scale is already 0 at this point. Saving it again would overwrite 0.5, and the game
    // would stay frozen after the ad.
    adapter->UpdateTimeScale(true);  // a second full-screen ad opening while the first holds the pause
    EXPECT_EQ(world.time().timeScale(), 0);
    // One release ends the pause although it was asked for twice, so pauses are not counted.
    adapter->UpdateTimeScale(false);
    EXPECT_EQ(world.time().timeScale(), 0.5f);
    // Differs from the 0.5 saved earlier, so a second restore of the old value would be noticed.
    world.time().timeScale(1);
    adapter->UpdateTimeScale(false);  // nothing paused any more: nothing to restore
    EXPECT_EQ(world.time().timeScale(), 1);
}

TEST_F(Ads, InterstitialsPauseTimeAndAreRequestedAgainWhenClosed) {
    LoadAll();
    ASSERT_TRUE(broker->IsAdAvailable("gamestart"));
    // The row has a frequency of -1 and shows on the very first request, unlike the placement that
    // waits for its third.
    broker->ShowGameStartAds();
    ASSERT_TRUE(network().showing());
    EXPECT_EQ(network().showing()->kind, Engine::AdKind::Interstitial);
    EXPECT_FALSE(broker->isFirstTimeShow);
    EXPECT_EQ(world.time().timeScale(), 0);
    // Just past the three seconds of `interstitialSeconds`, after which the ad closes by itself
    // and time runs again.
    world.Advance(3.1);
    EXPECT_FALSE(network().showing());
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_TRUE(listener->outcomes.empty()) << "interstitials post no reward outcome";
    // The closed interstitial is not reused. It can be available again only because closing it
    // started another load, which finishes in this wait.
    LoadAll();
    EXPECT_TRUE(broker->IsAdAvailable("GameStart"));
}

TEST_F(Ads, TheOverlayShowsTheVideoOnScreenAndItsCloseButtonCancelsIt) {
    auto* overlay = Tavrix::Game::Scene::BuildAdOverlay(world);
    auto* shade = overlay->shade.get();
    LoadAll();
    EXPECT_FALSE(shade->activeSelf());
    broker->ShowAd("RewardWatchVideo4Life");
    // With 2.1 of 5 seconds gone, 2.9 remain and the text rounds them up to 3. The bar shows the
    // part already played, 2.1 / 5 = 0.42.
    world.Advance(2.1);  // frames go on in real time while the game's time stands
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_EQ(overlay->countdown->text, "Reward in 3 s");
    EXPECT_NEAR(overlay->bar->fillAmount, 0.42f, 0.01f);
    // Calls the button's handler directly, without simulating a touch. The frame after it gives
    // the overlay a chance to see that the ad is gone and hide its shade.
    shade->FindChild("Card/Close")->GetComponent<Engine::Button>()->onClick();
    world.RunFrame(kStep);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_EQ(listener->outcomes, std::vector<std::string>{"AdCancelled AdMob"});
}

TEST(AdMobScriptTest, NothingWorksBeforeInitialisation) {
    Engine::World world;
    auto* adapter = world.CreateGameObject("Adapter")->AddComponent<AdMobScript>();
    // Uses a world of its own with only the adapter in it. A frame alone does not initialise the
    // adapter, so both questions are answered with false and a log line.
    world.RunFrame(kStep);
    EXPECT_FALSE(adapter->IsRewardVideoAdReady("unit"));
    EXPECT_FALSE(adapter->hasRewardVideoObject("unit"));
    EXPECT_NE(Log::logDataOnScreen().find("Admob is not initialize yet, please initialize first..."), std::string::npos);
}

TEST(AdMobScriptTest, RequestsCarryTheFixedKeywordTheAppNameAndTheAuthoredKeywords) {
    Engine::World world;
    auto* adapter = world.CreateGameObject("Adapter")->AddComponent<AdMobScript>();
    // The doubled and the trailing comma leave empty pieces, which must not become keywords. The
    // app name and "game" are not set here, so the expected values come from the defaults of the
    // settings.
    adapter->settings._keywords = "quiz,,trick,";
    adapter->settings._isTargetedForChildrens = true;
    adapter->Initialize();
    const auto request = adapter->CreateAdRequest();
    EXPECT_TRUE(request.childDirected);
    EXPECT_EQ(request.keywords, (std::vector<std::string>{"game", "Zonko Test", "quiz", "trick"}));
}

// ---- data/ads.json ----------------------------------------------------------------------------------

TEST(AdsConfigTest, TheShippedFilesAreValid) {
    for (const char* dir : {ZONKO_DATA_DIR, ZONKO_FIXTURES_DIR "/content"}) {
        const auto loaded = LoadAdsConfig(dir);
        ASSERT_TRUE(loaded.config) << loaded.problem;
        for (const char* placement : {"RewardDontRediculeMe", "RewardSkipQuestion", "RewardAchievementCliam2x",
                                      "RewardLevelClearClaim2x", "RewardWatchVideo4Life"}) {
            // Searches by the placement's exact name, without the broker's tolerance for upper and
            // lower case.
            auto found = std::ranges::find(loaded.config->placements, std::string(placement), &AdLocation::Name);
            // Stops here when the placement is absent, since the end iterator must not be
            // dereferenced on the next line.
            ASSERT_NE(found, loaded.config->placements.end()) << dir << " " << placement;
            EXPECT_NE(found->GetIdsFor(GameStore::GooglePlay), nullptr) << placement;
        }
    }
}

TEST(AdsConfigTest, ABadFileIsNamedWithItsEntryAndField) {
    const std::string good = kTable;
    struct Case {
        std::string from, to, problem;
    };
    // Each case swaps one fragment of the good table, so one thing is wrong at a time. Values sit
    // just outside their range where there is one (-1 below 0, -2 below -1), an empty `to` removes
    // a field, and the renamed third placement is reported at index 2, the later of the two.
    const Case cases[] = {
        {R"("loadSeconds": 1)", R"("loadSeconds": -1)", "ads.json: entry network: field loadSeconds: must be a number from 0 to 60"},
        {R"("failLoads": false)", R"("failLoads": "no")", "ads.json: entry network: field failLoads: must be true or false"},
        {R"("appName": "Zonko Test")", R"("appName": "")", "ads.json: entry adapter: field appName: must be a non-empty text"},
        {R"("type": "Interstitial")", R"("type": "Popup")",
         "ads.json: entry placements[3].stores[0]: field type: must be one of Interstitial, RewardVideo, MoreApp"},
        {R"("adMobUnitID": "start", )", "", "ads.json: entry placements[3].stores[0]: field adMobUnitID: is needed for an AdMob row"},
        {R"("showAtEveryFrequency": 3)", R"("showAtEveryFrequency": -2)",
         "ads.json: entry placements[2].stores[0]: field showAtEveryFrequency: must be a whole number from -1 to 1000"},
        {R"("name": "EveryThird")", R"("name": "RewardSkipQuestion")", "ads.json: entry placements[2]: field name: repeats an earlier placement"},
        {R"("targetedForChildren")", R"("targetedForChildrens")", "ads.json: entry adapter: field targetedForChildrens: is not a known field"},
    };
    for (const auto& c : cases) {
        std::string text = good;
        const auto at = text.find(c.from);
        // Without this check an edit to the table could leave a case with nothing to replace, and
        // it would then test the wrong text.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        EXPECT_EQ(ParseAdsConfig("ads.json", text).problem, c.problem);
    }
    // Valid JSON, but an array at the top, so the message names no entry or field.
    EXPECT_EQ(ParseAdsConfig("ads.json", "[1]").problem, "ads.json: is not a JSON object");
}

}  // namespace
