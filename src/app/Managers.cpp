#include "app/Managers.h"

#include <nlohmann/json.hpp>

#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/headless/DumpProviders.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "questions/GetCorrectSpriteByID.h"
#include "progression/LeaderboardManager.h"
#include "services/UAnalytics.h"

namespace Zonko {

using namespace Tavrix::Game;

namespace {
template <typename Manager>
Manager* Add(Engine::World& world) {
    return world.CreateGameObject(std::string(Manager::FullName))->AddComponent<Manager>();
}
}  // namespace

void AddManagers(Engine::World& world) {
    // The listeners first, so the player data manager finds them when it loads and refreshes.
    Add<UIManager>(world);
    Add<ScreenManager>(world);
    Add<SoundController>(world);
    Add<AchievementManager>(world);
    Add<LeaderboardManager>(world);
    Add<Analytic::UAnalytics>(world);
    Add<Utility::GetCorrectSpriteByID>(world);
    auto* session = Add<GameManager>(world);
    if (const auto* content = world.FindSystem<GameContent>()) {
        session->Questions = content->catalogues.Questions;
        session->TestQuestions = content->catalogues.TestQuestions;
        session->MultiplayerQuestions = content->catalogues.MultiplayerQuestions;
        session->ApplySettings(content->settings);
    }
    Add<GameDataManager>(world);
    auto* buttons = Add<ButtonScript>(world);
    if (const auto* content = world.FindSystem<GameContent>()) {
        buttons->storePageUrl = content->settings.storePageUrl;
        buttons->socialPageUrl = content->settings.socialPageUrl;
    }
}

void RegisterPlayerDump(Engine::World& world) {
    world.System<Engine::DumpProviders>().Register("player", [] {
        auto* manager = GameDataManager::Existing();
        return manager && manager->data ? nlohmann::json::parse(SerializeGameData(*manager->data))
                                        : nlohmann::json(nullptr);
    });
}

}  // namespace Zonko
