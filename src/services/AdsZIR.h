#pragma once
// The ad broker: the one place the game asks whether a rewarded video is ready and shows it. The outcome
// of a video comes back as a notification ("AdSuccess", "AdCancelled" or "AdFail", data "AdMob").
// Until an ad network is attached nothing is ever available, and a show request fails at once.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"

namespace Tavrix::Game::Utility::Ad {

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

class AdsZIR : public Tavrix::Core::SingletonAuto<AdsZIR> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.Ad.AdsZIR";
    static constexpr auto Attributes = Tavrix::Core::DeclaredOn<AdsZIR>(Tavrix::Core::PersistentSingleton(true, true));

    // Whether an ad for `placement` (a RewardAdType name) is ready to show now.
    virtual bool IsAdAvailable(std::string_view placement);
    // Shows the ad for `placement`; its outcome is posted later (at once as "AdFail" when none is ready).
    virtual void ShowAd(std::string_view placement);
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
