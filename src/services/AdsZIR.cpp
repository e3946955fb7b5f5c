/*
 * Decides whether a named placement shows an ad and posts how a rewarded one ended. Start picks
 * the store, initialises the adapter and requests the ads of each placement's row for that store.
 * ShowAd then finds the row, asks the adapter whether the ad is ready, counts the request against
 * the row's frequency and passes the unit on. The result comes back later through the adapter's
 * events, which are subscribed while the component is enabled.
 */
#include "services/AdsZIR.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "platform/World.h"
#include "platform/services/AnalyticsSink.h"
#include "services/AdMobScript.h"

namespace Tavrix::Game::Utility::Ad {

using Tavrix::Core::NotificationSystem::NotificationCenter;
using Tavrix::Core::Utility::Log;
using Tavrix::Core::Extension::EnumUtil::ToString;

namespace {

constexpr const char* kAdProvider = "AdMob";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char may hold for bytes outside ASCII.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Whether the n-th show request of a row with frequency `every` shows.
bool FrequencyMatches(int32_t every, int32_t n) {
    if (every == 0) return false;
    if (every == -1) return true;
    // The test for a positive value makes other negative frequencies show nothing. Counting starts
    // at 1, so a frequency of 3 shows at requests 3, 6 and 9.
    return every > 0 && n % every == 0;
}

}  // namespace

// The first row for the store wins. The result points into `storeInfo` and is valid until that
// list changes; null means that the placement has no row for the store.
const StoreInfo* AdLocation::GetIdsFor(GameStore wanted) const {
    auto found = std::ranges::find(storeInfo, wanted, &StoreInfo::Store);
    return found == storeInfo.end() ? nullptr : &*found;
}

StoreInfo* AdLocation::GetIdsFor(GameStore wanted) {
    // Casting const away is allowed here because this overload runs on a non-const object, so the
    // row was not const to begin with.
    return const_cast<StoreInfo*>(std::as_const(*this).GetIdsFor(wanted));
}

// ---- Life cycle ---------------------------------------------------------------------------------

void AdsZIR::Start() {
    store = GameStore::GooglePlay;
    auto* adapter = AdMobScript::Me();
    if (!adapter) return;
    // Has to come before the caching below, since the adapter ignores requests until it is
    // initialised.
    adapter->Initialize();
    for (auto& location : adLocations)
        if (const auto* row = location.GetIdsFor(store)) CacheAdMob(location, *row);
}

// Only AdMob rows are cached, and a MoreApp row falls through without a request. The adapter
// pointer is not tested here because Start has already returned if there is none.
void AdsZIR::CacheAdMob(const AdLocation& location, const StoreInfo& row) {
    if (row.ShowAdsFrom != Provider::AdMob) return;
    auto* adapter = AdMobScript::Me();
    if (row.Type == AdType::Interstitial) {
        Log::l("AdsZIR::CacheAdMob => Requesting Admob Interstatial for: {0}", location.Name);
        adapter->RequestInterstitial(row.AdMobUnitID);
    } else if (row.Type == AdType::RewardVideo) {
        Log::l("AdsZIR::CacheAdMobRewardAd => Requesting Admob Interstatial for: {0}", location.Name);
        adapter->RequestRewardVideoAd(row.AdMobUnitID);
    }
}

void AdsZIR::OnEnable() { Subscribe(); }

void AdsZIR::OnDisable() { Unsubscribe(); }

void AdsZIR::Subscribe() {
    auto* adapter = AdMobScript::Me();
    // A list that is not empty means the handlers are in place; subscribing again would post each
    // outcome twice.
    if (!adapter || !_unsubscribers.empty()) return;
    _subscribedTo = adapter;
    auto keep = [this](auto& event, auto handler) {
        const auto id = event.Subscribe(std::move(handler));
        // Points into the adapter itself, so the stored call may run only while that adapter
        // exists. Unsubscribe checks this through `_subscribedTo`.
        const auto member = &event;
        _unsubscribers.push_back([member, id] { member->Unsubscribe(id); });
    };
    // One flag follows the video on screen: opening clears it, the reward sets it, and closing
    // reads it. Without the reset here, an earlier reward could turn a cancelled video into a
    // success.
    keep(adapter->RewardAdOpening, [this](const std::string&) { _isAdSuccess = false; });
    keep(adapter->RewardAdRewarded, [this](const std::string&, const Engine::AdReward&) { _isAdSuccess = true; });
    keep(adapter->RewardAdClosed, [this](const std::string&) {
        Log::l("AdsZIR::GMARewardAdClosed => isAdSuccess = {0}", _isAdSuccess ? "True" : "False");
        PostOutcome(_isAdSuccess ? "AdSuccess" : "AdCancelled");
        _isAdSuccess = false;
    });
    keep(adapter->InterstitialOpening, [this](const std::string& unit) {
        // UnitOf returns an empty string for a placement without a row, so an empty unit would
        // match it without the first test.
        if (unit.empty() || unit != UnitOf(kGameStartPlacement)) return;
        isFirstTimeShow = false;
        Log::l("Game Start Ads Shown at {0}", Engine::FormatUtcTimestamp(gameObject().world().wallClock().UnixMillis()));
    });
    keep(adapter->InterstitialClosed, [this](const std::string& unit) {
        if (!unit.empty() && unit == UnitOf(kBackFromBGPlacement)) {
            // Taken when the ad closes, so time spent watching it doesn't count towards the time
            // since.
            _lastBGAddShown = gameObject().world().wallClock().UnixMillis();
            Log::l("Back From BG Ads Shown at {0}", Engine::FormatUtcTimestamp(_lastBGAddShown));
        }
        if (auto* again = AdMobScript::Existing()) again->RequestInterstitial(unit);
    });
    keep(adapter->BannerAdLoaded, [this](const std::string& unit) {
        isBannerAdOnScreen = true;
        if (auto* again = AdMobScript::Existing(); again && again->isHideBanner) again->HideBanner(unit);
    });
    keep(adapter->BannerAdFailedToLoad, [this](const std::string&, const std::string&) { isBannerAdOnScreen = false; });
}

// The adapter may already be gone when the app shuts down; its events went with it.
void AdsZIR::Unsubscribe() {
    if (_subscribedTo && AdMobScript::Existing() == _subscribedTo)
        for (auto& unsubscribe : _unsubscribers) unsubscribe();
    // Cleared even when the calls were skipped, so that the next OnEnable can subscribe afresh.
    _unsubscribers.clear();
}

// ---- Placements ---------------------------------------------------------------------------------

AdLocation& AdsZIR::GetPlacement(std::string_view name) {
    // The spare placement is wiped on each call, so nothing written through an earlier result
    // survives. Callers get a usable reference even for an unknown name: its list has no rows, and
    // GetIdsFor answers null.
    _noPlacement = {};
    if (name.empty()) return _noPlacement;
    AdLocation* match = &_noPlacement;
    // The search runs to the end, so the last of several names that differ only in case is the one
    // returned.
    for (auto& location : adLocations)
        if (SameIgnoringCase(location.Name, name)) match = &location;
    return *match;
}

std::string AdsZIR::UnitOf(std::string_view placement) {
    const auto* row = GetPlacement(placement).GetIdsFor(store);
    return row ? row->AdMobUnitID : std::string();
}

std::vector<std::string> AdsZIR::GetAdColonhyZone() {
    std::vector<std::string> zones;
    for (auto& location : adLocations) {
        const auto* row = location.GetIdsFor(store);
        // Skips placements without a row for this store, rows without a zone, and zones already
        // listed; the rest keep the order of the placements.
        if (!row || row->AdColonyZone.empty() || std::ranges::find(zones, row->AdColonyZone) != zones.end()) continue;
        Log::l("AdsZIR::GetAdColonhyZone => {0}", row->AdColonyZone);
        zones.push_back(row->AdColonyZone);
    }
    return zones;
}

// Not a pure question: the adapter requests a unit it has no object for, so a first false can turn
// into true once the load is done.
bool AdsZIR::IsAdAvailable(std::string_view placement) {
    AdLocation& location = GetPlacement(placement);
    const StoreInfo* row = location.GetIdsFor(store);
    if (!row) {
        Log::w("AdsZIR::IsAdsAvailable => There are not info of \"{0}\" store for \"{1}\" location", ToString(store),
               location.Name);
        return false;
    }
    auto* adapter = AdMobScript::Me();
    switch (row->Type) {
        case AdType::RewardVideo:
            return row->ShowAdsFrom == Provider::AdMob && adapter && adapter->IsRewardVideoAdReady(row->AdMobUnitID);
        case AdType::Interstitial:
            return row->ShowAdsFrom == Provider::AdMob && adapter && adapter->IsInterstitialReady(row->AdMobUnitID);
        case AdType::MoreApp: Log::w("AdsZIR::IsAdsAvailable => More App Wall Is not Integrated"); return false;
    }
    return false;
}

// ---- Showing ------------------------------------------------------------------------------------

// A rewarded request that shows nothing still answers "AdFail", so the caller can tell the player.
void AdsZIR::ShowAd(std::string_view placement) {
    const bool rewarded = [&] {
        const auto* row = GetPlacement(placement).GetIdsFor(store);
        // A placement without a row counts as rewarded, so a caller waiting for an outcome gets
        // its "AdFail" even for an unknown name.
        return !row || row->Type == AdType::RewardVideo;
    }();
    if (!IsAdAvailable(placement)) {
        Log::w("AdsZIR::ShowAd => ad not available for location \"{0}\"", placement);
        if (rewarded) PostOutcome("AdFail");
        return;
    }
    AdLocation& location = GetPlacement(placement);
    StoreInfo* row = location.GetIdsFor(store);
    if (!row) {
        Log::w("AdsZIR::ShowAd => There are not info of \"{0}\" store for \"{1}' location", ToString(store), placement);
        return;
    }
    // Counts only requests that found an ad ready. With a frequency of 3, two ready requests show
    // nothing, and "AdFail" is posted for a rewarded row; the third shows the ad.
    ++row->requestCount;
    if (!FrequencyMatches(row->showAtEveryFrequency, row->requestCount)) {
        Log::l("AdsZIR::ShowAds => display Frequency not match for placement " + location.Name);
        if (rewarded) PostOutcome("AdFail");
        return;
    }
    switch (row->Type) {
        case AdType::Interstitial: ShowAdMobAds(*row); break;
        case AdType::RewardVideo: ShowAdMobRewardAds(*row); break;
        case AdType::MoreApp: Log::w("AdsZIR::ShowAds => More App Wall Is not Integrated"); break;
    }
}

void AdsZIR::ShowAdMobAds(const StoreInfo& row) {
    if (row.ShowAdsFrom != Provider::AdMob) return;
    auto* adapter = AdMobScript::Me();
    // Posts nothing when the ad is not ready, unlike the rewarded version below, whose caller
    // waits for an outcome.
    if (!adapter->IsInterstitialReady(row.AdMobUnitID)) {
        Log::w("AdsZIR::ShowAdMobAds => AdMob Interstitial is not ready");
        return;
    }
    Log::l("AdsZIR::ShowAdMobAds => Showing AdMob Interstitial for {0}", row.CBLoation);
    adapter->ShowInterstitial(row.AdMobUnitID);
}

void AdsZIR::ShowAdMobRewardAds(const StoreInfo& row) {
    if (row.ShowAdsFrom != Provider::AdMob) return;
    auto* adapter = AdMobScript::Me();
    if (!adapter->IsRewardVideoAdReady(row.AdMobUnitID)) {
        Log::w("AdsZIR::ShowAdMobRewardAds => AdMob Interstitial is not ready");
        PostOutcome("AdFail");
        return;
    }
    Log::l("AdsZIR::ShowAdMobRewardAds => Showing AdMob Interstitial for {0}", row.CBLoation);
    adapter->ShowRewardVideoAd(row.AdMobUnitID);
}

void AdsZIR::ShowGameStartAds() {
    // Drops a pending delayed call of the same name, so that a direct call is not followed by a
    // second one.
    CancelInvoke("ShowGameStartAds");
    // Asking first keeps a missing ad quiet, as ShowAd would post "AdFail" for an unknown
    // placement or a rewarded row.
    if (IsAdAvailable(kGameStartPlacement)) ShowAd(kGameStartPlacement);
}

void AdsZIR::ShowBannerAd(int position) {
    if (auto* adapter = AdMobScript::Me())
        adapter->ShowBanner({}, position == 0 ? Engine::AdPosition::Top : Engine::AdPosition::Bottom);
}

void AdsZIR::HideBannerAd() {
    // Cleared by hand, since none of the events subscribed above reports that a banner was hidden.
    isBannerAdOnScreen = false;
    if (auto* adapter = AdMobScript::Me()) adapter->HideBanner({});
}

// Listeners hear one of three names: "AdSuccess" or "AdCancelled" when a video closes, and
// "AdFail" when a request shows none.
void AdsZIR::PostOutcome(std::string_view name) {
    NotificationCenter::Me()->PostNotification(this, name, std::string(kAdProvider));
}

}  // namespace Tavrix::Game::Utility::Ad
