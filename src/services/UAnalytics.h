#pragma once
// Reports what the player does as analytics events.

#include <cstdint>
#include <string_view>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "playerdata/PlayerEnums.h"

namespace Tavrix::Game::Analytic {

// Why a life was taken.
enum class LifeSpentReason : int32_t { QuestionSkiped = 0, WrongAnswer = 1, LoseMultiplayer = 2 };

// Why lives were granted (0 is not used).
enum class LifeReceiveType : int32_t {
    LevelCompleted = 1,
    LevelRestart = 2,
    FromReview = 3,
    FromAchievements = 4,
    WatchVideo = 5,
    BackAfterOneHour = 6,
    FBLike = 7,
};

// What happened to a rewarded video.
enum class AdAnalyticActions : int32_t { Offer = 0, Start = 1, Skip = 2, Complete = 3 };

class UAnalytics : public Tavrix::Core::Singleton<UAnalytics> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Analytic.UAnalytics";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<UAnalytics>(Tavrix::Core::PersistentSingleton(true, true));

    // "push_notification_enable": the local-notification switch was flipped (either way).
    virtual void PushNotificationOnOff(bool on);
    // "first_interaction": the player's first button press ever; `action` is the button's name.
    virtual void UserIntractionOccurs(std::string_view action);
    // "game_start" with the play mode.
    virtual void GameStart(Tavrix::Game::GameMode mode);
    // "ad_offer" … "ad_complete" for a rewarded video of `placement` (a reward type's name).
    virtual void AdAnalytic(AdAnalyticActions action, std::string_view provider, std::string_view placement);
    // "screen_visit": `next` is the screen's name; `previous` is not sent.
    virtual void ScreenVisit(std::string_view next, std::string_view previous);
    // "level_start", "level_fail", "level_complete" with the player's current level.
    virtual void LevelStart(int level);
    virtual void LevelFail(int level);
    virtual void LevelComplete(int level);
    // "item_spent": one life taken for `reason`.
    virtual void LifeDeduct(LifeSpentReason reason);
    // "item_acquired": `amount` lives granted for `reason`, `balanceAfter` lives afterwards.
    virtual void LifeReceive(LifeReceiveType reason, int amount, int balanceAfter);
};

}  // namespace Tavrix::Game::Analytic

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Analytic::AdAnalyticActions> {
    using E = Tavrix::Game::Analytic::AdAnalyticActions;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Offer, "Offer"}, {E::Start, "Start"}, {E::Skip, "Skip"}, {E::Complete, "Complete"},
    });
};
