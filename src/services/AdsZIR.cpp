#include "services/AdsZIR.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"

namespace Tavrix::Game::Utility::Ad {

bool AdsZIR::IsAdAvailable(std::string_view) { return false; }

void AdsZIR::ShowAd(std::string_view placement) {
    Tavrix::Core::Utility::Log::w("AdsZIR::ShowAd => ad not available for location \"" + std::string(placement) + "\"");
    Tavrix::Core::NotificationSystem::NotificationCenter::Me()->PostNotification(this, "AdFail", std::string("AdMob"));
}

}  // namespace Tavrix::Game::Utility::Ad
