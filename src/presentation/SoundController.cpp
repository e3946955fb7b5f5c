#include "presentation/SoundController.h"

#include "foundation/Log.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

void SoundController::OnOffBGSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

void SoundController::OnOffSFXSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

}  // namespace Tavrix::Game
