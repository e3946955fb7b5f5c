#pragma once
// The building blocks every question panel is made of: plates, labels, answer buttons with their
// position badges, pictures, and the panel object itself; and the shelf a panel family puts its panels
// on. One family of panels is one file beside this one (QuizPanels, and the families that follow);
// QuestionPanels.cpp only makes the container and asks each family for its panels.

#include <array>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/QuestionEnums.h"
#include "questions/UI_Base.h"

namespace Tavrix::Game::Utility {
class GetCorrectSpriteByID;
}

namespace Tavrix::Game::Scene::Panels {

inline constexpr Engine::Color kInk = Engine::Color::FromBytes(58, 44, 84);
inline constexpr Engine::Color kPlate = Engine::Color::FromBytes(255, 253, 247);
inline constexpr Engine::Color kShadow = Engine::Color::FromBytes(40, 30, 70, 46);

// Where a family builds its panels and registers the patterns each one serves.
struct PanelShelf {
    Engine::World& world;
    Engine::GameObject* container;                 // the panels' parent, below the question header
    const Utility::GetCorrectSpriteByID& pictures;  // loaded; the panels' fixed pictures come from it
    std::vector<UIPanelHolder>& registry;

    // `panel` serves `pattern` from now on.
    void Add(QPattern pattern, UI_Base* panel) const;
};

// How an answer button shows its label and position badge.
struct AnswerLook {
    float fontSize = 64;
    float badgeDiameter = 0;  // 0: no badge
    int badge = 0;            // which letter and colour (0 … 3)
    bool labelBelow = false;  // under a picture instead of on the card
};

// An empty object of `size` at `position` from the centre of `parent`.
Engine::GameObject* Child(Engine::World& world, Engine::GameObject* parent, std::string name, Engine::Vector2 size,
                          Engine::Vector2 position);
// A solid colour with rounded corners on `object`, taking no taps.
Engine::Image* AddSolid(Engine::GameObject& object, Engine::Color color, float cornerRadius);
// A rounded plate with a soft shadow under it; purely decoration (taps pass through). Returns the plate.
Engine::GameObject* AddPlate(Engine::World& world, Engine::GameObject* parent, std::string name,
                             Engine::Vector2 size, Engine::Vector2 position, float cornerRadius);
// A bold, centred label in the panels' ink; its rectangle is the caller's to place.
Engine::Text* AddLabel(Engine::World& world, Engine::GameObject* parent, std::string name, float fontSize);
// An answer button: its picture fills it (kept in proportion), its label lies on it or under it.
AnswerButtonHolder* AddAnswer(Engine::World& world, Engine::GameObject* parent, std::string name,
                              Engine::Vector2 size, Engine::Vector2 position, const AnswerLook& look);
// Four answer cards `Answer0` … `Answer3` of `size` at `positions`, badged A to D.
std::vector<Engine::Ref<AnswerButtonHolder>> AddFourAnswers(Engine::World& world, Engine::GameObject* panel,
                                                            Engine::Vector2 size,
                                                            const std::array<Engine::Vector2, 4>& positions,
                                                            float fontSize);
// A picture of `size` at `position`, aspect kept, taking no taps; its sprite is the caller's.
Engine::Image* AddPicture(Engine::World& world, Engine::GameObject* parent, std::string name, Engine::Vector2 size,
                          Engine::Vector2 position);

// A panel object stretched over the container, hidden until the registry shows it.
template <typename Panel>
Panel* AddPanel(Engine::World& world, Engine::GameObject* container, std::string name) {
    auto* object = world.CreateGameObject(std::move(name), container);
    object->rectTransform().Stretch();
    object->SetActive(false);
    return object->AddComponent<Panel>();
}

}  // namespace Tavrix::Game::Scene::Panels
