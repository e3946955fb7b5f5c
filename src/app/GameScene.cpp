#include "app/GameScene.h"

#include <string>

#include "app/Managers.h"
#include "gameflow/GameManager.h"
#include "presentation/scene/GameScreens.h"
#include "questions/GetCorrectSpriteByID.h"

namespace Zonko {

using Tavrix::Game::GameManager;

namespace {

// A manager that survived an earlier scene, else the one just added (it registers when the scene wakes).
template <typename Manager>
Manager* SceneManager(Engine::World& world) {
    if (auto* manager = Manager::Existing()) return manager;
    return world.FindObjectOfType<Manager>();
}

void BuildGameScene(Engine::World& world) {
    AddManagers(world);
    if (auto* session = SceneManager<GameManager>(world)) AddSettersAndEvaluator(world, *session);
    auto* pictures = SceneManager<Tavrix::Game::Utility::GetCorrectSpriteByID>(world);
    if (!pictures) return;
    // Now rather than when the catalogue wakes, so the screens below can take their pictures.
    if (pictures->SpriteHolders.empty()) pictures->LoadGameSprites();
    Tavrix::Game::Scene::BuildGameScreens(world, *pictures);
}

}  // namespace

void RegisterGameScene(Engine::World& world) { world.RegisterScene(std::string(kGameSceneName), BuildGameScene); }

}  // namespace Zonko
