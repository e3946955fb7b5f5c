#include "presentation/SoundController.h"

#include "foundation/Log.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

void SoundController::PlaySound(Engine::AudioSource* source) {
    if (!source || source->isPlaying()) return;
    Log::l("playing {0}", source->gameObject().name());
    source->Play();
}

namespace {

bool Playing(const Engine::Ref<Engine::AudioSource>& source) { return source && source->isPlaying(); }

void SetVolume(const Engine::Ref<Engine::AudioSource>& source, float f) {
    if (source) source->volume(f);
}

}  // namespace

bool SoundController::IsAnyCorrectSoundsPlaying() const {
    return Playing(balloon1) || Playing(balloon2) || Playing(balloon3) || Playing(monkeyTouch) || Playing(umbrella) ||
           Playing(knock);
}

void SoundController::ChangeBalloonVolume(float f) {
    for (auto* source : {&balloon1, &balloon2, &balloon3}) SetVolume(*source, f);
}

void SoundController::ChangeCorrectAnswerVolume(float f) {
    for (auto* source : {&correctAnswer1, &correctAnswer2, &correctAnswer3}) SetVolume(*source, f);
}

void SoundController::OnOffBGSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

void SoundController::OnOffSFXSound(bool isMute) { Log::l("Update Music Mute to {0}", isMute); }

}  // namespace Tavrix::Game
