#pragma once
// The two-player avatars: the game's monkeys, each on a round badge of its own colour, some dressed up.
// Both phones register the same list in the same order, so an avatar index means the same picture on
// either side of a match.

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Sprite.h"

namespace Tavrix::Game::Scene {

// The sprite name of avatar `index` ("avatars.0", …).
std::string MonkeyAvatarName(int index);
// Registers every avatar with the world's sprite registry; returns them in index order.
std::vector<Engine::SpritePtr> RegisterMonkeyAvatars(Engine::World& world);

}  // namespace Tavrix::Game::Scene
