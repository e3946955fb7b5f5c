/*
 * Builds the panels that hide or swap what was shown, and hands each one the tables it shuffles
 * by. The tables are read from the world once, before any panel is made, so content added to the
 * world later does not reach these panels. Each panel gets its answers, the parallel lists that
 * describe them, and finally a layer over everything that can hold back taps. That layer is
 * created last because it has to lie above the answers.
 */
#include "presentation/scene/panels/ShufflePanels.h"

#include <cmath>
#include <numbers>
#include <string>

#include "questions/GetCorrectSpriteByID.h"
#include "questions/ShuffleTables.h"
#include "questions/panels/UI_TestYourSight.h"
#include "questions/panels/UI_TouchOrder.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::World;

namespace {

constexpr int kMostBoxes = 5;
constexpr Vector2 kBoxSize{300, 360};
constexpr float kRowWidth = 2000;
constexpr float kClockDiameter = 1000;
constexpr Vector2 kPictureSize{250, 250};

// A layer that takes every tap while its raycast target is on, and shows nothing.
Engine::Image* AddTapCatcher(World& world, GameObject* panel, std::string name, Color tint) {
    auto* layer = world.CreateGameObject(std::move(name), panel);
    layer->rectTransform().Stretch();
    auto* image = AddSolid(*layer, tint, 0);
    image->raycastTarget = true;
    return image;
}

// Without a ShuffleContent system in the world the panels get default-constructed tables instead
// of failing.
ShuffleTables Tables(World& world) {
    const auto* content = world.FindSystem<ShuffleContent>();
    return content ? content->tables : ShuffleTables{};
}

// Builds the most boxes a question can use and leaves each one inactive. The answer buttons and
// the box, lid and monkey records are pushed in the same loop pass, so one index means the same
// box in both lists.
UI_TestYourSight* BuildTestYourSight(const PanelShelf& shelf, const ShuffleTables& tables) {
    World& world = shelf.world;
    auto* panel = AddPanel<UI_TestYourSight>(world, shelf.container, "UI_TestYourSight");
    AddPlate(world, &panel->gameObject(), "Table", {kRowWidth + 200, 180}, {0, -290}, 90);
    auto* row = Child(world, &panel->gameObject(), "Boxes", {kRowWidth, kBoxSize.y}, {0, -60});
    panel->answers = row;
    for (int i = 0; i < kMostBoxes; ++i) {
        auto* button = AddAnswer(world, row, "Box" + std::to_string(i), kBoxSize, {}, {.fontSize = 48});
        GameObject& box = button->gameObject();
        // Replaces the centred place from AddAnswer: the anchor is now the row's left edge, and
        // BoxX is measured from there.
        box.rectTransform().Place({0, 0.5f}, kBoxSize, {UI_TestYourSight::BoxX(kRowWidth, kMostBoxes, i), 0});
        auto* monkey = AddPicture(world, &box, "Monkey", {210, 210}, {0, 130});
        monkey->sprite = shelf.pictures.GetSpriteFromID(SpriteID::Monkey_New_Tease);
        monkey->gameObject().SetActive(false);
        // The lid is the doll's top half in a picture of the box's own size; its pivot puts the closed
        // lid exactly on the box.
        auto* lid = AddPicture(world, &box, "Top", kBoxSize, {});
        // The picture must fill the box exactly, whatever the sprite's own proportions, or the
        // pivot below would no longer match.
        lid->preserveAspect = false;
        lid->sprite = shelf.pictures.GetSpriteFromID(SpriteID::Babushka_Top);
        // The pivot is raised by as much as the position, so the two cancel out. If the closed
        // height were 90, the pivot would be 0.5 + 90 / 360 = 0.75, a point 90 above the picture's
        // centre; placed 90 above the box's centre, it brings the two centres together.
        lid->rectTransform().pivot = {0.5f, 0.5f + UI_TestYourSight::kClosedLid.y / kBoxSize.y};
        lid->rectTransform().anchoredPosition = UI_TestYourSight::kClosedLid;
        panel->mButtonHolder.emplace_back(button);
        // The order of the members matters: box, lid, monkey.
        panel->mBabushka.push_back({&box, &lid->gameObject(), &monkey->gameObject()});
        box.SetActive(false);
    }
    auto* overlay = AddTapCatcher(world, &panel->gameObject(), "Overlay", Color::white().WithAlpha(0.06f));
    // Starts inactive, so it blocks no taps until it is switched on.
    overlay->gameObject().SetActive(false);
    panel->img = &overlay->gameObject();
    panel->iteration = tables.iteration;
    panel->for3Babushka = tables.for3Babushka;
    panel->for4Babushka = tables.for4Babushka;
    panel->for5Babushka = tables.for5Babushka;
    return panel;
}

// Places around a clock face, the first at twelve o'clock, going clockwise.
Vector2 ClockPlace(int i, int count) {
    // Starts at a quarter turn and subtracts, which runs clockwise with y pointing up. With three
    // places, index 1 is at 90 - 120 = -30 degrees, about (286, -165). `count` must not be zero.
    const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
    const float radius = kClockDiameter * 0.33f;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Works for any panel class that has count(), Answers, mButtonHolder, mImages, mLayer and table.
template <typename Panel>
Panel* BuildTouchOrder(const PanelShelf& shelf, std::string name, const swapCombinations& table) {
    World& world = shelf.world;
    auto* panel = AddPanel<Panel>(world, shelf.container, std::move(name));
    auto* clock = Child(world, &panel->gameObject(), "Clock", {kClockDiameter, kClockDiameter}, {0, 0});
    AddSolid(*Child(world, clock, "Rim", {kClockDiameter + 40, kClockDiameter + 40}, {0, -10}), kShadow,
             (kClockDiameter + 40) / 2);
    AddSolid(*clock, kPlate, kClockDiameter / 2);
    // The ticks use the same circle as the pictures, widened from radius 330 to 429, which is
    // still inside the face's 500.
    for (int hour = 0; hour < 12; ++hour)
        AddSolid(*Child(world, clock, "Tick" + std::to_string(hour), {22, 22}, ClockPlace(hour, 12) * 1.3f), kInk,
                 11);
    AddSolid(*Child(world, clock, "Hub", {60, 60}, {}), kInk, 30);
    auto* pictures = Child(world, clock, "Answers", {kClockDiameter, kClockDiameter}, {});
    panel->Answers = pictures;
    // The class decides how many pictures there are, so the table passed in has to be the one for
    // that number.
    const int count = panel->count();
    for (int i = 0; i < count; ++i) {
        auto* button = AddAnswer(world, pictures, "Picture" + std::to_string(i), kPictureSize, ClockPlace(i, count),
                                 {.fontSize = 44, .labelBelow = true});
        panel->mButtonHolder.emplace_back(button);
        panel->mImages.emplace_back(&button->gameObject());
    }
    // Unlike the overlay of the boxes, this layer starts active and catching: the pictures get no
    // taps until its raycast target is turned off.
    panel->mLayer = AddTapCatcher(world, &panel->gameObject(), "Layer", Color::clear());
    panel->table = table;
    return panel;
}

}  // namespace

void BuildShufflePanels(const PanelShelf& shelf) {
    const ShuffleTables tables = Tables(shelf.world);
    shelf.Add(QPattern::TestYourSight, BuildTestYourSight(shelf, tables));
    shelf.Add(QPattern::TouchAppearOrder3, BuildTouchOrder<UI_TouchOrder3>(shelf, "UI_TouchOrder3", tables.for3items));
    shelf.Add(QPattern::TouchAppearOrder5, BuildTouchOrder<UI_TouchOrder5>(shelf, "UI_TouchOrder5", tables.for5Items));
}

}  // namespace Tavrix::Game::Scene::Panels
