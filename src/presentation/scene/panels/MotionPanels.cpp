/*
 * Builds four question panels whose figures are animated, and puts each on the shelf under its
 * question pattern. Each builder creates its panel, adds the scenery and the answers as children,
 * and stores pointers to them in the panel's fields, which is how the panel reaches them later.
 * Three of the builders share AddFigureAnswer, while the catch panel makes its whole tape the
 * answer and puts the monkey on it. The pictures must be registered before the builders run, since
 * they look sprites up by name.
 */
#include "presentation/scene/panels/MotionPanels.h"

#include <functional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprites.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/SpriteArtMotion.h"
#include "questions/panels/UI_BounceMonkey.h"
#include "questions/panels/UI_CatchMonkey.h"
#include "questions/panels/UI_SlowFast.h"
#include "questions/panels/UI_XYZseconds.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::World;
namespace Art = Utility::SpriteArt;

namespace {

// The catch zone takes a third of this width: 1935 / 3 = 645.
constexpr Vector2 kTapeSize{1935, 240};
constexpr int kRunners = 4;
constexpr int kSantas = 3;

// An answer whose picture is its first child "Figure", animated by the states `addStates` gives it; the
// object itself is an invisible tap area of `size`, anchored at the left middle of `parent` at `position`.
AnswerButtonHolder* AddFigureAnswer(World& world, GameObject* parent, std::string name, Vector2 size,
                                    Vector2 position, const std::function<void(Engine::Animator&)>& addStates) {
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().Place({0, 0.5f}, size, position);
    auto* area = object->AddComponent<Engine::Image>();
    area->color = Color::clear();
    auto* button = object->AddComponent<Engine::Button>();
    // Created before the label because it must be child 0: the race builder mirrors GetChild(0),
    // which leaves the label readable, and the Santa builder takes its animator from there.
    auto* figure = AddPicture(world, object, "Figure", size, {});
    button->targetGraphic = figure;  // a press tints the picture, not the invisible tap area
    addStates(*figure->gameObject().AddComponent<Engine::Animator>());
    auto* label = AddLabel(world, object, "Label", 44);
    // The label is 160 wider than the tap area, so a 190 wide runner gets 350 for its name,
    // centred on the bottom edge and shifted 50 down.
    label->rectTransform().Place({0.5f, 0}, {size.x + 160, 90}, {0, -50});
    return object->AddComponent<AnswerButtonHolder>();
}

UI_CatchMonkey* BuildCatchMonkey(const PanelShelf& shelf) {
    World& world = shelf.world;
    auto& sprites = world.System<Engine::Sprites>();
    auto* panel = AddPanel<UI_CatchMonkey>(world, shelf.container, "UI_CatchMonkey");
    auto* tape = AddAnswer(world, &panel->gameObject(), "Tape", kTapeSize, {0, -250}, {.fontSize = 48});
    panel->mAnswerButton = tape;
    // Zone, monkey and pencil are children of the tape, and their final places are all measured
    // from its left middle, so their x values can be compared directly.
    GameObject* onTape = &tape->gameObject();

    auto* zone = AddPicture(world, onTape, "Zone", {kTapeSize.x / 3, kTapeSize.y + 60}, {});
    // The sprite has to fill the whole zone, whatever its own proportions are.
    zone->preserveAspect = false;
    zone->sprite = sprites.Find(Art::kCatchZoneSprite);
    // Replaces the placement AddPicture gave. With the pivot on the left edge too, the zone covers
    // x from 0 to 645 of the tape, and its height of 300 reaches 30 beyond the tape above and
    // below.
    zone->rectTransform().Place({0, 0.5f}, {kTapeSize.x / 3, kTapeSize.y + 60}, {}, {0, 0.5f});
    panel->detector = &zone->gameObject();

    // Two levels: the panel is given the outer object as QuestionImage, while the picture and its
    // animator sit on the child Figure.
    auto* monkey = Child(world, onTape, "Monkey", {330, 330}, {});
    monkey->rectTransform().Place({0, 0.5f}, {330, 330}, {UI_CatchMonkey::kRunStart, 300});
    auto* figure = AddPicture(world, monkey, "Figure", {330, 330}, {});
    figure->sprite = shelf.pictures.GetSpriteFromID(SpriteID::Monkey_New_Side);
    Art::AddRunningStates(*figure->gameObject().AddComponent<Engine::Animator>());
    panel->QuestionImage = monkey;

    auto* pencil = AddPicture(world, onTape, "Pencil", {220, 220}, {});
    pencil->sprite = shelf.pictures.GetSpriteFromID(SpriteID::Pencil);
    // x is 1935 - 40 = 1895, near the tape's right end, and y is 660 above its middle.
    pencil->rectTransform().Place({0, 0.5f}, {220, 220}, {kTapeSize.x - 40, 660});
    panel->_pencil = &pencil->gameObject();
    return panel;
}

UI_BounceMonkey* BuildBounceMonkey(const PanelShelf& shelf) {
    World& world = shelf.world;
    auto* panel = AddPanel<UI_BounceMonkey>(world, shelf.container, "UI_BounceMonkey");
    // The panel lights up while the monkey flies.
    auto* light = panel->gameObject().AddComponent<Engine::Image>();
    light->color = Color::FromBytes(255, 241, 118, 70);
    // The light lies on the panel itself and must not take taps meant for the answers.
    light->raycastTarget = false;
    light->enabled(false);

    auto& sprites = world.System<Engine::Sprites>();
    const float width = Engine::RectTransform::kCanvasWidth;
    // The spots divide the width into kSpots - 1 equal steps, starting shrink / 2 from the left
    // edge. The loop stops one short, so the last place, shrink / 2 from the right edge, gets no
    // picture.
    for (int i = 0; i < UI_BounceMonkey::kSpots - 1; ++i) {
        const float x = (width - panel->shrink) * static_cast<float>(i) / (UI_BounceMonkey::kSpots - 1) +
                        panel->shrink / 2 - width / 2;
        auto* spot = AddPicture(world, &panel->gameObject(), "Spot" + std::to_string(i), {240, 60}, {x, -330});
        spot->preserveAspect = false;
        spot->sprite = sprites.Find(Art::kLandingSpotSprite);
    }
    auto* area = Child(world, &panel->gameObject(), "TapArea", {width, 1000}, {0, 0});
    auto* areaImage = area->AddComponent<Engine::Image>();
    // Invisible, but the button needs a graphic to receive taps over the full width.
    areaImage->color = Color::clear();
    panel->Clicked = area->AddComponent<Engine::Button>();

    // Anchored at the left, so shrink / 2 puts the monkey over Spot0, whose x is the same distance
    // expressed from the centre.
    auto* monkey = AddFigureAnswer(world, &panel->gameObject(), "Monkey", {300, 300}, {panel->shrink / 2, -200},
                                   Art::AddJumpingStates);
    panel->monkey = &monkey->gameObject();
    panel->mAnswerHolder = monkey;
    return panel;
}

UI_SlowFast* BuildSlowFast(const PanelShelf& shelf) {
    World& world = shelf.world;
    auto* panel = AddPanel<UI_SlowFast>(world, shelf.container, "UI_SlowFast");
    for (int i = 0; i < kRunners; ++i) {
        // Rows lie 250 apart, at 330, 80, -170 and -420, and each lane line is 110 below its row.
        // A runner 190 high leaves 60 between neighbours.
        const float y = 330 - 250.0f * static_cast<float>(i);
        auto* lane = Child(world, &panel->gameObject(), "Lane" + std::to_string(i), {2560, 14}, {0, y - 110});
        AddSolid(*lane, kInk.WithAlpha(0.15f), 7);
        // A size that leaves the run's bob room in its lane, so no runner is drawn over the next.
        auto* runner = AddFigureAnswer(world, &panel->gameObject(), "Runner" + std::to_string(i), {190, 190},
                                       {UI_SlowFast::kParkedX, y}, Art::AddRunningStates);
        // The luggage monkey looks left; the race runs right.
        runner->gameObject().GetChild(0)->rectTransform().localScale = {-1, 1, 1};
        // Runners start parked and hidden; their order in mButtonHolder is the lane order from top
        // to bottom.
        runner->gameObject().SetActive(false);
        panel->mButtonHolder.emplace_back(runner);
    }
    return panel;
}

UI_XYZseconds* BuildXYZseconds(const PanelShelf& shelf) {
    World& world = shelf.world;
    auto* panel = AddPanel<UI_XYZseconds>(world, shelf.container, "UI_XYZseconds");
    for (int i = 0; i < kSantas; ++i) {
        AddPlate(world, &panel->gameObject(), "Stand" + std::to_string(i), {440, 70}, {-700.0f + 700 * i, -330}, 35);
        // Stands are measured from the centre and Santas from the left edge. On a panel 2560 wide,
        // 1280 - 700 = 580, so Santa0 is over Stand0, and the step of 700 keeps the other pairs
        // aligned.
        auto* santa = AddFigureAnswer(world, &panel->gameObject(), "Santa" + std::to_string(i), {300, 300},
                                      {580.0f + 700 * i, -120}, Art::AddSantaStates);
        santa->gameObject().SetActive(false);
        panel->mButtonHolder.emplace_back(santa);
        // Filled in step with mButtonHolder, so one index gives a Santa and his animator.
        panel->monkeyAnimator.emplace_back(santa->gameObject().GetChild(0)->GetComponent<Engine::Animator>());
    }
    auto& sprites = world.System<Engine::Sprites>();
    auto* sign = AddPicture(world, &panel->gameObject(), "GoNow", {300, 300}, {0, 330});
    sign->sprite = sprites.Find(Art::kGoNowSprite);
    auto* words = AddLabel(world, &sign->gameObject(), "Text", 64);
    words->rectTransform().Stretch();
    words->color = Color::white();
    words->text = "go now";
    // Hiding the sign hides its words too, as they are its child.
    sign->gameObject().SetActive(false);
    panel->_goNow = &sign->gameObject();
    return panel;
}

}  // namespace

void BuildMotionPanels(const PanelShelf& shelf) {
    // Has to come first: the catch, bounce and Santa builders call Find while they build.
    Art::RegisterMotionPictures(shelf.world);
    shelf.Add(QPattern::CatchMonkey, BuildCatchMonkey(shelf));
    shelf.Add(QPattern::BouncingMonkey, BuildBounceMonkey(shelf));
    shelf.Add(QPattern::SlowFast, BuildSlowFast(shelf));
    shelf.Add(QPattern::XYZSeconds, BuildXYZseconds(shelf));
}

}  // namespace Tavrix::Game::Scene::Panels
