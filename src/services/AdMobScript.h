#pragma once
// The ad network adapter: one ad object per ad unit and kind, the requests, the network's callbacks
// turned into events keyed by ad unit, a fresh request after every shown ad, and the game's time frozen
// while a full-screen ad is on screen. It talks to the world's ad SDK (Services::adNetwork()).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "platform/Event.h"
#include "platform/services/AdNetwork.h"

namespace Tavrix::Game::Utility::Ad {

// Why an ad could not be shown or loaded.
enum class ErrorCode : int32_t { EmptyAdUnitID = 0, NotRequested = 1, Downloaing = 2, SDKError = 3 };

// The adapter's identity and targeting (authored in data/ads.json).
struct AdMobSettings {
    std::string _androidAppId = "zonko-android";
    std::string _iOSAppId = "zonko-ios";
    std::string _appName = "Zonko Test";
    std::string _keywords = "quiz,puzzle,trick questions";
    bool _isTargetedForChildrens = false;
    std::string firstKeyword = "game";  // the build's fixed first request keyword
    bool operator==(const AdMobSettings&) const = default;
};

class AdMobScript : public Tavrix::Core::SingletonAuto<AdMobScript> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.Ad.AdMobScript";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<AdMobScript>(Tavrix::Core::PersistentSingleton(true, true));

    using UnitEvent = Engine::Event<const std::string&>;
    using FailEvent = Engine::Event<const std::string&, const std::string&>;  // unit, failure text
    using RewardEvent = Engine::Event<const std::string&, const Engine::AdReward&>;

    UnitEvent BannerAdLoaded, BannerAdOpening, BannerAdClosed, BannerAdLeftApplication;
    FailEvent BannerAdFailedToLoad;
    UnitEvent InterstitialLoaded, InterstitialOpening, InterstitialClosed, InterstitialLeftApplication;
    FailEvent InterstitialFailedToLoad;
    UnitEvent RewardAdLoaded, RewardAdOpening, RewardAdStarted, RewardAdClosed, RewardAdLeftApplication;
    FailEvent RewardAdFailedToLoad;
    RewardEvent RewardAdRewarded;

    bool isHideBanner = false;
    AdMobSettings settings;
    std::vector<std::string> _keywordArray{""};

    // Once only: initialises the SDK with the app's ad identity (and takes the keywords of `settings`).
    void Initialize();
    // False (with a log line) before Initialize; every operation below then does nothing.
    bool IsInitialized();
    bool isInitialized() const { return _isInitialized; }
    Engine::AdRequest CreateAdRequest();

    void RequestInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit);
    void ShowInterstitial(const std::string& unit);
    void RemoveInterstitialInstance(const std::string& unit);
    void AutoCacheInterstitial(const std::string& unit) { RequestInterstitial(unit); }

    void RequestRewardVideoAd(const std::string& unit);
    bool IsRewardVideoAdReady(const std::string& unit);
    void ShowRewardVideoAd(const std::string& unit);
    void RemoveRewardAdInstance(const std::string& unit);
    void AutoCacheRewardAd(const std::string& unit) { RequestRewardVideoAd(unit); }

    void RequestBanner(const std::string& unit, Engine::AdPosition position);
    void ShowBanner(const std::string& unit, Engine::AdPosition position);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);

    // Freezes the game's scaled time (saving the scale) or puts it back; nested pauses keep the first save.
    void UpdateTimeScale(bool pause);
    void UpdateAudio(bool) {}

    // The failure text: the reason's name, " - ", and the network's message if any.
    static std::string FailureText(ErrorCode reason, std::string_view message = {});

    bool hasRewardVideoObject(const std::string& unit) const { return rewardVideoAds.contains(unit); }
    bool hasInterstitialObject(const std::string& unit) const { return interstitialAdViews.contains(unit); }

private:
    void SplitKeywords();
    using Objects = std::map<std::string, std::shared_ptr<Engine::IAdObject>, std::less<>>;
    struct Kind;
    static const Kind kInterstitial;
    static const Kind kRewardVideo;

    void Request(const Kind& kind, const std::string& unit);
    bool IsReady(const Kind& kind, const std::string& unit);
    void Show(const Kind& kind, const std::string& unit);
    // The callbacks of a full-screen ad object of `kind` for `unit`.
    Engine::AdCallbacks FullScreenCallbacks(const Kind& kind, const std::string& unit);
    Engine::AdCallbacks BannerCallbacks(const std::string& unit);
    void BannerLoaded(const std::string& unit);
    void RemoveBanner(const std::string& unit);
    Engine::IAdSdk& Sdk();

    bool _isInitialized = false;
    Objects bannerViews, interstitialAdViews, rewardVideoAds;
    std::shared_ptr<Engine::IAdObject> banner, interstitial, rewardVideoAd;  // the object of the latest callback
    bool _isTimeScaleChange = false;
    float timeScale = 1;
};

}  // namespace Tavrix::Game::Utility::Ad

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::Ad::ErrorCode> {
    using E = Tavrix::Game::Utility::Ad::ErrorCode;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::EmptyAdUnitID, "EmptyAdUnitID"}, {E::NotRequested, "NotRequested"}, {E::Downloaing, "Downloaing"},
        {E::SDKError, "SDKError"},
    });
};
