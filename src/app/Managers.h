#pragma once
// The game's managers: each on its own scene object, filed under Tavrix/… when it registers. Every
// scene of the game starts with them; later copies (a reloaded scene) remove themselves.

#include "platform/World.h"

namespace Zonko {

// Adds every manager of the game to the scene being built.
void AddManagers(Engine::World& world);

// Adds "player" (the save record, key by key) to the scripted driver's dump.
void RegisterPlayerDump(Engine::World& world);

}  // namespace Zonko
