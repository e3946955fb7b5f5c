/*
 * Turns moments of play into named analytics events with parameters. The event methods build their
 * parameters and end in Send, which adds the time and hands the event to the analytics service.
 * Level events share SendLevel and life events share SendItem, so their fields stay alike. Level
 * and life counts come from the player record, while the scene name is copied once on awake and
 * reused.
 */
#include "services/UAnalytics.h"

#include <cmath>
#include <limits>

#include "platform/World.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "progression/AchievementData.h"

namespace Tavrix::Game::Analytic {

using Tavrix::Core::Extension::EnumUtil::ToString;

namespace {

// Without a loaded record the event still goes out with level 0, so a 0 does not prove that the
// player is on level 0.
int CurrentLevel() {
    auto* record = GameDataManager::Existing();
    return record && record->data ? record->currentLevel() : 0;
}

int TotalLives() {
    auto* record = GameDataManager::Existing();
    return record && record->data ? record->totalLives() : 0;
}

}  // namespace

void UAnalytics::OnSingletonAwake() { _sceneName = gameObject().world().sceneName(); }

void UAnalytics::Start() { platform = "Android"; }

// The timestamp is taken from the world's wall clock at the moment of the call, before the service
// receives the event.
void UAnalytics::Send(std::string_view name, Parameters parameters) {
    auto& world = gameObject().world();
    Engine::AnalyticsEvent event{std::string(name), std::move(parameters),
                                 Engine::FormatUtcTimestamp(world.wallClock().UnixMillis())};
    world.System<Engine::Services>().analytics().Send(std::move(event));
}

void UAnalytics::PushNotificationOnOff(bool) { Send("push_notification_enable", GetUserDictionary()); }

void UAnalytics::UserIntractionOccurs(std::string_view action) {
    Send("first_interaction", {{"action_id", action}});
}

void UAnalytics::GameStart(GameMode mode) {
    Parameters custom = GetUserDictionary();
    custom["play_mode"] = ToString(mode);
    Send("game_start", std::move(custom));
}

// Sends the same event name as the overload without `kind`; only the presence of play_with tells
// the two apart.
void UAnalytics::GameStart(GameMode mode, std::string_view kind) {
    Parameters custom = GetUserDictionary();
    custom["play_mode"] = ToString(mode);
    custom["play_with"] = kind;
    Send("game_start", std::move(custom));
}

void UAnalytics::AdAnalytic(AdAnalyticActions action, std::string_view provider, std::string_view placement) {
    static constexpr std::string_view kEvents[] = {"ad_offer", "ad_start", "ad_skip", "ad_complete"};
    // The numeric value picks the name, so kEvents must keep the enum's order: 0 sends ad_offer, 2
    // sends ad_skip.
    const auto index = static_cast<int32_t>(action);
    // A value outside the table sends nothing rather than reading past its end.
    if (index < 0 || index > 3) return;
    Send(kEvents[index], {{"rewarded", true}, {"network", provider}, {"placement_id", placement}});
}

void UAnalytics::ScreenVisit(std::string_view next, std::string_view) { Send("screen_visit", {{"screen_name", next}}); }

void UAnalytics::SendLevel(std::string_view name, int level) {
    Send(name, {{"level_name", _sceneName}, {"level_index", level}});
}

void UAnalytics::LevelStart(int level) { SendLevel("level_start", level); }
void UAnalytics::LevelFail(int level) { SendLevel("level_fail", level); }
void UAnalytics::LevelComplete(int level) { SendLevel("level_complete", level); }

// The amount carries no sign for spending: the event name gives the direction. The level travels
// as text, unlike amount and balance.
void UAnalytics::SendItem(std::string_view name, std::string_view context, int amount, int balance) {
    Send(name, {{"currency_type", "soft"},
                {"transaction_context", context},
                {"amount", amount},
                {"item_id", "Life"},
                {"balance", balance},
                {"level", std::to_string(CurrentLevel())}});
}

// The balance is read from the record during this call, so whether it already includes the
// deduction depends on when the caller takes the life. LifeReceive is given its balance instead.
void UAnalytics::LifeDeduct(LifeSpentReason reason) { SendItem("item_spent", ToString(reason), 1, TotalLives()); }

void UAnalytics::LifeReceive(LifeReceiveType reason, int amount, int balanceAfter) {
    SendItem("item_acquired", ToString(reason), amount, balanceAfter);
}

void UAnalytics::RegisterShareClick(int) {
    Send("social_share", {{"share_type", "text_only"}, {"social_network", "native"}});
}

void UAnalytics::RegisterAchievementUnlock(const AchievementData& data) {
    Send("achievement_unlocked", {{"achievement_id", data.displayName}});
}

// Sorts a duration into a bucket named by its inclusive upper bound: 3.5 gives "5", 20 gives "20"
// and 20.5 gives "20+". The tests must stay in ascending order, as the first match wins.
std::string UAnalytics::GetTimeDist(float seconds) {
    // NaN fails every comparison below and would end up as "20+", so it is caught first and gives
    // an empty text. Ordinary negatives pass this line: -3 gives "1".
    if (std::isnan(seconds) || seconds < static_cast<float>(std::numeric_limits<int32_t>::min())) return {};
    if (seconds <= 1) return "1";
    if (seconds <= 2) return "2";
    if (seconds <= 5) return "5";
    if (seconds <= 10) return "10";
    if (seconds <= 20) return "20";
    return "20+";
}

}  // namespace Tavrix::Game::Analytic
