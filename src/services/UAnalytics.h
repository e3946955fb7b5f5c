#pragma once
// Reports what the player does as analytics events.

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "playerdata/PlayerEnums.h"

namespace Tavrix::Game {
struct AchievementData;
}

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

// Failure counts per question (kept with the analytics records; nothing in the game fills them).
struct FailAttempts {
    int32_t QuestionNo = 0;
    int32_t QuestionAppear = 0;
    int32_t AttemptsFailed = 0;
    float Failrate = 0;
    void setFailRate() { Failrate = static_cast<float>(AttemptsFailed) / static_cast<float>(QuestionAppear) * 100.0f; }
};
struct FailRateInfo {
    std::vector<FailAttempts> FailAttemptsData;
};

// Every event goes to the world's analytics sink (Services::analytics()) with its parameters and the
// UTC time; the service's answer is never waited for.
class UAnalytics : public Tavrix::Core::Singleton<UAnalytics> {
public:
    using Parameters = nlohmann::json;
    static constexpr std::string_view FullName = "Tavrix.Game.Analytic.UAnalytics";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<UAnalytics>(Tavrix::Core::PersistentSingleton(true, true));

    // "push_notification_enable": the local-notification switch was flipped (either way).
    virtual void PushNotificationOnOff(bool on);
    // "first_interaction": the player's first button press ever; `action` is the button's name.
    virtual void UserIntractionOccurs(std::string_view action);
    // "game_start" with the play mode.
    virtual void GameStart(Tavrix::Game::GameMode mode);
    // … for two-player play also "play_with": "AI", "Play With Friends" or "Random".
    virtual void GameStart(Tavrix::Game::GameMode mode, std::string_view kind);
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
    // "social_share": a share of `type` (only text shares exist).
    virtual void RegisterShareClick(int type);
    // "achievement_unlocked" with the achievement's title.
    virtual void RegisterAchievementUnlock(const Tavrix::Game::AchievementData& data);

    // A new, empty parameter set.
    static Parameters GetUserDictionary() { return Parameters::object(); }
    // The time bucket of `seconds`: "1", "2", "5", "10", "20", "20+" (bounds go to the lower bucket);
    // empty for NaN or below the 32-bit range.
    static std::string GetTimeDist(float seconds);

    std::string platform;  // "Android"; not sent

protected:
    void OnSingletonAwake() override;
    void Start() override;

private:
    void Send(std::string_view name, Parameters parameters);
    // The level events' shared parameters.
    void SendLevel(std::string_view name, int level);
    // The life events' shared parameters.
    void SendItem(std::string_view name, std::string_view context, int amount, int balance);

    std::string _sceneName;  // the scene active when analytics started: the level events' level name
};

}  // namespace Tavrix::Game::Analytic

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Analytic::AdAnalyticActions> {
    using E = Tavrix::Game::Analytic::AdAnalyticActions;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Offer, "Offer"}, {E::Start, "Start"}, {E::Skip, "Skip"}, {E::Complete, "Complete"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Analytic::LifeSpentReason> {
    using E = Tavrix::Game::Analytic::LifeSpentReason;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::QuestionSkiped, "QuestionSkiped"}, {E::WrongAnswer, "WrongAnswer"}, {E::LoseMultiplayer, "LoseMultiplayer"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Analytic::LifeReceiveType> {
    using E = Tavrix::Game::Analytic::LifeReceiveType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::LevelCompleted, "LevelCompleted"}, {E::LevelRestart, "LevelRestart"}, {E::FromReview, "FromReview"},
        {E::FromAchievements, "FromAchievements"}, {E::WatchVideo, "WatchVideo"},
        {E::BackAfterOneHour, "BackAfterOneHour"}, {E::FBLike, "FBLike"},
    });
};
