/*
 * Supplies the shared pieces screens are put together from: emoji sprites, hidden full-size
 * screens, cards, texts, fields, buttons and switches. The building helpers create their objects
 * under a given parent and return a handle for the caller to place or adjust. Pictures are looked
 * up by name while building, so the sprites are registered first. A button with an id carries a
 * DispatchButton, which passes clicks to ButtonScript and asks it on enabling whether the action
 * is available.
 */
#include "presentation/scene/ScreenLook.h"

#include <algorithm>
#include <utility>

#include "gameflow/ButtonScript.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprites.h"

namespace Tavrix::Game::Scene::Look {

using namespace Engine;

void RegisterEmojiSprites(World& world, std::span<const EmojiSprite> pictures) {
    auto& sprites = world.System<Sprites>();
    for (const auto& [name, emoji] : pictures) {
        Sprite sprite;
        sprite.name = std::string(name);
        sprite.size = {256, 256};
        sprite.emoji = emoji;
        sprites.Register(std::move(sprite));
    }
}

void RegisterScreenSprites(World& world) {
    const EmojiSprite emoji[] = {
        {kMonkeySprite, "🐒"}, {kSeeNoEvilSprite, "🙈"}, {kHeartSprite, "❤️"},
        {kStarSprite, "⭐"},   {kBananaSprite, "🍌"},     {kVideoSprite, "🎬"}, {kTrophySprite, "🏆"},
        {kMedalSprite, "🏅"},  {kShareSprite, "📣"},      {kRateSprite, "🌟"},  {kLikeSprite, "👍"},
        {kGearSprite, "⚙️"},  {kPauseSprite, "⏸️"},     {kMusicSprite, "🎵"}, {kSoundSprite, "🔊"},
        {kBellSprite, "🔔"},   {kResetSprite, "🔄"},      {kDoneSprite, "✅"},  {kToolSprite, "🛠️"},
        {kPalmSprite, "🌴"},   {kTreeSprite, "🌳"},       {kGiftSprite, "🎁"},  {kNameSprite, "🏷️"},
    };
    RegisterEmojiSprites(world, emoji);
}

GameObject* AddScreen(World& world, GameObject* parent, std::string name) {
    auto* screen = world.CreateGameObject(std::move(name), parent);
    screen->rectTransform().Stretch();
    // Hidden from the start, so the screen can be filled before it is first shown.
    screen->SetActive(false);
    return screen;
}

Image* AddShade(World& world, GameObject* parent) {
    // Not made with AddSolid, which would let taps through to whatever lies beneath.
    auto* shade = world.CreateGameObject("Shade", parent)->AddComponent<Image>();
    shade->rectTransform().Stretch();
    shade->color = kShade;
    return shade;
}

void Bob(Image& picture, float height, float period) {
    // Adds a new Animator on each call, so call it once per picture.
    auto* animator = picture.gameObject().AddComponent<Animator>();
    animator->AddState("Idle", AnimationClips::Bob(height, period));
}

Image* AddSolid(World& world, GameObject* parent, std::string name, Color color, float cornerRadius) {
    auto* image = world.CreateGameObject(std::move(name), parent)->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

Image* AddCard(World& world, GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position,
               Color color) {
    // Taken from the shorter side: a 1400 by 760 card gets 760 * 0.22 = 167.2.
    const float radius = std::min(size.x, size.y) * 0.22f;
    // The shadow is a sibling of the card, not a child. Moving or hiding the returned card alone
    // leaves the shadow where it was.
    auto* shadow = AddSolid(world, parent, name + "Shadow", kShadow, radius + 6);
    shadow->rectTransform().Place(anchor, {size.x + 12, size.y + 12}, {position.x, position.y - 16});
    auto* card = AddSolid(world, parent, std::move(name), color, radius);
    card->rectTransform().Place(anchor, size, position);
    return card;
}

Text* AddText(World& world, GameObject* parent, std::string name, std::string text, float fontSize, Color color) {
    auto* label = world.CreateGameObject(std::move(name), parent)->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = FontStyle::Bold;
    label->color = color;
    return label;
}

Image* AddPicture(World& world, GameObject* parent, std::string name, std::string_view sprite, Vector2 size) {
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().sizeDelta = size;
    auto* image = object->AddComponent<Image>();
    // The lookup happens once, here; registering a sprite under this name later does not go
    // through this line again.
    image->sprite = world.System<Sprites>().Find(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

InputField* AddField(World& world, GameObject* parent, Vector2 size, Vector2 position, std::string placeholder) {
    auto* plate = AddSolid(world, parent, "Field", Color::white(), size.y * 0.3f);
    // AddSolid turned taps off, but the field needs them to be selected.
    plate->raycastTarget = true;
    plate->rectTransform().Place({0.5f, 0.5f}, size, position);
    auto* field = plate->gameObject().AddComponent<InputField>();
    field->textComponent = AddText(world, &plate->gameObject(), "Text", "", size.y * 0.45f);
    field->textComponent->rectTransform().Stretch(30, 0, 30, 0);
    field->placeholder = AddText(world, &plate->gameObject(), "Placeholder", std::move(placeholder), size.y * 0.42f, kBrown);
    // The same insets as the typed text, so both start at the same left edge.
    field->placeholder->rectTransform().Stretch(30, 0, 30, 0);
    return field;
}

namespace {

Button* AddPlate(World& world, GameObject* parent, std::string name, Color color, Vector2 size) {
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().sizeDelta = size;
    auto* plate = object->AddComponent<Image>();
    plate->color = color;
    // Close to half the shorter side, which gives nearly round ends: 150 high makes 67.5 out of a
    // possible 75.
    plate->cornerRadius = std::min(size.x, size.y) * 0.45f;
    return object->AddComponent<Button>();
}

// Before the DispatchButton, so that it finds the group when it wakes.
void Dispatch(Button& button, ButtonID id) {
    button.gameObject().AddComponent<CanvasGroup>();
    button.gameObject().AddComponent<DispatchButton>()->id = id;
}

}  // namespace

Button* AddActionButton(World& world, GameObject* parent, std::string name, std::string label, Color color,
                        Vector2 size, std::function<void()> onClick, float fontSize) {
    auto* button = AddPlate(world, parent, std::move(name), color, size);
    auto* text = AddText(world, &button->gameObject(), "Label", std::move(label), fontSize, Color::white());
    text->rectTransform().Stretch(20, 0, 20, 0);
    // An empty function is not subscribed. AddDispatchButton passes one because its click is
    // handled by the DispatchButton instead.
    if (onClick) button->onClick.Subscribe(std::move(onClick));
    return button;
}

Button* AddDispatchButton(World& world, GameObject* parent, std::string name, std::string label, Color color,
                          ButtonID id, Vector2 size, float fontSize) {
    auto* button = AddActionButton(world, parent, std::move(name), std::move(label), color, size, {}, fontSize);
    Dispatch(*button, id);
    return button;
}

Button* AddDispatchPlate(World& world, GameObject* parent, std::string name, Color color, ButtonID id, Vector2 size) {
    auto* button = AddPlate(world, parent, std::move(name), color, size);
    Dispatch(*button, id);
    return button;
}

Button* AddIconButton(World& world, GameObject* parent, std::string name, std::string_view sprite, std::string caption,
                      Color color, ButtonID id, Vector2 size) {
    auto* button = AddDispatchPlate(world, parent, std::move(name), color, id, size);
    // Replaces the rounder corners AddPlate gave: on a 200 by 200 button 48 instead of 90.
    button->gameObject().GetComponent<Image>()->cornerRadius = size.y * 0.24f;
    const float picture = size.y * 0.55f;
    auto* icon = AddPicture(world, &button->gameObject(), "Icon", sprite, {picture, picture});
    // The icon hangs from the top edge and the label stands on the bottom one. At a height of 200
    // the icon covers 16 to 126 from the top and the label 128 to 188, so they stay 2 units apart;
    // enlarging either makes them overlap.
    icon->rectTransform().Place({0.5f, 1}, {picture, picture}, {0, -size.y * 0.08f}, {0.5f, 1});
    auto* label = AddText(world, &button->gameObject(), "Label", std::move(caption), size.y * 0.17f, Color::white());
    label->rectTransform().Place({0.5f, 0}, {size.x - 16, size.y * 0.3f}, {0, size.y * 0.06f}, {0.5f, 0});
    return button;
}

namespace {

GameObject* AddSwitchFace(World& world, GameObject* parent, std::string name, std::string label, Color color) {
    auto* face = AddSolid(world, parent, std::move(name), color, 50);
    // The inset of 6 leaves a rim of the parent visible around the face.
    face->rectTransform().Stretch(6, 6, 6, 6);
    AddText(world, &face->gameObject(), "Label", std::move(label), 56, Color::white())->rectTransform().Stretch();
    return &face->gameObject();
}

}  // namespace

SwitchFaces AddSwitchFaces(World& world, GameObject* parent) {
    SwitchFaces faces{AddSwitchFace(world, parent, "On", "ON", kGreen), AddSwitchFace(world, parent, "Off", "OFF", kBrown)};
    // Both faces fill the same place, so just one should be active; the switch starts on "On".
    faces.off->SetActive(false);
    return faces;
}

void DispatchButton::Awake() {
    // The listener holds a Ref and tests it, together with ButtonScript, at the moment of the
    // click, so nothing happens if either is gone. The id is also read then, so the value Dispatch
    // assigns after adding the component is the one sent.
    if (auto* button = GetComponent<Button>())
        button->onClick.Subscribe([self = Ref<DispatchButton>(this)] {
            if (auto* dispatch = ButtonScript::Existing(); dispatch && self) dispatch->OnButtonClick(self->id);
        });
}

void DispatchButton::OnEnable() {
    // Asked on each enabling only, so a change in availability while the button is showing is
    // picked up here the next time it is enabled.
    if (auto* group = GetComponent<CanvasGroup>()) group->interactable = ButtonScript::IsAvailable(id);
}

}  // namespace Tavrix::Game::Scene::Look
