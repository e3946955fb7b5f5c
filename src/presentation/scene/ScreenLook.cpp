#include "presentation/scene/ScreenLook.h"

#include <algorithm>
#include <utility>

#include "gameflow/ButtonScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Sprites.h"

namespace Tavrix::Game::Scene::Look {

using namespace Engine;

void RegisterScreenSprites(World& world) {
    const std::pair<std::string_view, const char*> emoji[] = {
        {kMonkeySprite, "🐒"}, {kSeeNoEvilSprite, "🙈"}, {kHeartSprite, "❤️"},
        {kStarSprite, "⭐"},   {kBananaSprite, "🍌"},
    };
    auto& sprites = world.System<Sprites>();
    for (const auto& [name, picture] : emoji) {
        Sprite sprite;
        sprite.name = std::string(name);
        sprite.size = {256, 256};  // drawn large on the menus; a small source would blur
        sprite.emoji = picture;
        sprites.Register(std::move(sprite));
    }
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
    const float radius = std::min(size.x, size.y) * 0.22f;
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
    image->sprite = world.System<Sprites>().Find(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Button* AddActionButton(World& world, GameObject* parent, std::string name, std::string label, Color color,
                        Vector2 size, std::function<void()> onClick, float fontSize) {
    auto* object = world.CreateGameObject(std::move(name), parent);
    object->rectTransform().sizeDelta = size;
    auto* plate = object->AddComponent<Image>();
    plate->color = color;
    plate->cornerRadius = size.y * 0.45f;
    auto* text = AddText(world, object, "Label", std::move(label), fontSize, Color::white());
    text->rectTransform().Stretch(20, 0, 20, 0);
    auto* button = object->AddComponent<Button>();
    if (onClick) button->onClick.Subscribe(std::move(onClick));
    return button;
}

Button* AddDispatchButton(World& world, GameObject* parent, std::string name, std::string label, Color color,
                          ButtonID id, Vector2 size, float fontSize) {
    auto* button = AddActionButton(world, parent, std::move(name), std::move(label), color, size, {}, fontSize);
    // Before the DispatchButton, so that it finds the group when it wakes.
    button->gameObject().AddComponent<CanvasGroup>();
    button->gameObject().AddComponent<DispatchButton>()->id = id;
    return button;
}

void DispatchButton::Awake() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Subscribe([self = Ref<DispatchButton>(this)] {
            if (auto* dispatch = ButtonScript::Existing(); dispatch && self) dispatch->OnButtonClick(self->id);
        });
}

void DispatchButton::OnEnable() {
    if (auto* group = GetComponent<CanvasGroup>()) group->interactable = ButtonScript::IsAvailable(id);
}

}  // namespace Tavrix::Game::Scene::Look
