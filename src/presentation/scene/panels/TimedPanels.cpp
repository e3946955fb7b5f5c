/*
 * Builds the panels whose answers are revealed over time, in the state they have before anything
 * appears. Answers either sit on plates that remain visible, wait in a hidden group behind a first
 * screen, or float as inactive balloons over a sky. The timing itself belongs to the panel
 * classes; here they receive only places, sizes and the button lists, whose order follows the
 * places. Patterns that play on the same balloons share one panel object.
 */
#include "presentation/scene/panels/TimedPanels.h"

#include <array>
#include <string>

#include "questions/panels/UI_Ballons.h"
#include "questions/panels/UI_BurstBaloon.h"
#include "questions/panels/UI_Giraffe.h"
#include "questions/panels/UI_IfElse.h"
#include "questions/panels/UI_ObjectsInPrevious.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::World;

namespace {

constexpr Color kSky = Color::FromBytes(214, 238, 255);
// Rows of plates sit a little above the middle, clear of the score in the bottom corner.
constexpr float kRowY = 20;

// A plate with one picture answer on it and its label underneath; the plate stays when the answer hides,
// so the player sees where something will appear.
AnswerButtonHolder* AddSlot(World& world, GameObject* parent, int index, Vector2 plateSize, Vector2 position,
                            float answerSide) {
    auto* plate = AddPlate(world, parent, "Slot" + std::to_string(index), plateSize, position, 70);
    const AnswerLook look{.fontSize = 64, .labelBelow = true};
    return AddAnswer(world, plate, "Answer", {answerSide, answerSide}, {0, 40}, look);
}

std::vector<Ref<AnswerButtonHolder>> AddSlotRow(World& world, GameObject* parent, int count, Vector2 plateSize,
                                                float spacing, float answerSide) {
    std::vector<Ref<AnswerButtonHolder>> buttons;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x 0 for any count. Three slots 780 apart give -780, 0 and 780; two
        // slots 1040 apart give -520 and 520. The division is done in floats, since with integers
        // an even count would lose its half step.
        const float x = spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        buttons.emplace_back(AddSlot(world, parent, i, plateSize, {x, kRowY}, answerSide));
    }
    return buttons;
}

UI_IfElse* BuildIfElse(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_IfElse>(world, container, "UI_IfElse");
    panel->mButtonHolder = AddSlotRow(world, &panel->gameObject(), 3, {680, 740}, 780, 460);
    return panel;
}

UI_Giraffe* BuildGiraffe(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_Giraffe>(world, container, "UI_Giraffe");
    panel->mButtonHolder = AddSlotRow(world, &panel->gameObject(), 2, {860, 780}, 1040, 520);
    return panel;
}

// Two full-size groups lie on the same spot: the pictures to remember, visible at first, and the
// answers, hidden until their turn. The panel holds both parents, so each screen can be switched
// as a whole. Slot names repeat in the two groups, so a lookup has to go through the parent.
UI_ObjectsInPrevious* BuildObjectsInPrevious(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_ObjectsInPrevious>(world, container, "UI_ObjectsInPrevious");
    auto* pictures = Child(world, &panel->gameObject(), "Pictures", {2560, 1100}, {0, 0});
    for (int i = 0; i < 4; ++i) {
        // Gives x -900, -300, 300 and 900, with 80 between the 520 wide plates.
        const float x = 600.0f * (static_cast<float>(i) - 1.5f);
        auto* plate = AddPlate(world, pictures, "Slot" + std::to_string(i), {520, 620}, {x, -10}, 70);
        // These are plain pictures that take no taps; only the second screen can be answered.
        panel->QuestionImages.emplace_back(AddPicture(world, plate, "Picture", {400, 400}, {0, 0}));
    }
    panel->QimageParent = pictures;
    auto* answers = Child(world, &panel->gameObject(), "Answers", {2560, 1100}, {0, 0});
    panel->mButtonHolder = AddSlotRow(world, answers, 2, {760, 760}, 960, 460);
    // Only the group is switched off. The slots inside keep their own active state and show as
    // soon as the group does.
    answers->SetActive(false);
    panel->AnswerParent = answers;
    return panel;
}

// A sky to float balloons in, under every balloon of the panel.
void AddSky(World& world, GameObject* panel) {
    AddSolid(*Child(world, panel, "Sky", {2440, 1040}, {0, -10}), kSky, 80);
}

// `sides` is read with the index of `places` and is not checked, so it needs at least as many
// entries. Each balloon is 1.2 times as high as it is wide: a side of 420 gives 504.
std::vector<Ref<AnswerButtonHolder>> AddBalloons(World& world, GameObject* panel, std::span<const Vector2> places,
                                                 std::span<const float> sides) {
    std::vector<Ref<AnswerButtonHolder>> balloons;
    for (size_t i = 0; i < places.size(); ++i) {
        const AnswerLook look{.fontSize = 56, .labelBelow = true};
        auto* balloon = AddAnswer(world, panel, "Balloon" + std::to_string(i), {sides[i], sides[i] * 1.2f},
                                  places[i], look);
        // Every balloon starts inactive and remains so until the panel shows it.
        balloon->gameObject().SetActive(false);
        balloons.emplace_back(balloon);
    }
    return balloons;
}

UI_Ballons* BuildBallons(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_Ballons>(world, container, "UI_Ballons");
    AddSky(world, &panel->gameObject());
    // Neighbours are 400 apart while their label boxes are 450 wide, so the heights alternate:
    // they differ by at least 200, more than a label's 112, and the labels do not run into each
    // other.
    constexpr std::array<Vector2, 6> kPlaces{Vector2{-1000, 90}, {-600, -110}, {-200, 110},
                                              {200, -90},         {600, 120},   {1000, -100}};
    constexpr std::array<float, 6> kSides{330, 330, 330, 330, 330, 330};
    panel->mButtonHolder = AddBalloons(world, &panel->gameObject(), kPlaces, kSides);
    return panel;
}

// Five slots of five sizes, so a question can ask for the smallest of a colour.
UI_BurstBaloon* BuildBurstBaloon(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_BurstBaloon>(world, container, "UI_BurstBaloon");
    AddSky(world, &panel->gameObject());
    constexpr std::array<Vector2, 5> kPlaces{Vector2{-960, 40}, {-480, -60}, {0, 60}, {480, -40}, {960, 50}};
    // All five sides differ, so there is no tie for the smallest; index 2, with 190, is the
    // smallest. Reordering the list changes which slot has which size.
    constexpr std::array<float, 5> kSides{420, 300, 190, 360, 250};
    panel->mButtonHolders = AddBalloons(world, &panel->gameObject(), kPlaces, kSides);
    return panel;
}

}  // namespace

void BuildTimedPanels(const PanelShelf& shelf) {
    shelf.Add(QPattern::IfElse, BuildIfElse(shelf.world, shelf.container));
    shelf.Add(QPattern::Giraffe, BuildGiraffe(shelf.world, shelf.container));
    shelf.Add(QPattern::ObjectInPrevious, BuildObjectsInPrevious(shelf.world, shelf.container));
    UI_Ballons* balloons = BuildBallons(shelf.world, shelf.container);
    // Three patterns point to this one panel, so a change to its places or sizes shows in all of
    // them.
    for (QPattern pattern : {QPattern::NextFiveBalloons, QPattern::NextThreeBalloons, QPattern::TouchExceptYellowBall})
        shelf.Add(pattern, balloons);
    UI_BurstBaloon* burst = BuildBurstBaloon(shelf.world, shelf.container);
    shelf.Add(QPattern::ThirdBalloon, burst);
    shelf.Add(QPattern::SmallestBlueBall, burst);
}

}  // namespace Tavrix::Game::Scene::Panels
