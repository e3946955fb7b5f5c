#pragma once
// Starts, stops and mutes the game's sounds.

#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game {

class SoundController : public Tavrix::Core::Singleton<SoundController> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.SoundController";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<SoundController>(Tavrix::Core::PersistentSingleton(true, true));

    // Mutes (true) or unmutes the background music.
    virtual void OnOffBGSound(bool isMute);
    // Mutes (true) or unmutes every sound effect.
    virtual void OnOffSFXSound(bool isMute);
};

}  // namespace Tavrix::Game
