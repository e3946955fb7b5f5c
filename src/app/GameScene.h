#pragma once
// The game scene: every manager of the game, the setters and the evaluator the questions need, and the
// screens from the splash to the fail screens (see presentation/scene/GameScreens.h for the objects).
// The window starts here; play begins on the main menu once the splash has handed over.

#include <string_view>

#include "platform/World.h"

namespace Zonko {

inline constexpr std::string_view kGameSceneName = "Game";

// Registers the game scene with `world`.
void RegisterGameScene(Engine::World& world);

}  // namespace Zonko
