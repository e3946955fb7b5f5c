#pragma once
// Reports what the player does as analytics events.

#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game::Analytic {

class UAnalytics : public Tavrix::Core::Singleton<UAnalytics> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Analytic.UAnalytics";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<UAnalytics>(Tavrix::Core::PersistentSingleton(true, true));

    // "push_notification_enable": the local-notification switch was flipped (either way).
    virtual void PushNotificationOnOff(bool on);
};

}  // namespace Tavrix::Game::Analytic
