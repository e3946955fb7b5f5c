#include "app/GameScene.h"

#include <string>

#include "app/Managers.h"
#include "gameflow/GameManager.h"
#include "presentation/scene/GameScreens.h"
#include "questions/Evaluator.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/Setters.h"

namespace Zonko {

using Tavrix::Game::GameManager;

namespace {

// The patterns the starter catalogues use, with whether their setter lays out a picture.
struct SetterFor {
    QPattern pattern;
    bool withPicture;
};
constexpr SetterFor kSetters[] = {
    {QPattern::Homophone, false},          {QPattern::QuestionAnd4Answers, false},
    {QPattern::TrueFalse, false},          {QPattern::MemorizeOrder, false},
    {QPattern::MemorizeOrderHard, false},  {QPattern::PictureAnd4Answers, true},
    {QPattern::TextAnd4Answers, true},
};

// The session's setter registry and its evaluator, as the scene authors them.
void AddSettersAndEvaluator(Engine::World& world, GameManager& session) {
    session._evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
    auto* plain = world.CreateGameObject("Setter_QuestionAndFourAnswers");
    plain->AddComponent<Setter_QuestionAndFourAnswers>();
    auto* pictured = world.CreateGameObject("Setter_PictureAndFourAnswers");
    pictured->AddComponent<Setter_PictureAndFourAnswers>();
    session.SettersAndEvaluators.clear();
    for (const SetterFor& entry : kSetters)
        session.SettersAndEvaluators.push_back(SetterHolder::For(entry.pattern, entry.withPicture ? pictured : plain));
}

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
