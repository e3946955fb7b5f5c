#include "services/UAnalytics.h"

namespace Tavrix::Game::Analytic {

// The event sink (JSON lines in the data folder) comes with the analytics service itself.
void UAnalytics::PushNotificationOnOff(bool) {}

}  // namespace Tavrix::Game::Analytic
