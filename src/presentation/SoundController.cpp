#include "presentation/SoundController.h"

#include "foundation/Log.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

void SoundController::PlaySound(Engine::AudioSource* source) {
    if (!source || source->isPlaying()) return;
    Log::l("playing {0}", source->gameObject().name());
    source->Play();
}

void SoundController::OnOffBGSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

void SoundController::OnOffSFXSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

}  // namespace Tavrix::Game
