/*
 * Assembles the objects and components that the question panels are made of. Child gives an object
 * its size and centre-anchored place, AddSolid, AddLabel and AddPicture put one visual on it, and
 * AddPlate and AddAnswer combine these into larger parts. Decoration is created with taps turned
 * off, so a caller that wants taps has to turn them on again after the call. Siblings are created
 * from back to front, which makes the order of calls part of the picture.
 */
#include "presentation/scene/panels/PanelParts.h"

#include <utility>

#include "platform/ui/Button.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Ref;
using Engine::Text;
using Engine::Vector2;
using Engine::World;

namespace {

// One colour per answer position, so "the green one" is easy to find again.
constexpr std::array<Color, 4> kBadgeColors{Color::FromBytes(255, 112, 67), Color::FromBytes(41, 182, 246),
                                            Color::FromBytes(255, 193, 7), Color::FromBytes(102, 187, 106)};
constexpr std::array<const char*, 4> kBadgeLetters{"A", "B", "C", "D"};

// The badge's left edge stands 0.16 of the button's height inside the button. On a 270 high card
// with a 91.8 badge the centre is at x 45.9 + 43.2 = 89.1 and the right edge at 135. `look.badge`
// indexes both arrays unchecked, so it has to stay within 0 and 3.
void AddBadge(World& world, GameObject* button, Vector2 buttonSize, const AnswerLook& look) {
    const float d = look.badgeDiameter;
    auto* badge = world.CreateGameObject("Badge", button);
    badge->rectTransform().Place({0, 0.5f}, {d, d}, {d * 0.5f + buttonSize.y * 0.16f, buttonSize.y * 0.02f});
    AddSolid(*badge, kBadgeColors[static_cast<size_t>(look.badge)], d / 2);
    auto* letter = AddLabel(world, badge, "Letter", d * 0.55f);
    letter->rectTransform().Stretch();
    letter->color = Color::white();
    letter->text = kBadgeLetters[static_cast<size_t>(look.badge)];
}

}  // namespace

// Appends without looking for an earlier entry of the same pattern. One panel may be added under
// several patterns.
void PanelShelf::Add(QPattern pattern, UI_Base* panel) const { registry.push_back(UIPanelHolder::For(pattern, panel)); }

GameObject* Child(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position) {
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().Place({0.5f, 0.5f}, size, position);
    return object;
}

// A corner radius of half the side turns a square into a disc.
Image* AddSolid(GameObject& object, Color color, float cornerRadius) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

GameObject* AddPlate(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position,
                     float cornerRadius) {
    // The shadow comes first, so that it lies under the plate, and its name is built before `name`
    // is moved away. It is a sibling of the plate, not a child: hiding or moving the plate alone
    // leaves the shadow where it was.
    AddSolid(*Child(world, parent, name + "Shadow", size + Vector2{12, 8}, position + Vector2{0, -16}), kShadow,
             cornerRadius + 6);
    auto* plate = Child(world, parent, std::move(name), size, position);
    AddSolid(*plate, kPlate, cornerRadius);
    return plate;
}

Text* AddLabel(World& world, GameObject* parent, std::string name, float fontSize) {
    auto* label = world.CreateGameObject(std::move(name), parent)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->fontStyle = Engine::FontStyle::Bold;
    label->color = kInk;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    return label;
}

AnswerButtonHolder* AddAnswer(World& world, GameObject* parent, std::string name, Vector2 size, Vector2 position,
                              const AnswerLook& look) {
    auto* object = Child(world, parent, std::move(name), size, position);
    auto* picture = object->AddComponent<Image>();
    picture->preserveAspect = true;
    object->AddComponent<Engine::Button>();

    // The label comes first among the children: the button takes the first text it finds as its label.
    auto* label = AddLabel(world, object, "Label", look.fontSize);
    if (look.labelBelow) {
        // The text box hangs from the bottom edge, twice the font size high. At font size 64 it is
        // 128 high with its centre 70.4 below the edge, which leaves a gap of 6.4 under the
        // picture.
        label->rectTransform().Place({0.5f, 0}, {size.x + 120, look.fontSize * 2}, {0, -look.fontSize * 1.1f});
    } else {
        // The left margin clears the badge: on a 270 high card it is 91.8 + 64.8 = 156.6, which is
        // 21.6 past the badge's right edge.
        const float left = look.badgeDiameter > 0 ? look.badgeDiameter + size.y * 0.24f : size.y * 0.16f;
        label->rectTransform().Stretch(left, size.y * 0.16f, size.y * 0.16f, size.y * 0.12f);
    }
    if (look.badgeDiameter > 0) AddBadge(world, object, size, look);
    return object->AddComponent<AnswerButtonHolder>();
}

std::vector<Ref<AnswerButtonHolder>> AddFourAnswers(World& world, GameObject* panel, Vector2 size,
                                                    const std::array<Vector2, 4>& positions, float fontSize) {
    std::vector<Ref<AnswerButtonHolder>> buttons;
    for (int i = 0; i < 4; ++i) {
        // The index in `positions` also picks the badge, so the order of the places decides which
        // card is A and which is D.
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

}  // namespace Tavrix::Game::Scene::Panels
