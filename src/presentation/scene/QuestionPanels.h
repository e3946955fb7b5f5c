#pragma once
// Builds the gameplay screen's question panels: the container, and in it the panels of every family
// (one file per family under panels/, each naming its objects), with the registry entries that map
// patterns to them; and the question timer widget. Every answer object carries Image, Button and
// AnswerButtonHolder, with its label as the first Text inside. Panels start hidden; UIManager::SetUI
// shows one.

#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "presentation/UIManager.h"
#include "questions/QuestionPanel.h"
#include "questions/UI_Timer.h"

namespace Tavrix::Game::Utility {
class GetCorrectSpriteByID;
}

namespace Tavrix::Game::Scene {

struct QuestionPanelsBuilt {
    Engine::Ref<QuestionPanel> container;
    std::vector<UIPanelHolder> registry;  // every pattern a family serves
};

// Canvas units the gameplay screen keeps above the panels for the question header.
inline constexpr float kQuestionHeaderHeight = 340;

// Builds the container under `parent` (stretched over it below the header) with the panels in it.
// `pictures` supplies the panels' fixed pictures (the turning monkey); its pictures must be loaded.
QuestionPanelsBuilt BuildQuestionPanels(Engine::World& world, Engine::GameObject* parent,
                                        const Utility::GetCorrectSpriteByID& pictures);

// Gives `ui` the container and the registry entries (appended after any it has).
void RegisterQuestionPanels(UIManager& ui, const QuestionPanelsBuilt& built);

// A round countdown: a ring that empties with the seconds around the number, `diameter` canvas units
// across, centred at `position` in `parent` (anchored to its top centre).
UI_Timer* BuildQuestionTimer(Engine::World& world, Engine::GameObject* parent, Engine::Vector2 position,
                             float diameter = 230);

}  // namespace Tavrix::Game::Scene
