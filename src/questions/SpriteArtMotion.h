#pragma once
// The moving panels' own pictures and animations: the catch zone over the tape, the "go now" burst, the
// spot a bouncing monkey lands on, and the animator states of the running, jumping and Santa monkeys.

#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Sprite.h"

namespace Tavrix::Game::Utility::SpriteArt {

// Names of the pictures RegisterMotionPictures adds.
inline constexpr const char* kCatchZoneSprite = "CatchZone";
inline constexpr const char* kGoNowSprite = "GoNowBurst";
inline constexpr const char* kLandingSpotSprite = "LandingSpot";

// Adds the pictures above to the world's sprites (once).
void RegisterMotionPictures(Engine::World& world);

// "Run" (the default: a running cycle) and "Stand".
void AddRunningStates(Engine::Animator& animator);
// "Rest" (the default: breathing on the spot) and "Jump" (a tumble over one second, the flight).
void AddJumpingStates(Engine::Animator& animator);
// "Idle" (the default) and "Monkey Frunt Jump" (a hop facing the player).
void AddSantaStates(Engine::Animator& animator);

}  // namespace Tavrix::Game::Utility::SpriteArt
