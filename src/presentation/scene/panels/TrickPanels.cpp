/*
 * Builds the panels that mislead the player: a wrong counter, a fright, scenes judged by what is
 * tapped, umbrellas, and a beach with something out of place. The pictures drawn for this family
 * are registered first, because the builders look them up by name. Scenes judged by taps consist
 * of tappable pictures and invisible spots over a background that takes taps as well, while the
 * other panels use answer buttons or plain pictures. Layers are created from back to front.
 * UI_Umbrellas serves four patterns through four separate objects, which differ in the fields that
 * are filled.
 */
#include "presentation/scene/panels/TrickPanels.h"

#include <array>
#include <string>
#include <utility>

#include "platform/ui/Sprites.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/SpriteArt.h"
#include "questions/panels/UI_PlayButton.h"
#include "questions/panels/UI_ScareTactic.h"
#include "questions/panels/UI_TouchBallWrongCount.h"
#include "questions/panels/UI_Umbrellas.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;
using Engine::World;
namespace Art = Utility::SpriteArt;

namespace {

constexpr Color kBeachSky = Color::FromBytes(190, 232, 255);
constexpr Color kSand = Color::FromBytes(255, 226, 160);
constexpr Color kNight = Color::FromBytes(20, 12, 34, 235);

// ---- the family's own pictures ------------------------------------------------------------------------

Art::Place Put(int glyph, float x, float y, float size) { return {.glyph = glyph, .to = {x, y, size, size}}; }

struct Picture {
    const char* name;
    Art::Composition composition;
};

void RegisterTrickPictures(World& world) {
    auto& sprites = world.System<Engine::Sprites>();
    // One name stands for the whole set, since all of them are registered together below. The
    // check keeps a second build in the same world from registering them again.
    if (sprites.Contains("Trick_HifiMonkey")) return;
    Picture pictures[] = {
        {"Trick_Back", {.glyphs = {"⏮️"}}},
        {"Trick_Pause", {.glyphs = {"⏸️"}}},
        {"Trick_Next", {.glyphs = {"⏭️"}}},
        {"Trick_HifiMonkey",
         {.glyphs = {"🐒", "✋", "🤚"}, .places = {Put(0, 0.12f, 0.2f, 0.76f), Put(1, 0.62f, 0.0f, 0.36f), Put(2, 0.0f, 0.6f, 0.3f)}}},
        {"Trick_Lady", {.glyphs = {"👩"}}},
        {"Trick_Hand", {.glyphs = {"🖐️"}}},
        {"Trick_LockWithKey", {.glyphs = {"🔒", "🔑"}, .places = {Put(0, 0.05f, 0.12f, 0.76f), Put(1, 0.52f, 0.5f, 0.46f)}}},
        {"Trick_HouseSomeone", {.glyphs = {"🏠", "🧑"}, .places = {Put(0, 0.0f, 0.08f, 0.86f), Put(1, 0.6f, 0.52f, 0.4f)}}},
        {"Trick_House", {.glyphs = {"🏠"}, .places = {Put(0, 0.0f, 0.08f, 0.86f)}}},
        {"Trick_DoorLocked", {.glyphs = {"🚪", "🔒"}, .places = {Put(0, 0.0f, 0.0f, 1.0f), Put(1, 0.52f, 0.42f, 0.34f)}}},
        {"Trick_Sun", {.glyphs = {"☀️"}}},
        {"Trick_Palm", {.glyphs = {"🌴"}}},
        {"Trick_Parasol", {.glyphs = {"⛱️"}}},
        {"Trick_Snowman", {.glyphs = {"⛄"}}},
    };
    // The array is not const because each composition is moved out of it; its entries are spent
    // after this loop.
    for (Picture& picture : pictures) sprites.Register(Art::Compose(picture.name, std::move(picture.composition)));
}

// A picture that takes taps (the play-button scenes are judged by what is tapped).
Image* AddTappable(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position,
                   Engine::SpritePtr sprite) {
    auto* picture = AddPicture(world, parent, std::move(name), size, position);
    picture->sprite = std::move(sprite);
    // AddPicture turned taps off, so this has to follow it.
    picture->raycastTarget = true;
    return picture;
}

// An invisible patch that takes taps over part of a picture (a hand, a thumb).
void AddSpot(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position) {
    auto* spot = Child(world, parent, std::move(name), size, position)->AddComponent<Image>();
    // Alpha 0 hides the patch, while its raycast target still receives the tap. A spot lies over
    // its parent picture and so gets the tap before the picture does.
    spot->color = Color::white().WithAlpha(0);
    spot->raycastTarget = true;
}

// ---- the panels ------------------------------------------------------------------------------------

UI_TouchBallWrongCount* BuildWrongCount(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_TouchBallWrongCount>(world, container, "UI_TouchBallWrongCount");
    auto* counter = AddPlate(world, &panel->gameObject(), "Counter", {460, 220}, {0, 360}, 60);
    auto* count = AddLabel(world, counter, "Count", 140);
    count->rectTransform().Stretch();
    panel->countNo = count;
    auto* balls = Child(world, &panel->gameObject(), "Balls", {2560, 1100}, {0, 0});
    for (int i = 0; i < 4; ++i) {
        const float x = 600.0f * (static_cast<float>(i) - 1.5f);
        auto* ball = AddAnswer(world, balls, "Ball" + std::to_string(i), {340, 340}, {x, -120}, {});
        panel->mButtonHolder.emplace_back(ball);
        panel->ButtonRects.emplace_back(&ball->gameObject());
    }
    return panel;
}

// Stacks the scene in the order it unfolds: the two pictures, the dark backdrop, the skull, the
// closing card. Each later layer covers the earlier ones, so the order of creation must stay. Both
// plates show the same sprite, so there is no difference to find.
UI_ScareTactic* BuildScare(World& world, GameObject* container, const Utility::GetCorrectSpriteByID& pictures) {
    auto* panel = AddPanel<UI_ScareTactic>(world, container, "UI_ScareTactic");
    auto* spot = Child(world, &panel->gameObject(), "SpotTheDifference", {2560, 1100}, {0, 0});
    for (int i = 0; i < 2; ++i) {
        auto* plate = AddPlate(world, spot, i == 0 ? "Left" : "Right", {960, 940}, {i == 0 ? -540.0f : 540.0f, -10},
                               70);
        AddPicture(world, plate, "Zonko", {760, 760}, {0, 0})->sprite =
            pictures.GetSpriteFromID(SpriteID::Monkey_New_Front);
    }
    panel->spotDiif = spot;
    auto* backdrop = Child(world, &panel->gameObject(), "Backdrop", {2560, 1100}, {0, 0});
    panel->panel = AddSolid(*backdrop, kNight, 60);
    // Turned on in advance, so the backdrop takes taps from the moment its image is enabled.
    panel->panel->raycastTarget = true;
    // The panel holds the backdrop's image, not its object, so it is hidden by disabling the
    // image. The skull and the card are hidden by deactivating their objects.
    panel->panel->enabled(false);
    auto* skull = AddPicture(world, &panel->gameObject(), "Skull", {900, 900}, {0, 0});
    skull->sprite = pictures.GetSpriteFromID(SpriteID::Skull);
    skull->gameObject().SetActive(false);
    panel->Skull = &skull->gameObject();
    auto* gotcha = Child(world, &panel->gameObject(), "Gotcha", {2560, 1100}, {0, 0});
    auto* card = AddPlate(world, gotcha, "Card", {1700, 560}, {0, 0}, 80);
    auto* text = AddLabel(world, card, "Text", 96);
    text->rectTransform().Stretch(60, 40, 60, 40);
    text->text = "Gotcha! Keeping your nerve was the answer.";
    gotcha->SetActive(false);
    panel->ScareTactic = gotcha;
    return panel;
}

// One play-button scene: a panel that hears every tap in it, over a background that takes taps too.
UI_PlayButton* AddPlayButtonPanel(World& world, GameObject* container, QPattern pattern) {
    auto* panel = AddPanel<UI_PlayButton>(world, container,
                                          "UI_PlayButton_" + Tavrix::Core::Extension::EnumUtil::ToString(pattern));
    panel->e_Touch = pattern;
    AddSpot(world, &panel->gameObject(), "Background", {2560, 1100}, {0, 0});
    return panel;
}

// The big word takes taps as well, so tapping it differs from tapping the background. The player's
// plate takes none: a tap between its buttons goes through to the background.
void BuildPlayButtonScene(World& world, UI_PlayButton* scene, const Utility::GetCorrectSpriteByID& pictures) {
    GameObject* panel = &scene->gameObject();
    auto& sprites = world.System<Engine::Sprites>();
    auto* word = AddLabel(world, panel, "BigWord", 260);
    word->rectTransform().Place({0.5f, 0.5f}, {1400, 320}, {0, 260});
    word->text = "PLAY";
    word->color = Color::FromBytes(67, 160, 71);
    word->raycastTarget = true;
    auto* player = AddPlate(world, panel, "Player", {1500, 340}, {0, -250}, 90);
    // The sprites come from two sources, the set registered by this family and the loaded
    // pictures. The second entry, named "Answer", is the play button itself.
    const std::array<std::pair<const char*, Engine::SpritePtr>, 4> buttons{{
        {"Back", sprites.Find("Trick_Back")},
        {"Answer", pictures.GetSpriteFromID(SpriteID::PlayButton)},
        {"Pause", sprites.Find("Trick_Pause")},
        {"Next", sprites.Find("Trick_Next")},
    }};
    // The buttons start at x -510, -170, 170 and 510 on the plate. Each one goes into `shuffled`,
    // so these are starting places rather than fixed ones.
    for (size_t i = 0; i < buttons.size(); ++i)
        scene->shuffled.emplace_back(&AddTappable(world, player, buttons[i].first, {230, 230},
                                                  {340.0f * (static_cast<float>(i) - 1.5f), 0}, buttons[i].second)
                                          ->gameObject());
}

void BuildHifiScene(World& world, GameObject* panel) {
    auto* monkey = AddTappable(world, panel, "Monkey", {880, 880}, {0, -20},
                               world.System<Engine::Sprites>().Find("Trick_HifiMonkey"));
    // Over the raised hand (top right of the picture) and the hand held low (bottom left).
    AddSpot(world, &monkey->gameObject(), "HiFi_hand", {330, 330}, {264, 282});
    AddSpot(world, &monkey->gameObject(), "leftHand", {270, 270}, {-308, -220});
}

void BuildLadyHandsScene(World& world, GameObject* panel) {
    auto& sprites = world.System<Engine::Sprites>();
    AddPicture(world, panel, "Lady", {420, 420}, {0, 250})->sprite = sprites.Find("Trick_Lady");
    // She faces the player, palms out: her right hand is on the player's left, thumbs towards the middle.
    // The hand picture shows a palm with its thumb on the right; mirrored it is the other hand.
    auto* herRight = AddTappable(world, panel, "LeftSide", {560, 560}, {-560, -150}, sprites.Find("Trick_Hand"));
    // The thumb is a child of the hand, so its place is relative to the hand's centre: -560 + 160
    // = -400 in the panel.
    AddSpot(world, &herRight->gameObject(), "RightThumb", {190, 220}, {160, -50});
    auto* herLeft = AddTappable(world, panel, "RightSide", {560, 560}, {560, -150}, sprites.Find("Trick_Hand"));
    // The negative scale mirrors the children too. The thumb spot below keeps the same local x of
    // 160 and still lands at 560 - 160 = 400, on the side towards the middle.
    herLeft->rectTransform().localScale = {-1, 1, 1};
    AddSpot(world, &herLeft->gameObject(), "LeftThumb", {190, 220}, {160, -50});
}

// Three pictures on three plates, one of them the right one ("None": the one without); they trade places
// at every showing.
void BuildOddOneScene(World& world, UI_PlayButton* scene, const char* others, Engine::SpritePtr with,
                      Engine::SpritePtr without) {
    GameObject* panel = &scene->gameObject();
    // All the plates are made before any picture. The pictures trade places, and one created
    // between two plates would slide under the later plate.
    for (int i = 0; i < 3; ++i) {
        const float x = 780.0f * static_cast<float>(i - 1);
        AddPlate(world, panel, std::string("Plate") + std::to_string(i), {680, 760}, {x, -10}, 70);
    }
    for (int i = 0; i < 3; ++i) {
        const float x = 780.0f * static_cast<float>(i - 1);
        // The middle picture is the odd one at first, and it is known by its name "None" rather
        // than by its place. The others keep their index in the name, as in "Lock0" and "Lock2".
        const bool right = i == 1;
        scene->shuffled.emplace_back(&AddTappable(world, panel, right ? "None" : others + std::to_string(i),
                                                  {560, 560}, {x, -10}, right ? without : with)
                                          ->gameObject());
    }
}

void BuildPlayButtonPanels(const PanelShelf& shelf) {
    World& world = shelf.world;
    auto& sprites = world.System<Engine::Sprites>();
    // Creates the panel for a pattern, registers it, and returns it so that the scene can be
    // filled. Each of these patterns gets its own object, unlike the shared balloon panels of the
    // timed family.
    const auto add = [&](QPattern pattern) {
        UI_PlayButton* panel = AddPlayButtonPanel(world, shelf.container, pattern);
        shelf.Add(pattern, panel);
        return panel;
    };
    BuildPlayButtonScene(world, add(QPattern::PlayButton), shelf.pictures);
    BuildHifiScene(world, &add(QPattern::Hifi)->gameObject());
    BuildLadyHandsScene(world, &add(QPattern::LadyHands)->gameObject());
    // The sprite argument before the last goes on two of the pictures, the last one on the single
    // odd picture. Swapping them would leave the name "None" on the wrong kind.
    BuildOddOneScene(world, add(QPattern::KeysLocks), "Lock", sprites.Find("Trick_LockWithKey"),
                     shelf.pictures.GetSpriteFromID(SpriteID::Lock));
    BuildOddOneScene(world, add(QPattern::KnockTheDoor), "House", sprites.Find("Trick_HouseSomeone"),
                     sprites.Find("Trick_House"));
    BuildOddOneScene(world, add(QPattern::OpenCloseDoor), "Door", sprites.Find("Trick_DoorLocked"),
                     shelf.pictures.GetSpriteFromID(SpriteID::Door_Closed));
}

// The places are 630 apart, so a card can be at most that wide; at 580 they leave 50 between them.
constexpr std::array<Vector2, 4> kFourInARow{Vector2{-945, 0}, {-315, 0}, {315, 0}, {945, 0}};

// A row of four answers at height `y`.
std::vector<Engine::Ref<AnswerButtonHolder>> AddAnswerRow(World& world, GameObject* panel, Vector2 size, float y) {
    std::vector<Engine::Ref<AnswerButtonHolder>> buttons;
    for (size_t i = 0; i < kFourInARow.size(); ++i) {
        const AnswerLook look{.fontSize = 56};
        buttons.emplace_back(AddAnswer(world, panel, "Answer" + std::to_string(i), size,
                                       kFourInARow[i] + Vector2{0, y}, look));
    }
    return buttons;
}

// The umbrellas stand in a row; the ball lies under the third (x 145 at its single-player place), so in
// that scene the row is laid round it, high enough for the ball to sit clear of the handle.
UI_Umbrellas* BuildUmbrellas(World& world, GameObject* container, const Utility::GetCorrectSpriteByID& pictures,
                             bool withBall) {
    auto* panel = AddPanel<UI_Umbrellas>(world, container, withBall ? "UI_Umbrellas" : "UI_Umbrellas_Different");
    AddSolid(*Child(world, &panel->gameObject(), "Ground", {2440, 300}, {0, -400}), kSand, 60);
    constexpr float kSpacing = 540;
    // With the ball at x 145 the row starts at 145 - 1080 = -935 and continues at -395, 145 and
    // 685, so the third umbrella is right over the ball. Without it the row is centred: -810,
    // -270, 270 and 810.
    const float first = withBall ? UI_Umbrellas::kBallAlone.x - 2 * kSpacing : -1.5f * kSpacing;
    for (int i = 0; i < 4; ++i) {
        const Vector2 place{first + kSpacing * static_cast<float>(i), withBall ? 290.0f : 120.0f};
        panel->mButtonHolder.emplace_back(
            AddAnswer(world, &panel->gameObject(), "Answer" + std::to_string(i), {420, 420}, place, {}));
    }
    if (withBall) {
        // A plain picture that takes no taps: the answer is given on the umbrellas.
        auto* ball = AddPicture(world, &panel->gameObject(), "Ball", {200, 200}, UI_Umbrellas::kBallAlone);
        ball->sprite = pictures.GetSpriteFromID(SpriteID::Ball_Red);
        panel->ball = &ball->gameObject();
    }
    return panel;
}

// The beach is decoration without taps, and the question is answered on the four cards below it.
// The beach ends at y -50 and the cards begin at -165.
UI_Umbrellas* BuildSpotMistake(World& world, GameObject* container) {
    auto& sprites = world.System<Engine::Sprites>();
    auto* panel = AddPanel<UI_Umbrellas>(world, container, "UI_SpotMistake");
    auto* beach = Child(world, &panel->gameObject(), "Beach", {1600, 560}, {0, 230});
    AddSolid(*beach, kBeachSky, 70);
    // The strip is centred at -190 and 180 high, so its lower edge meets the beach's own at -280.
    AddSolid(*Child(world, beach, "Sand", {1600, 180}, {0, -190}), kSand, 70);
    AddPicture(world, beach, "Sun", {200, 200}, {-600, 150})->sprite = sprites.Find("Trick_Sun");
    AddPicture(world, beach, "Palm", {340, 340}, {560, 40})->sprite = sprites.Find("Trick_Palm");
    AddPicture(world, beach, "Parasol", {280, 280}, {-420, -120})->sprite = sprites.Find("Trick_Parasol");
    // kMistakeAlone is applied relative to the beach, so moving the beach moves the snowman along
    // with it.
    auto* snowman = AddPicture(world, beach, "Snowman", {220, 220}, UI_Umbrellas::kMistakeAlone);
    snowman->sprite = sprites.Find("Trick_Snowman");
    panel->mistake = &snowman->gameObject();
    panel->mButtonHolder = AddAnswerRow(world, &panel->gameObject(), {580, 210}, -270);
    return panel;
}

// Four badged cards in two rows, with neither `ball` nor `mistake` set.
UI_Umbrellas* BuildDefault(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_Umbrellas>(world, container, "UI_Default");
    panel->mButtonHolder = AddFourAnswers(world, &panel->gameObject(), {1000, 375},
                                          {Vector2{-540, 210}, {540, 210}, {-540, -210}, {540, -210}}, 76);
    return panel;
}

}  // namespace

void BuildTrickPanels(const PanelShelf& shelf) {
    // Has to run before the builders: they fetch these sprites by name while building and keep
    // what they get.
    RegisterTrickPictures(shelf.world);
    shelf.Add(QPattern::TouchBallsWrongCount, BuildWrongCount(shelf.world, shelf.container));
    shelf.Add(QPattern::EyeZonko, BuildScare(shelf.world, shelf.container, shelf.pictures));
    BuildPlayButtonPanels(shelf);
    shelf.Add(QPattern::Umbrellas, BuildUmbrellas(shelf.world, shelf.container, shelf.pictures, true));
    shelf.Add(QPattern::Different_Umbrellas, BuildUmbrellas(shelf.world, shelf.container, shelf.pictures, false));
    shelf.Add(QPattern::SpotMistake, BuildSpotMistake(shelf.world, shelf.container));
    shelf.Add(QPattern::Default, BuildDefault(shelf.world, shelf.container));
}

}  // namespace Tavrix::Game::Scene::Panels
