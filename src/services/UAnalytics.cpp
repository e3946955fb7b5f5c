#include "services/UAnalytics.h"

namespace Tavrix::Game::Analytic {

// The event sink (JSON lines in the data folder) comes with the analytics service itself.
void UAnalytics::PushNotificationOnOff(bool) {}
void UAnalytics::UserIntractionOccurs(std::string_view) {}
void UAnalytics::GameStart(Tavrix::Game::GameMode) {}
void UAnalytics::AdAnalytic(AdAnalyticActions, std::string_view, std::string_view) {}
void UAnalytics::ScreenVisit(std::string_view, std::string_view) {}
void UAnalytics::LevelStart(int) {}
void UAnalytics::LevelFail(int) {}
void UAnalytics::LevelComplete(int) {}
void UAnalytics::LifeDeduct(LifeSpentReason) {}
void UAnalytics::LifeReceive(LifeReceiveType, int, int) {}

}  // namespace Tavrix::Game::Analytic
