#pragma once
// The screens between questions and levels: the level-cleared screen (its reward behind rotating rays
// and a pulsing circle, the claim once or twice over, then the way on through the monkey-and-doors
// animation), the passed certificate with its fireworks, and the question intro over the gameplay
// screen.
//
// Object paths:
//   LevelCleared/{Title,Rays,Circle,Heart,Reward,Panel/Card/{Claim/{Claim,Claim2x},Main/{Continue,Home}},
//                 MonkeyDoors/{Bar/{Cleared,Reached,Next},Door,Monkey}}                 (under `base`)
//   PassedCertificate/{Panel/Card/{Trophy,Title,Line,Buttons/Home},FireworkTint,Launcher}  (under `base`)
//   Intro/Card/{Monkey,Text,Timer,Ok}                                                    (under `gameplay`)

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace Tavrix::Game {
class UIManager;
}

namespace Tavrix::Game::Scene {

struct LevelScreensBuilt {
    Engine::Ref<Engine::GameObject> levelCleared;
    Engine::Ref<Engine::GameObject> passedCertificate;
    Engine::Ref<Engine::GameObject> intro;
};

// The name of the fireworks template the passed certificate launches.
inline constexpr const char* kFireworksTemplate = "GameEnd Fireworks";

// Builds the level-cleared screen and the passed certificate (hidden) under `base`, the intro under
// `gameplay`, and binds `ui`'s level-clear and intro fields (when there is a UIManager).
LevelScreensBuilt BuildLevelScreens(Engine::World& world, Engine::GameObject* base, Engine::GameObject* gameplay,
                                    UIManager* ui);

}  // namespace Tavrix::Game::Scene
