/*
 * Builds the panels on which the player picks among still figures: men, balls or balloons. Each
 * builder makes a fixed pool of answers, hides them and stores them in the panel's holder list, so
 * showing a question needs no new objects. AddMen serves both panels with men; they differ in
 * which object the men hang from and in what is hidden. BuildOptionPanels puts the results on the
 * shelf, one of them under two patterns.
 */
#include "presentation/scene/panels/OptionPanels.h"

#include <string>

#include "questions/panels/UI_SmallestAndBiggest.h"
#include "questions/panels/UI_SpeedTouch.h"
#include "questions/panels/UI_TouchFiveMen.h"
#include "questions/panels/UI_TouchOneMan.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::GameObject;
using Engine::Vector2;
using Engine::World;

namespace {

constexpr int kMen = 5;
constexpr Vector2 kManSize{360, 400};
// The size of the pool, and so the upper limit on the balls one question can show.
constexpr int kMostBalls = 6;
constexpr float kBallRowWidth = 2200;
constexpr float kBallFloor = -240;  // in the row, just above the shelf

// The integer division gives 2, so the five places are -940, -470, 0, 470 and 940. Men 360 wide
// stand 110 apart. An even kMen would put the row off centre.
float ManX(int i) { return 470.0f * static_cast<float>(i - kMen / 2); }

// Five men in a row on `parent`, their names under them, on stands that belong to `panel`.
std::vector<Engine::Ref<AnswerButtonHolder>> AddMen(World& world, GameObject* panel, GameObject* parent) {
    std::vector<Engine::Ref<AnswerButtonHolder>> men;
    for (int i = 0; i < kMen; ++i) {
        // The stands go on the panel even when the men have another parent, so they remain visible
        // while the men are hidden.
        AddPlate(world, panel, "Stand" + std::to_string(i), {400, 60}, {ManX(i), -290}, 30);
        auto* man = AddAnswer(world, parent, "Man" + std::to_string(i), kManSize, {ManX(i), -40},
                              {.fontSize = 50, .labelBelow = true});
        man->gameObject().SetActive(false);
        men.emplace_back(man);
    }
    return men;
}

UI_TouchFiveMen* BuildTouchFiveMen(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_TouchFiveMen>(world, container, "UI_TouchFiveMen");
    auto* men = world.CreateGameObject("Men", &panel->gameObject());
    men->rectTransform().Stretch();
    // The whole group is hidden here, which is why the men themselves are switched on again below:
    // activating Men is then enough to show all five.
    men->SetActive(false);
    panel->AnswerParent = men;
    // The men's own places are the places the panel shuffles, so only the men are children of Men.
    panel->mButtonHolder = AddMen(world, &panel->gameObject(), men);
    for (auto& man : panel->mButtonHolder) man->gameObject().SetActive(true);
    return panel;
}

UI_TouchOneMan* BuildTouchOneMan(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_TouchOneMan>(world, container, "UI_TouchOneMan");
    // Here the men hang directly on the panel and each stays hidden on its own, so one can be
    // shown without the others.
    panel->mButtonHolder = AddMen(world, &panel->gameObject(), &panel->gameObject());
    return panel;
}

UI_SmallestAndBiggest* BuildSmallestAndBiggest(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_SmallestAndBiggest>(world, container, "UI_SmallestAndBiggest");
    AddPlate(world, &panel->gameObject(), "Shelf", {kBallRowWidth + 100, 60}, {0, -330}, 30);
    // The row's middle is at -40, so the ball floor of -240 lies at -280 in the panel, 20 above
    // the shelf's top at -330 + 30 = -300.
    auto* row = Child(world, &panel->gameObject(), "Row", {kBallRowWidth, 600}, {0, -40});
    panel->answers = row;
    for (int i = 0; i < kMostBalls; ++i) {
        auto* ball = AddAnswer(world, row, "Ball" + std::to_string(i), UI_SmallestAndBiggest::kBallSize, {},
                               {.fontSize = 48});
        // Balls of every size stand on the shelf: they grow upwards from their bottom.
        ball->rectTransform().Place({0, 0.5f}, UI_SmallestAndBiggest::kBallSize, {UI_SmallestAndBiggest::kParkedX, kBallFloor},
                                    {0.5f, 0});
        ball->gameObject().SetActive(false);
        panel->mAnswerHolder.emplace_back(ball);
    }
    return panel;
}

UI_SpeedTouch* BuildSpeedTouch(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_SpeedTouch>(world, container, "UI_SpeedTouch");
    // Two columns 600 apart and two rows 500 apart; balloons of 420 by 460 leave gaps of 180 and
    // 40. The loop below needs one entry for each balloon.
    constexpr Vector2 kGrid[] = {{-300, 240}, {300, 240}, {-300, -260}, {300, -260}};
    for (int i = 0; i < 4; ++i) {
        auto* balloon = AddAnswer(world, &panel->gameObject(), "Balloon" + std::to_string(i), {420, 460},
                                  kGrid[i], {.fontSize = 62});
        balloon->gameObject().SetActive(false);
        panel->mButtonHolder.emplace_back(balloon);
    }
    return panel;
}

}  // namespace

void BuildOptionPanels(const PanelShelf& shelf) {
    shelf.Add(QPattern::TouchFiveMen, BuildTouchFiveMen(shelf.world, shelf.container));
    shelf.Add(QPattern::TouchOneManQuickly, BuildTouchOneMan(shelf.world, shelf.container));
    shelf.Add(QPattern::SmallestAndBiggest, BuildSmallestAndBiggest(shelf.world, shelf.container));
    // Built once and added under both patterns, so these share one panel with its balloons and
    // whatever state it holds.
    UI_SpeedTouch* balloons = BuildSpeedTouch(shelf.world, shelf.container);
    shelf.Add(QPattern::SpeedTouch, balloons);
    shelf.Add(QPattern::ConfusionTouch, balloons);
}

}  // namespace Tavrix::Game::Scene::Panels
