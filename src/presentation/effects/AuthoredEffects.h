#pragma once
// The game's particle effects and their manager, as the game scene carries them: one template per kind
// of spawnable effect (bursts of stars, dust, ribbons, glows …), the three background effects, the
// floating-score and moving-text templates and the sparkle sprite animation.
//
// Object paths: Particles (the manager, drawn above every screen), Particles/Background/<kind>,
// Particles/Home/SpriteAnimations. Templates: "Effects/<kind>", "Effects/PopTheScore", "Effects/MoveText".

#include "platform/World.h"

namespace Tavrix::Game {
class MSOnPSManager;
}

namespace Tavrix::Game::Scene {

// Registers the templates and builds the particle manager with every effect authored.
MSOnPSManager* BuildParticleManager(Engine::World& world);

}  // namespace Tavrix::Game::Scene
