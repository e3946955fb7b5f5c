#pragma once
// The ad broker: the one place the game asks whether an ad is ready and shows it. Callers name a
// placement (a RewardAdType name, any letter case); the placement table says which network, kind and ad
// unit serve it on this store build. The outcome of a rewarded video comes back as a notification
// ("AdSuccess", "AdCancelled" or "AdFail", data "AdMob"). Loading and showing go through AdMobScript.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"

namespace Tavrix::Game::Utility::Ad {

class AdMobScript;

// The ad network serving a placement.
enum class Provider : int32_t { None = 0, AdMob = 1, Chartboost = 2, AdColony = 3, Inmobi = 4, Vungle = 5, MicrosoftUWP = 6 };
// The store build.
enum class GameStore : int32_t { iOS = 0, AppleTV = 1, MacApp = 2, GooglePlay = 3, Amazon = 4, AmazonUnderground = 5, UWP = 6 };
enum class AdType : int32_t { Interstitial = 0, RewardVideo = 1, MoreApp = 2 };

// What a rewarded video pays for; its name is the placement the broker is asked about.
enum class RewardAdType : int32_t {
    None = 0,
    RewardBack5Question = 1,
    RewardDontRediculeMe = 2,
    RewardSkipQuestion = 3,
    RewardAchievementCliam2x = 4,
    RewardLevelClearClaim2x = 5,
    RewardWatchVideo4Life = 6,
};

// How one store serves one placement.
struct StoreInfo {
    GameStore Store = GameStore::GooglePlay;
    Provider ShowAdsFrom = Provider::AdMob;
    AdType Type = AdType::RewardVideo;
    std::string CBLoation;  // the placement's name as the network knows it
    std::string AdMobUnitID;
    int64_t InMobi = 0;
    std::string AdColonyZone;
    std::string VungleID;
    std::string MicrosfotUnitID;
    int32_t showAtEveryFrequency = 1;  // 0 never, -1 always, n: every n-th show request
    int32_t requestCount = 0;          // show requests so far this run
};

// One placement and its rows per store.
struct AdLocation {
    std::string Name;
    std::vector<StoreInfo> storeInfo;

    // The first row for `store`, or none.
    StoreInfo* GetIdsFor(GameStore store);
    const StoreInfo* GetIdsFor(GameStore store) const;
};

class AdsZIR : public Tavrix::Core::SingletonAuto<AdsZIR> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.Ad.AdsZIR";
    static constexpr auto Attributes = Tavrix::Core::DeclaredOn<AdsZIR>(Tavrix::Core::PersistentSingleton(true, true));

    static constexpr std::string_view kGameStartPlacement = "GameStart";
    static constexpr std::string_view kBackFromBGPlacement = "BackFromBG";

    bool isFirstTimeShow = true;
    // The placement table (authored in data/ads.json; copied in when the scene is built).
    std::vector<AdLocation> adLocations;
    bool isBannerAdOnScreen = false;
    GameStore store = GameStore::GooglePlay;
    int64_t _lastBGAddShown = 0;  // UTC milliseconds of the last back-from-background interstitial

    // Whether an ad for `placement` is ready to show now (asking also keeps the adapter's cache filled).
    virtual bool IsAdAvailable(std::string_view placement);
    // Shows the ad for `placement` when ready and due; a rewarded video's outcome is posted later.
    virtual void ShowAd(std::string_view placement);
    void ShowGameStartAds();
    void ShowBannerAd(int position = 1);
    void HideBannerAd();
    // The last placement named `name` ignoring case; an empty placement (no rows) when there is none.
    // The reference lives as long as the table is unchanged.
    AdLocation& GetPlacement(std::string_view name);
    std::vector<std::string> GetAdColonhyZone();

    // Set while the rewarded video on screen has granted its reward.
    bool isAdSuccess() const { return _isAdSuccess; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CacheAdMob(const AdLocation& location, const StoreInfo& row);
    void ShowAdMobAds(const StoreInfo& row);
    void ShowAdMobRewardAds(const StoreInfo& row);
    void PostOutcome(std::string_view name);
    void Subscribe();
    void Unsubscribe();
    // The unit of `placement`'s row for this store, or empty.
    std::string UnitOf(std::string_view placement);

    bool _isAdSuccess = false;
    AdLocation _noPlacement;
    std::vector<std::function<void()>> _unsubscribers;
    AdMobScript* _subscribedTo = nullptr;
};

}  // namespace Tavrix::Game::Utility::Ad

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::Ad::RewardAdType> {
    using E = Tavrix::Game::Utility::Ad::RewardAdType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"},
        {E::RewardBack5Question, "RewardBack5Question"},
        {E::RewardDontRediculeMe, "RewardDontRediculeMe"},
        {E::RewardSkipQuestion, "RewardSkipQuestion"},
        {E::RewardAchievementCliam2x, "RewardAchievementCliam2x"},
        {E::RewardLevelClearClaim2x, "RewardLevelClearClaim2x"},
        {E::RewardWatchVideo4Life, "RewardWatchVideo4Life"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::Ad::Provider> {
    using E = Tavrix::Game::Utility::Ad::Provider;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::AdMob, "AdMob"}, {E::Chartboost, "Chartboost"}, {E::AdColony, "AdColony"},
        {E::Inmobi, "Inmobi"}, {E::Vungle, "Vungle"}, {E::MicrosoftUWP, "MicrosoftUWP"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::Ad::GameStore> {
    using E = Tavrix::Game::Utility::Ad::GameStore;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::iOS, "iOS"}, {E::AppleTV, "AppleTV"}, {E::MacApp, "MacApp"}, {E::GooglePlay, "GooglePlay"},
        {E::Amazon, "Amazon"}, {E::AmazonUnderground, "AmazonUnderground"}, {E::UWP, "UWP"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::Ad::AdType> {
    using E = Tavrix::Game::Utility::Ad::AdType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Interstitial, "Interstitial"}, {E::RewardVideo, "RewardVideo"}, {E::MoreApp, "MoreApp"},
    });
};
