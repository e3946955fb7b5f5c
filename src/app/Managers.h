#pragma once
// The game's managers: each on its own scene object, filed under Tavrix/… when it registers. Every
// scene of the game starts with them; later copies (a reloaded scene) remove themselves.

#include "gameflow/GameSettings.h"
#include "platform/World.h"
#include "gameflow/GameManager.h"
#include "questions/CatalogueLoader.h"

namespace Zonko {

// The authored content loaded once at start; every build of the game scene hands it to its managers.
class GameContent final : public Engine::WorldSystem {
public:
    explicit GameContent(Engine::World&) {}
    Tavrix::Game::GameCatalogues catalogues;
    Tavrix::Game::GameSettings settings;  // the tunables of data/settings.json
};

// Adds every manager of the game to the scene being built; the session controller gets the catalogues and
// the settings of the world's GameContent.
void AddManagers(Engine::World& world);

// The session's setter registry (the setter serving each pattern the catalogues use) and its evaluator,
// as a scene authors them; replaces any registry the session had.
void AddSettersAndEvaluator(Engine::World& world, Tavrix::Game::GameManager& session);

// Adds "player" (the save record, key by key) to the scripted driver's dump.
void RegisterPlayerDump(Engine::World& world);

}  // namespace Zonko
