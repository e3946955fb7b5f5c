/*
 * Builds the level-cleared screen, the passed certificate and the question intro, all hidden, and
 * hands the parts that change during play to UIManager. Most of the artwork is painted in code:
 * the sprites are registered by name first, and the builders then refer to them by those names, so
 * registration has to come before any screen is built. The fireworks are not built with the
 * certificate but registered as a template under a name, which UIManager receives together with a
 * launch position.
 */
#include "presentation/scene/LevelScreens.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"
#include "presentation/IntroPanel.h"
#include "presentation/LevelClear.h"
#include "presentation/TopDownAnimation.h"
#include "presentation/UIManager.h"
#include "presentation/effects/SelfDestruct.h"
#include "presentation/scene/FailScreens.h"
#include "presentation/scene/QuestionPanels.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr std::string_view kRaysSprite = "level.rays";
constexpr std::string_view kGlowSprite = "level.glow";
constexpr std::string_view kTrophySprite = "level.trophy";
// PaintDoor divides by this number less one, so it must stay at 2 or more.
constexpr int kDoorFrames = 6;
constexpr Vector2 kDoorSize{360, 540};
constexpr Vector2 kButtonSize{520, 160};

// Registration, the first door picture and the frame list all get their names here, so they cannot
// drift apart.
std::string DoorFrameName(int frame) { return "level.door-" + std::to_string(frame); }

// A sunburst of soft golden wedges, to turn slowly behind the reward.
void PaintRays(PixelCanvas& canvas) {
    const Vector2 centre{canvas.width() / 2.0f, canvas.height() / 2.0f};
    const float reach = canvas.width() * 0.5f;
    constexpr int kWedges = 14;
    for (int i = 0; i < kWedges; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kWedges;
        // A wedge fills half of its 1/14 turn, which leaves a gap as wide as itself: wedge 1 runs
        // from about 25.7° to 38.6°, and wedge 2 starts at about 51.4°.
        const float b = a + 6.2831853f / (2 * kWedges);
        const Vector2 wedge[] = {centre, centre + Vector2{std::cos(a), std::sin(a)} * reach,
                                 centre + Vector2{std::cos(b), std::sin(b)} * reach};
        canvas.FillPolygon(wedge, Color::FromBytes(255, 214, 64, 120));
    }
}

// Ten translucent discs of one colour share a centre, with radii from 50% of the width down to 5%.
// The rim is covered by one disc and the middle by all ten, so the glow fades outwards without a
// gradient.
void PaintGlow(PixelCanvas& canvas) {
    const Vector2 centre{canvas.width() / 2.0f, canvas.height() / 2.0f};
    for (int ring = 10; ring >= 1; --ring)
        canvas.FillCircle(centre, canvas.width() * 0.05f * static_cast<float>(ring), Color::FromBytes(255, 255, 230, 22));
}

// Frame `frame` of the door opening: the wooden leaf swings in (narrower) and shows the dark doorway.
void PaintDoor(PixelCanvas& canvas, int frame) {
    const auto w = static_cast<float>(canvas.width());
    const auto h = static_cast<float>(canvas.height());
    canvas.FillRoundedRect({0, 0, w, h}, w * 0.12f, Color::FromBytes(121, 85, 72));
    canvas.FillRoundedRect({w * 0.08f, h * 0.06f, w * 0.84f, h * 0.94f}, w * 0.08f, Color::FromBytes(40, 26, 44));
    // Runs from 0 for the first frame to 1 for the last; frame 2 of 6 gives 0.4.
    const float open = static_cast<float>(frame) / (kDoorFrames - 1);
    // The leaf keeps its left edge and narrows from 84% of the width to 12.6%, never to nothing.
    // On the 360-wide door that is about 302 units when shut, 200 in frame 2 and 45 when open.
    const float leaf = w * 0.84f * (1 - 0.85f * open);
    canvas.FillRect({w * 0.08f, h * 0.06f, leaf, h * 0.94f}, Color::FromBytes(188, 128, 76));
    // Both panels and the knob are placed as fractions of the leaf, so they move in with it. The
    // knob's radius depends on the full width instead, which keeps it round and the same size in
    // every frame.
    canvas.FillRect({w * 0.08f + leaf * 0.12f, h * 0.14f, leaf * 0.76f, h * 0.3f}, Color::FromBytes(160, 104, 60));
    canvas.FillRect({w * 0.08f + leaf * 0.12f, h * 0.52f, leaf * 0.76f, h * 0.36f}, Color::FromBytes(160, 104, 60));
    canvas.FillCircle({w * 0.08f + leaf * 0.85f, h * 0.55f}, w * 0.035f, Color::FromBytes(255, 202, 40));
}

// Painted sprites carry a function that draws them, while the trophy carries an emoji. The
// helper's reference to the sprite store is used only during this call; the stored paint functions
// do not hold it.
void RegisterLevelSprites(World& world) {
    auto& sprites = world.System<Sprites>();
    const auto painted = [&sprites](std::string_view name, Vector2 size, std::function<void(PixelCanvas&)> paint) {
        Sprite sprite;
        sprite.name = std::string(name);
        sprite.size = size;
        sprite.paint = std::move(paint);
        sprites.Register(std::move(sprite));
    };
    painted(kRaysSprite, {512, 512}, PaintRays);
    painted(kGlowSprite, {256, 256}, PaintGlow);
    // The frame number is captured by value because the paint function is stored in the sprite and
    // outlives the loop.
    for (int i = 0; i < kDoorFrames; ++i)
        painted(DoorFrameName(i), kDoorSize, [i](PixelCanvas& canvas) { PaintDoor(canvas, i); });
    Sprite trophy;
    trophy.name = std::string(kTrophySprite);
    trophy.size = {256, 256};
    trophy.emoji = "🏆";
    sprites.Register(std::move(trophy));
}

// The screen is hidden before it has any children, so the callers fill it while it is out of
// sight.
GameObject* AddScreen(World& world, GameObject* parent, const char* name, Color shade) {
    auto* screen = world.CreateGameObject(name, parent);
    screen->rectTransform().Stretch();
    screen->AddComponent<Image>()->color = shade;  // takes the taps meant for the screens beneath
    screen->SetActive(false);
    return screen;
}

// A holder that drops in from above with its card and the card's shadow.
GameObject* AddDroppingCard(World& world, GameObject* screen, Vector2 size, Vector2 position, GameObject*& card) {
    auto* holder = world.CreateGameObject("Panel", screen);
    holder->rectTransform().Stretch();
    card = &AddCard(world, holder, "Card", {0.5f, 0.5f}, size, position)->gameObject();
    holder->AddComponent<TopDownAnimation>();
    return holder;
}

// Gives only the strip; it does not arrange what is put in it. A row of several buttons needs
// SpreadRow once they have been added, while a lone button can do without.
GameObject* AddRow(World& world, GameObject* parent, const char* name, float y) {
    auto* row = world.CreateGameObject(name, parent);
    row->rectTransform().Place({0.5f, 0.5f}, {1400, 180}, {0, y});
    return row;
}

// The bar with three level captions 1600 units apart, the door and the monkey in front of it.
GameObject* BuildMonkeyDoors(World& world, GameObject* screen) {
    // Covers the whole screen with its own opaque-looking backdrop colour and stays hidden until
    // the level-clear sequence is wanted. The captions hang from the bar, so moving the bar moves
    // all three, while the door and the monkey are its siblings and stay put.
    auto* doors = world.CreateGameObject("MonkeyDoors", screen);
    doors->rectTransform().Stretch();
    doors->SetActive(false);
    doors->AddComponent<Image>()->color = kSplash;
    auto* bar = world.CreateGameObject("Bar", doors);
    bar->rectTransform().Place({0.5f, 0.5f}, {4800, 200}, {0, 0});
    const char* captions[] = {"Cleared", "Reached", "Next"};
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
        auto* label = AddText(world, bar, captions[i], "", 130, kInk);
        // The captions stand at x 0, 1600 and 3200 on the bar, so caption i is centred on the
        // screen when the bar is shifted by −1600 × i. Their texts start empty.
        label->rectTransform().Place({0.5f, 0.5f}, {1200, 200}, {1600.0f * static_cast<float>(i), 400});
        labels.push_back(label);
    }
    auto& sprites = world.System<Sprites>();
    auto* door = AddPicture(world, doors, "Door", DoorFrameName(0), kDoorSize);
    door->rectTransform().Place({0.5f, 0.5f}, kDoorSize, {0, -120});
    auto* monkey = AddPicture(world, doors, "Monkey", kMonkeySprite, {260, 260});
    monkey->rectTransform().Place({0.5f, 0.5f}, {260, 260}, {0, -260});

    auto* sequence = doors->AddComponent<LevelClear>();
    sequence->_slide = bar;
    // The labels are matched by index, so the order of the captions above decides which level each
    // one shows.
    sequence->_clearedLevel = labels[0];
    sequence->_reachedLevel = labels[1];
    sequence->_nextLevel = labels[2];
    sequence->_monkeyAnimImageGo = &monkey->gameObject();
    sequence->_door = door;
    // Frames are added from shut to open, and their position in the list is their frame number.
    // Find needs them registered already.
    for (int i = 0; i < kDoorFrames; ++i) sequence->_doorFrames.push_back(sprites.Find(DoorFrameName(i)));
    return doors;
}

// The children are made from back to front: the rays, the glow, the heart, then the reward text
// over its lower edge. The monkey doors come last so that they cover all of it.
GameObject* BuildLevelCleared(World& world, GameObject* base, UIManager* ui) {
    auto* screen = AddScreen(world, base, "LevelCleared", kShade);
    auto* title = AddText(world, screen, "Title", "Level Cleared!", 170, kSplash);
    title->rectTransform().Place({0.5f, 1}, {2000, 220}, {0, -150});
    auto* rays = AddPicture(world, screen, "Rays", kRaysSprite, {1100, 1100});
    rays->rectTransform().Place({0.5f, 0.5f}, {1100, 1100}, {0, 160});
    auto* circle = AddPicture(world, screen, "Circle", kGlowSprite, {420, 420});
    circle->rectTransform().Place({0.5f, 0.5f}, {420, 420}, {0, 160});
    auto* heart = AddPicture(world, screen, "Heart", kHeartSprite, {300, 300});
    heart->rectTransform().Place({0.5f, 0.5f}, {300, 300}, {0, 180});
    auto* reward = AddText(world, screen, "Reward", "", 90, Color::white());
    reward->rectTransform().Place({0.5f, 0.5f}, {1400, 110}, {0, -20});

    // One row of buttons: the claims, then in their place the way on.
    GameObject* card = nullptr;
    AddDroppingCard(world, screen, {1500, 260}, {0, -480}, card);
    auto* claim = AddRow(world, card, "Claim", 0);
    auto* once = AddDispatchButton(world, claim, "Claim", "Claim", kGreen, ButtonID::LevelClearClaim, kButtonSize, 70);
    auto* twice = AddDispatchButton(world, claim, "Claim2x", "Claim x2", kPurple, ButtonID::LevelClearClaim2x,
                                    kButtonSize, 70);
    // Spaced 600 apart, the two buttons are centred at −300 and 300. At 520 wide they leave a gap
    // of 80 and span 1120 of the card's 1500.
    SpreadRow(*claim, 600);
    auto* main = AddRow(world, card, "Main", 0);
    AddDispatchButton(world, main, "Continue", "Next Level", kOrange, ButtonID::ResumeFromLevelClear, kButtonSize, 70);
    AddDispatchButton(world, main, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, 70);
    SpreadRow(*main, 600);
    // Both rows lie at the same spot on the card, so only one may be shown at a time. The claims
    // come first, and this row is hidden after its buttons have been spread.
    main->SetActive(false);

    GameObject* doors = BuildMonkeyDoors(world, screen);
    // Without a UIManager the screen is still built, but nothing is bound to it.
    if (ui) {
        ui->_grpLevelClaim = claim;
        ui->_grpLevelClearMainButtons = main;
        ui->_levelClearRewardText = reward;
        ui->_levelClearClaimReward = once;
        ui->_levelClearEarn2xReward = twice;
        ui->_levelClearRays = &rays->gameObject();
        ui->_levelClearCircle = &circle->gameObject();
        ui->_levelClearedAnimation = doors;
    }
    return screen;
}

// Three bursts of coloured sparks over the screen, again and again until the effect winds down.
GameObject* BuildFireworks(World& world, GameObject* parent) {
    auto* fireworks = world.CreateGameObject(kFireworksTemplate, parent);
    fireworks->rectTransform().Place({0.5f, 0.5f}, {10, 10});
    const std::pair<Vector2, Color> shells[] = {
        {{-700, 250}, kOrange}, {{0, 420}, kSplash}, {{700, 220}, kTeal}, {{-250, -80}, kPurple}, {{380, 0}, kRed}};
    auto* launcher = fireworks->AddComponent<ParticleSystem>();
    launcher->duration = 1.6f;
    launcher->rateOverTime = 0;
    // Unscaled time lets the sparks fly on at normal speed when the game's time is slowed or
    // stopped. The shells below need the same setting.
    launcher->useUnscaledTime = true;
    float delay = 0;
    for (const auto& [at, color] : shells) {
        auto* shell = world.CreateGameObject("Shell", fireworks)->AddComponent<ParticleSystem>();
        shell->rectTransform().anchoredPosition = at;
        shell->duration = 1.6f;
        shell->useUnscaledTime = true;
        shell->rateOverTime = 0;
        // The delay grows by 0.3 for each shell, so they start at 0, 0.3, 0.6, 0.9 and 1.2. The
        // last still falls within the 1.6 duration; more shells or a longer step would need a
        // longer duration too.
        shell->bursts = {{delay, 70, 1, 0.1f}};
        shell->startColor = color;
        shell->startSpeed = {250, 520};
        shell->startLifetime = {0.8f, 1.3f};
        shell->startSize = {14, 26};
        shell->gravity = {0, -260};
        shell->drag = 0.8f;
        shell->overLifetime.enabled = true;
        delay += 0.3f;
    }
    auto* destruct = fireworks->AddComponent<EffectAutoDestruct>();
    destruct->_destroyTimer = 4;
    return fireworks;
}

// The fireworks' tint darkens and blocks what lies beneath the certificate, not the certificate itself:
// its Home button takes a tap while the sparks still fly over it.
GameObject* BuildPassedCertificate(World& world, GameObject* base, UIManager* ui) {
    auto* screen = AddScreen(world, base, "PassedCertificate", kShade);
    // Created before the card so that it is drawn beneath it. It starts clear and lets taps
    // through, so it has no effect until UIManager changes it.
    auto* tint = world.CreateGameObject("FireworkTint", screen)->AddComponent<Image>();
    tint->rectTransform().Stretch();
    tint->color = Color::clear();
    tint->raycastTarget = false;
    GameObject* card = nullptr;
    AddDroppingCard(world, screen, {1560, 900}, {0, -60}, card);
    auto* trophy = AddPicture(world, card, "Trophy", kTrophySprite, {340, 340});
    // Centred 40 below the card's top edge, so with a height of 340 it stands 130 above the card.
    trophy->rectTransform().Place({0.5f, 1}, {340, 340}, {0, -40});
    auto* title = AddText(world, card, "Title", "Certified Genius!", 120, kOrange);
    title->rectTransform().Place({0.5f, 0.5f}, {1400, 160}, {0, 0});
    auto* line = AddText(world, card, "Line", "You saw through every trick of the Zonko Test.", 56);
    line->rectTransform().Place({0.5f, 0.5f}, {1400, 160}, {0, -140});
    auto* buttons = AddRow(world, card, "Buttons", -320);
    AddDispatchButton(world, buttons, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, 70);

    auto* launcher = world.CreateGameObject("Launcher", screen);
    launcher->rectTransform().Place({0.5f, 0.5f}, {10, 10}, {0, -100});
    // Only the recipe is registered here. The name must be the same one UIManager gets below,
    // since that name is all it has to ask for the fireworks by.
    world.RegisterTemplate(kFireworksTemplate, BuildFireworks);
    if (ui) {
        ui->_levelClearFireworkTint = tint;
        ui->_levelClearLauncherParticleGO = kFireworksTemplate;
        ui->_levelClearLauncherPosition = launcher;
    }
    return screen;
}

// Hangs under the gameplay screen rather than the base, so it is hidden along with that screen.
// Its shade covers the header and the question panels that were built before it.
GameObject* BuildIntro(World& world, GameObject* gameplay, UIManager* ui) {
    auto* intro = world.CreateGameObject("Intro", gameplay);
    intro->rectTransform().Stretch();
    intro->SetActive(false);
    intro->AddComponent<Image>()->color = kShade;
    auto* card = &AddCard(world, intro, "Card", {0.5f, 0.5f}, {1700, 820}, {0, -80})->gameObject();
    auto* monkey = AddPicture(world, card, "Monkey", kMonkeySprite, {240, 240});
    monkey->rectTransform().Place({0, 0}, {240, 240}, {190, 150});
    // Hung from the card's top edge: the session lowers it below a timer (y −85) or not (y −35).
    auto* text = AddText(world, card, "Text", "", 84);
    // The 440-high box ends 475 below the card's top edge, or 525 once lowered. The monkey starts
    // at 550 and the OK button at 590, so a taller box or a lower position would soon run into
    // them.
    text->rectTransform().Place({0.5f, 1}, {1150, 440}, {-40, -35}, {0.5f, 1});
    UI_Timer* timer = BuildQuestionTimer(world, card, {650, -130}, 190);
    // The button gets no action of its own here; it is handed to IntroPanel as its OkButton.
    auto* ok = AddActionButton(world, card, "Ok", "OK", kGreen, kButtonSize, {}, 76);
    ok->rectTransform().Place({0.5f, 0}, kButtonSize, {0, 150});

    auto* panel = intro->AddComponent<IntroPanel>();
    panel->IntroText = text;
    panel->IntroTimer = timer;
    panel->OkButton = ok;
    if (ui) ui->_questionIntro = panel;
    return intro;
}

}  // namespace

// The gameplay screen must exist already, as the intro becomes its child. The certificate is made
// after the level-cleared screen and so lies over it. A null `ui` is allowed: the three screens
// are built and returned, only unbound.
LevelScreensBuilt BuildLevelScreens(World& world, GameObject* base, GameObject* gameplay, UIManager* ui) {
    RegisterLevelSprites(world);
    LevelScreensBuilt built;
    built.levelCleared = BuildLevelCleared(world, base, ui);
    built.passedCertificate = BuildPassedCertificate(world, base, ui);
    built.intro = BuildIntro(world, gameplay, ui);
    return built;
}

}  // namespace Tavrix::Game::Scene
