/*
 * Turns a fixed table of emoji monkeys into registered sprites. RegisterMonkeyAvatars walks the
 * table in order, and for each row AvatarSprite composes a painted badge underneath, the monkey
 * glyph and, where there is one, an extra glyph. The row's position gives both the sprite's name
 * and its place in the returned list, so the two agree.
 */
#include "presentation/scene/MonkeyAvatars.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"
#include "questions/SpriteArt.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using Utility::SpriteArt::Composition;
using Utility::SpriteArt::Place;

namespace {

// One avatar: which monkey, on what colour, wearing what (and where, as a box of the picture).
struct Avatar {
    std::string_view monkey;
    Color badge;
    std::string_view extra = {};
    // In fractions of the picture: the crown's box starts at 0.31 and is 0.38 wide, so its middle
    // is 0.31 + 0.19 = 0.5.
    Rect extraBox = {};
};

// Index order is part of the match messages: append new avatars, never reorder.
const Avatar kAvatars[] = {
    {"🐵", Color::FromBytes(255, 152, 0), "👑", {0.31f, 0.0f, 0.38f, 0.3f}},
    {"🙈", Color::FromBytes(38, 166, 154)},
    {"🙉", Color::FromBytes(142, 68, 173), "🎀", {0.58f, 0.08f, 0.3f, 0.3f}},
    {"🙊", Color::FromBytes(92, 107, 192)},
    {"🐵", Color::FromBytes(67, 160, 71), "🎩", {0.3f, -0.04f, 0.4f, 0.34f}},
    {"🐵", Color::FromBytes(229, 57, 53), "🕶️", {0.26f, 0.36f, 0.48f, 0.24f}},
    {"🐵", Color::FromBytes(251, 192, 45), "🎓", {0.28f, -0.02f, 0.44f, 0.34f}},
    {"🐒", Color::FromBytes(236, 64, 122), "🍌", {0.62f, 0.58f, 0.3f, 0.3f}},
};

Color Lighter(Color color, float amount) {
    return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount, color.b + (1 - color.b) * amount, 1};
}

// A round badge, light at the top and deeper below, with a white rim and a shine.
void PaintBadge(PixelCanvas& canvas, Color color) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const Vector2 centre{0.5f * w, 0.55f * h};
    const float radius = 0.42f * w;
    // Later fills cover earlier ones, so the order is shadow, rim, face, shine.
    canvas.FillCircle({centre.x, centre.y + 0.02f * h}, radius + 0.03f * w, Color{0, 0, 0, 0.18f});
    canvas.FillCircle(centre, radius + 0.03f * w, Color::white());
    canvas.FillCircle(centre, radius,
                      Paint::Linear({0, centre.y - radius}, Lighter(color, 0.35f), {0, centre.y + radius}, color));
    canvas.FillEllipse({centre.x - 0.16f * w, centre.y - 0.24f * h}, {0.12f * w, 0.06f * h}, Color{1, 1, 1, 0.3f});
}

Sprite AvatarSprite(int index, const Avatar& avatar) {
    Composition picture;
    picture.glyphs = {std::string(avatar.monkey)};
    picture.places = {Place{.glyph = 0, .to = {0.17f, 0.2f, 0.66f, 0.66f}}};
    if (!avatar.extra.empty()) {
        picture.glyphs.emplace_back(avatar.extra);
        // Glyph 1 is the extra just appended, so both lists must grow together.
        picture.places.push_back(Place{.glyph = 1, .to = avatar.extraBox});
    }
    // The colour is copied, so the painter does not depend on `avatar` when it runs.
    picture.under = [color = avatar.badge](PixelCanvas& canvas) { PaintBadge(canvas, color); };
    return Utility::SpriteArt::Compose(MonkeyAvatarName(index), std::move(picture));
}

}  // namespace

std::string MonkeyAvatarName(int index) { return "avatars." + std::to_string(index); }

std::vector<SpritePtr> RegisterMonkeyAvatars(World& world) {
    auto& sprites = world.System<Sprites>();
    std::vector<SpritePtr> avatars;
    int index = 0;
    for (const Avatar& avatar : kAvatars) avatars.push_back(sprites.Register(AvatarSprite(index++, avatar)));
    return avatars;
}

}  // namespace Tavrix::Game::Scene
