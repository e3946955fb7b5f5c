/*
 * Builds the question panels, the entries that tie question patterns to them, and the round timer.
 * BuildQuestionPanels makes one container, lets each family builder add its hidden panel with the
 * answer buttons, and records the panel under its pattern; the memorise panel is recorded under
 * two. RegisterQuestionPanels hands that result to UIManager, so it runs after the build.
 * BuildQuestionTimer is independent of both and registers its two sprites before looking them up.
 */
#include "presentation/scene/QuestionPanels.h"

#include <array>
#include <string>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/panels/UI_HomoPhone.h"
#include "questions/panels/UI_PictureAndFourAnswers.h"
#include "questions/panels/UI_QuestionAndFourAnswer.h"
#include "questions/panels/UI_TextAndFourAnswers.h"
#include "questions/panels/UI_TrueFalse.h"

namespace Tavrix::Game::Scene {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Ref;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::World;

namespace {

// ---- look ------------------------------------------------------------------------------------------

constexpr Color kInk = Color::FromBytes(58, 44, 84);
constexpr Color kPlate = Color::FromBytes(255, 253, 247);
// Alpha 46 of 255 is about 0.18, so what lies beneath still shows through.
constexpr Color kShadow = Color::FromBytes(40, 30, 70, 46);
// One colour per answer position, so "the green one" is easy to find again.
constexpr std::array<Color, 4> kBadgeColors{Color::FromBytes(255, 112, 67), Color::FromBytes(41, 182, 246),
                                            Color::FromBytes(255, 193, 7), Color::FromBytes(102, 187, 106)};
// Paired with kBadgeColors by index: badge 2 is "C" on the third colour. AnswerLook::badge has to
// stay within 0 to 3.
constexpr std::array<const char*, 4> kBadgeLetters{"A", "B", "C", "D"};
constexpr Color kTimerRing = Color::FromBytes(255, 145, 0);
constexpr Color kTimerFace = Color::FromBytes(255, 253, 247);

constexpr const char* kTimerDiscSprite = "QuestionTimerDisc";
constexpr const char* kTimerRingSprite = "QuestionTimerRing";

// How an answer button shows its label and position badge.
struct AnswerLook {
    float fontSize = 64;
    float badgeDiameter = 0;  // 0: no badge
    int badge = 0;            // which letter and colour
    bool labelBelow = false;  // under a picture instead of on the card
};

// ---- building blocks -------------------------------------------------------------------------------

GameObject* Child(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position) {
    // The anchor is the parent's centre, so `position` is an offset from there, with y growing
    // upward: the plate's shadow uses -16 to lie lower.
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().Place({0.5f, 0.5f}, size, position);
    return object;
}

Image* AddSolid(GameObject& object, Color color, float cornerRadius) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    // Lets a tap through, so a badge laid over an answer does not take the tap meant for the
    // button.
    image->raycastTarget = false;
    return image;
}

// A rounded plate with a soft shadow under it; purely decoration (taps pass through).
GameObject* AddPlate(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position,
                     float cornerRadius) {
    // The shadow is created before the plate so that the plate draws over it. It is 12 units
    // wider, 6 on each side, and its corner radius grows by the same 6. `name` is still needed
    // here, which is why it is moved only in the next call.
    AddSolid(*Child(world, parent, name + "Shadow", size + Vector2{12, 8}, position + Vector2{0, -16}), kShadow,
             cornerRadius + 6);
    auto* plate = Child(world, parent, std::move(name), size, position);
    AddSolid(*plate, kPlate, cornerRadius);
    return plate;
}

// Leaves the wording and the rectangle to the caller; an answer's label stays empty here.
Text* AddLabel(World& world, GameObject* parent, std::string name, float fontSize) {
    auto* label = world.CreateGameObject(std::move(name), parent)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->fontStyle = Engine::FontStyle::Bold;
    label->color = kInk;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

void AddBadge(World& world, GameObject* button, Vector2 buttonSize, const AnswerLook& look) {
    const float d = look.badgeDiameter;
    auto* badge = world.CreateGameObject("Badge", button);
    // Anchored to the middle of the button's left edge. For a 720 by 270 card d is 270 * 0.34 =
    // 91.8, so the centre lies 45.9 + 43.2 = 89.1 units in and 5.4 above the middle.
    badge->rectTransform().Place({0, 0.5f}, {d, d}, {d * 0.5f + buttonSize.y * 0.16f, buttonSize.y * 0.02f});
    // A corner radius of half the side turns the square into a circle.
    AddSolid(*badge, kBadgeColors[static_cast<size_t>(look.badge)], d / 2);
    auto* letter = AddLabel(world, badge, "Letter", d * 0.55f);
    letter->rectTransform().Stretch();
    letter->color = Color::white();
    letter->text = kBadgeLetters[static_cast<size_t>(look.badge)];
}

// An answer button: its picture fills it (kept in proportion), its label lies on it or under it.
AnswerButtonHolder* AddAnswer(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position,
                              const AnswerLook& look) {
    auto* object = Child(world, parent, std::move(name), size, position);
    auto* picture = object->AddComponent<Image>();
    picture->preserveAspect = true;
    object->AddComponent<Engine::Button>();

    // The label comes first among the children: the button takes the first text it finds as its label.
    auto* label = AddLabel(world, object, "Label", look.fontSize);
    if (look.labelBelow) {
        // Hangs from the picture's bottom edge. At font size 84 the box is 168 tall with its
        // centre 92.4 below that edge, so its top starts 92.4 - 84 = 8.4 units under the picture.
        label->rectTransform().Place({0.5f, 0}, {size.x + 120, look.fontSize * 2}, {0, -look.fontSize * 1.1f});
    } else {
        // Clears the badge: on a 270 high card the badge ends at 43.2 + 91.8 = 135 and the label
        // starts at 91.8 + 64.8 = 156.6. Without a badge the left inset equals the right one.
        const float left = look.badgeDiameter > 0 ? look.badgeDiameter + size.y * 0.24f : size.y * 0.16f;
        // The insets run left, bottom, right, top. The bottom one is larger by 0.04 of the height,
        // which lifts the label's middle by 0.02 of it, level with the badge.
        label->rectTransform().Stretch(left, size.y * 0.16f, size.y * 0.16f, size.y * 0.12f);
    }
    // The badge brings a Text of its own, the letter. Added ahead of the label, it would become
    // the first text found.
    if (look.badgeDiameter > 0) AddBadge(world, object, size, look);
    return object->AddComponent<AnswerButtonHolder>();
}

// A panel object stretched over the container, hidden until the registry shows it.
template <typename Panel>
Panel* AddPanel(World& world, GameObject* container, std::string name) {
    auto* object = world.CreateGameObject(std::move(name), container);
    object->rectTransform().Stretch();
    // Switched off before the panel component is added, so the component joins an object that is
    // already hidden.
    object->SetActive(false);
    return object->AddComponent<Panel>();
}

// Four answer cards; `positions` in the panel, each card `size` (the answer card's 8 : 3 proportion).
std::vector<Ref<AnswerButtonHolder>> AddFourAnswers(World& world, GameObject* panel, Vector2 size,
                                                    const std::array<Vector2, 4>& positions, float fontSize) {
    std::vector<Ref<AnswerButtonHolder>> buttons;
    for (int i = 0; i < 4; ++i) {
        // The loop index is also the badge, so the order of `positions` decides which card is A,
        // B, C or D, and entry i of the result carries letter i.
        const AnswerLook look{.fontSize = fontSize, .badgeDiameter = size.y * 0.34f, .badge = i};
        buttons.emplace_back(AddAnswer(world, panel, "Answer" + std::to_string(i), size,
                                       positions[static_cast<size_t>(i)], look));
    }
    return buttons;
}

Image* AddPicture(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position) {
    auto* picture = Child(world, parent, std::move(name), size, position)->AddComponent<Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return picture;
}

// ---- the panels ------------------------------------------------------------------------------------

UI_HomoPhone* BuildHomoPhone(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_HomoPhone>(world, container, "UI_HomoPhone");
    for (int i = 0; i < 2; ++i) {
        // The cards' centres are 520 from the middle and each is 780 wide, so their inner edges
        // lie at 130 on either side, 260 apart.
        auto* card = AddPlate(world, &panel->gameObject(), "Card" + std::to_string(i), {780, 840},
                              {i == 0 ? -520.0f : 520.0f, -10}, 80);
        const AnswerLook look{.fontSize = 84, .labelBelow = true};
        // Raised by 50, the picture ends at 50 - 310 = -260 while the card ends at -420; the label
        // goes in that lower part.
        panel->mButtonHolders.emplace_back(AddAnswer(world, card, "Answer", {620, 620}, {0, 50}, look));
    }
    return panel;
}

UI_TextAndFourAnswers* BuildTextAndFourAnswers(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_TextAndFourAnswers>(world, container, "UI_TextAndFourAnswers");
    auto* frame = AddPlate(world, &panel->gameObject(), "Picture", {840, 860}, {-790, -10}, 70);
    panel->QImage = AddPicture(world, frame, "QImage", {760, 760}, {0, 0});
    // The question's text is written on the board's light writing surface, not under the picture.
    auto* caption = AddLabel(world, frame, "Caption", 72);
    // Created after the picture in the same frame, so it draws over it. The box reaches from 50 -
    // 170 = -120 to 220 around the frame's middle.
    caption->rectTransform().Place({0.5f, 0.5f}, {580, 340}, {0, 50});
    panel->textDisplay = caption;
    // The picture frame ends at -790 + 420 = -370 and the left cards start at 70 - 360 = -290,
    // which leaves 80 between them. Columns are 770 apart for 720 wide cards, rows 360 apart for
    // 270 high ones.
    panel->mButtonHolder = AddFourAnswers(world, &panel->gameObject(), {720, 270},
                                          {Vector2{70, 170}, {840, 170}, {70, -190}, {840, -190}}, 60);
    return panel;
}

UI_PictureAndFourAnswers* BuildPictureAndFourAnswers(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_PictureAndFourAnswers>(world, container, "UI_PictureAndFourAnswers");
    auto* frame = AddPlate(world, &panel->gameObject(), "Picture", {1240, 600}, {0, 220}, 70);
    panel->Q_Image = AddPicture(world, frame, "Q_Image", {540, 540}, {0, 0});
    // One row, A to D from left to right: centres 610 apart and cards 584 wide leave gaps of 26.
    // The size keeps 8 : 3, as 584 / 8 * 3 = 219.
    panel->ButtonAnswer = AddFourAnswers(world, &panel->gameObject(), {584, 219},
                                         {Vector2{-915, -360}, {-305, -360}, {305, -360}, {915, -360}}, 50);
    return panel;
}

UI_QuestionAndFourAnswer* BuildQuestionAndFourAnswer(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_QuestionAndFourAnswer>(world, container, "UI_QuestionAndFourAnswer");
    // Centres 1080 apart leave 80 between the columns, and 420 apart leave 45 between the rows.
    // Changing the card size means moving these positions too.
    panel->mButtonHolder = AddFourAnswers(world, &panel->gameObject(), {1000, 375},
                                          {Vector2{-540, 210}, {540, 210}, {-540, -210}, {540, -210}}, 76);
    return panel;
}

UI_TrueFalse* BuildTrueFalse(World& world, GameObject* container, const Utility::GetCorrectSpriteByID& pictures) {
    auto* panel = AddPanel<UI_TrueFalse>(world, container, "UI_TrueFalse");
    auto* spot = Child(world, &panel->gameObject(), "Spotlight", {760, 760}, {-620, -10});
    // 380 is half of 760, so this is a circle. It is made before the monkey, which therefore
    // stands in front of it.
    AddSolid(*spot, Color::white().WithAlpha(0.55f), 380);
    auto* monkey = AddPicture(world, &panel->gameObject(), "Monkey", {620, 620}, {-620, 0});
    monkey->sprite = pictures.GetSpriteFromID(SpriteID::Monkey_New_Side);
    // The panel is given the whole object, not just its Image.
    panel->monkey = &monkey->gameObject();
    for (int i = 0; i < 2; ++i) {
        const AnswerLook look{.fontSize = 96};
        // Holder 0 is the upper button and holder 1 the lower; no badge is set, so the label's
        // left inset is 360 * 0.16 = 57.6.
        panel->mButtonHolder.emplace_back(
            AddAnswer(world, &panel->gameObject(), "Answer" + std::to_string(i), {960, 360},
                      {480, i == 0 ? 215.0f : -215.0f}, look));
    }
    return panel;
}

// The memorise patterns' three balls in a row; the middle of the row is where balls trade places.
UI_TrueFalse* BuildMemorize(World& world, GameObject* container) {
    // Uses the same panel class as true/false, but with three holders and `monkey` not assigned,
    // so that class cannot count on two buttons or on a monkey.
    auto* panel = AddPanel<UI_TrueFalse>(world, container, "UI_TrueFalse_Memorize");
    for (int i = 0; i < 3; ++i) {
        // Gives -640, 0 and 640, so ball 1 sits exactly in the middle and 240 units separate
        // neighbouring 400 wide balls.
        const float x = 640.0f * static_cast<float>(i - 1);
        const AnswerLook look{.fontSize = 64, .labelBelow = true};
        panel->mButtonHolder.emplace_back(
            AddAnswer(world, &panel->gameObject(), "Ball" + std::to_string(i), {400, 400}, {x, 0}, look));
    }
    return panel;
}

// ---- the timer's pictures ----------------------------------------------------------------------------

void RegisterTimerSprites(World& world) {
    auto& sprites = world.System<Engine::Sprites>();
    // The ring is registered last, so finding it means the disc is there too. A second timer in
    // the same world reuses both.
    if (sprites.Contains(kTimerRingSprite)) return;
    constexpr float kSide = 256;
    Engine::Sprite disc;
    disc.name = kTimerDiscSprite;
    disc.size = {kSide, kSide};
    disc.paint = [](Engine::PixelCanvas& canvas) {
        const Vector2 c{kSide / 2, kSide / 2};
        // Canvas y grows downward, unlike the layout's, so +6 lowers the shadow. Its bottom is at
        // 128 + 6 + 122 = 256, just at the picture's edge.
        canvas.FillCircle(c + Vector2{0, 6}, kSide / 2 - 6, kShadow);
        canvas.FillCircle(c, kSide / 2 - 8, Color::white());
        canvas.Ring(c, kSide / 2 - 30, 30, Color::FromBytes(255, 224, 178));
    };
    sprites.Register(std::move(disc));
    Engine::Sprite ring;
    ring.name = kTimerRingSprite;
    ring.size = {kSide, kSide};
    ring.paint = [](Engine::PixelCanvas& canvas) {
        // Same centre, radius and thickness as the pale track on the disc, so the fill covers it
        // exactly; change the two together. White lets the Image's colour decide the tint.
        canvas.Ring({kSide / 2, kSide / 2}, kSide / 2 - 30, 30, Color::white());
    };
    sprites.Register(std::move(ring));
}

}  // namespace

QuestionPanelsBuilt BuildQuestionPanels(World& world, GameObject* parent,
                                        const Utility::GetCorrectSpriteByID& pictures) {
    auto* object = world.CreateGameObject("QuestionPanels", parent);
    // The top inset of 340 puts the container's middle 170 units below the parent's, and the
    // panels' positions count from there.
    object->rectTransform().Stretch(0, 0, 0, kQuestionHeaderHeight);
    QuestionPanelsBuilt built;
    built.container = object->AddComponent<QuestionPanel>();

    auto add = [&built](QPattern pattern, UI_Base* panel) { built.registry.push_back(UIPanelHolder::For(pattern, panel)); };
    add(QPattern::Homophone, BuildHomoPhone(world, object));
    add(QPattern::TextAnd4Answers, BuildTextAndFourAnswers(world, object));
    add(QPattern::PictureAnd4Answers, BuildPictureAndFourAnswers(world, object));
    add(QPattern::QuestionAnd4Answers, BuildQuestionAndFourAnswer(world, object));
    add(QPattern::TrueFalse, BuildTrueFalse(world, object, pictures));
    UI_TrueFalse* memorize = BuildMemorize(world, object);
    // Both patterns lead to the same object, so a change to this panel shows in both.
    add(QPattern::MemorizeOrder, memorize);
    add(QPattern::MemorizeOrderHard, memorize);
    return built;
}

void RegisterQuestionPanels(UIManager& ui, const QuestionPanelsBuilt& built) {
    ui._questionPanel = built.container;
    // The container is replaced but the entries are appended, so a second call with the same
    // `built` would list each entry twice.
    ui.QuestionUIPanels.insert(ui.QuestionUIPanels.end(), built.registry.begin(), built.registry.end());
}

UI_Timer* BuildQuestionTimer(World& world, GameObject* parent, Vector2 position, float diameter) {
    // Has to come before the two Find calls below, which look the pictures up by name.
    RegisterTimerSprites(world);
    auto& sprites = world.System<Engine::Sprites>();
    auto* root = world.CreateGameObject("QuestionTimer", parent);
    // Anchored to the parent's top edge, so a position inside the parent has a negative y.
    root->rectTransform().Place({0.5f, 1}, {diameter, diameter}, position);

    auto* face = world.CreateGameObject("Face", root)->AddComponent<Image>();
    face->rectTransform().Stretch();
    face->sprite = sprites.Find(kTimerDiscSprite);
    face->color = kTimerFace;
    face->raycastTarget = false;

    auto* fill = world.CreateGameObject("Fill", root)->AddComponent<Image>();
    fill->rectTransform().Stretch();
    fill->sprite = sprites.Find(kTimerRingSprite);
    fill->color = kTimerRing;
    fill->fillMethod = Engine::FillMethod::Radial360;
    // The seconds gone empty the ring clockwise from the top, as a clock's hand sweeps.
    fill->fillOrigin = 2;
    // What remains runs counter-clockwise from the top, so the gap opens clockwise: at 0.75 the
    // missing quarter lies between twelve and three o'clock.
    fill->fillClockwise = false;
    fill->fillAmount = 0;
    fill->raycastTarget = false;

    // Created after the face and the fill so that the number draws over them; a diameter of 230
    // gives a font size of 92.
    auto* label = AddLabel(world, root, "Seconds", diameter * 0.4f);
    label->rectTransform().Stretch();

    auto* timer = root->AddComponent<UI_Timer>();
    timer->TimerText = label;
    timer->TimerFill = fill;
    return timer;
}

}  // namespace Tavrix::Game::Scene
