#include "app/GameScene.h"

#include <string>

#include "app/Managers.h"
#include "gameflow/GameManager.h"
#include "presentation/scene/GameScreens.h"
#include "questions/GetCorrectSpriteByID.h"

namespace Zonko {

using Tavrix::Game::GameManager;

namespace {

void BuildGameScene(Engine::World& world) {
    AddManagers(world);
    if (auto* session = GameManager::RegisteredOrInScene(world)) AddSettersAndEvaluator(world, *session);
    auto* pictures = Tavrix::Game::Utility::GetCorrectSpriteByID::RegisteredOrInScene(world);
    if (!pictures) return;
    // Now rather than when the catalogue wakes, so the screens below can take their pictures.
    if (pictures->SpriteHolders.empty()) pictures->LoadGameSprites();
    Tavrix::Game::Scene::BuildGameScreens(world, *pictures);
}

}  // namespace

void RegisterGameScene(Engine::World& world) { world.RegisterScene(std::string(kGameSceneName), BuildGameScene); }

}  // namespace Zonko
