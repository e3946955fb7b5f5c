#pragma once
// The game's sounds as audio sources of the scene: one source per sound under "Sounds", each with its
// own clip from the synthesiser (the two music sources loop), bound to SoundController's fields and
// muted at once by the player's two switches.
//
// Object paths: Sounds/<field name>, Sounds/quesitonFailMonkey<i>.

#include "platform/World.h"

namespace Tavrix::Game {
class SoundController;
}

namespace Tavrix::Game::Scene {

// Builds every source and binds it to `sounds`; returns the "Sounds" object.
Engine::GameObject* BuildSoundSources(Engine::World& world, SoundController& sounds);

}  // namespace Tavrix::Game::Scene
