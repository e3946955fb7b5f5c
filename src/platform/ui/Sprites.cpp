/*
 * Keeps sprites in two maps, the registered ones and the placeholders made when a lookup fails.
 * Find looks in the registered map first, so a sprite registered late takes over from its
 * placeholder, while handles handed out earlier keep the old picture.
 */
#include "platform/ui/Sprites.h"

#include <memory>

#include "platform/Diagnostics.h"
#include "platform/ui/PixelCanvas.h"

namespace Engine {

namespace {

void PaintPlaceholder(PixelCanvas& canvas) {
    const Color magenta = Color::FromBytes(255, 0, 220);
    // Eight cells across, but none under 8 pixels: a canvas 128 wide gets 16-pixel cells, one 40
    // wide gets 8-pixel cells.
    const float cell = std::max(8.0f, static_cast<float>(canvas.width()) / 8);
    for (int row = 0; row * cell < canvas.height(); ++row)
        for (int column = 0; column * cell < canvas.width(); ++column)
            canvas.FillRect({column * cell, row * cell, cell, cell}, (row + column) % 2 ? Color::black() : magenta);
}

}  // namespace

SpritePtr Sprites::Register(Sprite sprite) {
    // Copied first, because the move below empties the sprite and the map still needs its key.
    std::string name = sprite.name;
    auto made = std::make_shared<const Sprite>(std::move(sprite));
    _sprites[std::move(name)] = made;
    return made;
}

SpritePtr Sprites::Find(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    if (auto it = _placeholders.find(name); it != _placeholders.end()) return it->second;
    Warn("no sprite named \"{}\"; showing a placeholder", name);
    Sprite placeholder;
    placeholder.name = std::string(kMissingPrefix) + std::string(name);
    placeholder.paint = PaintPlaceholder;
    auto made = std::make_shared<const Sprite>(std::move(placeholder));
    _placeholders.emplace(std::string(name), made);
    return made;
}

std::vector<std::string> Sprites::names() const {
    std::vector<std::string> out;
    out.reserve(_sprites.size());
    for (const auto& [name, sprite] : _sprites) out.push_back(name);
    return out;
}

}  // namespace Engine
