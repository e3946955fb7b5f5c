#pragma once
// Starts, stops and mutes the game's sounds.

#include <string_view>

#include "foundation/Singleton.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"

namespace Tavrix::Game {

class SoundController : public Tavrix::Core::Singleton<SoundController> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.SoundController";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<SoundController>(Tavrix::Core::PersistentSingleton(true, true));

    // The tick of a question timer (scene-authored; may be unset).
    Engine::Ref<Engine::AudioSource> timer;

    // Starts `source` unless it is unset or still playing (it is never restarted).
    virtual void PlaySound(Engine::AudioSource* source);
    // Mutes (true) or unmutes the background music.
    virtual void OnOffBGSound(bool isMute);
    // Mutes (true) or unmutes every sound effect.
    virtual void OnOffSFXSound(bool isMute);
};

}  // namespace Tavrix::Game
