#pragma once
// The demo scene: a title, a bobbing mascot, a tap counter and four rounded buttons that count, play a
// synthesised sound and bounce. It exercises every part of the engine from input to sound until the
// game's own screens take its place.
//
// Objects (hierarchy paths): Demo/Title, Demo/Mascot, Demo/Counter (the count as text), Demo/Record
// (the player's lives and score: bananas give a life, balloons cost one, the monkey scores),
// Demo/Buttons/{Banana,Monkey,Balloon,Reset}, each with a Label text. The dump's "demo" member holds
// {"count"}.

#include <string_view>

#include "platform/World.h"

namespace Zonko {

inline constexpr std::string_view kDemoSceneName = "Demo";

// Registers the scene's sprites and the scene itself with `world`.
void RegisterDemoScene(Engine::World& world);

}  // namespace Zonko
