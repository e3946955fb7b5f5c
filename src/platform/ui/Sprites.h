#pragma once
// The named-sprite registry. The sprite catalogue registers every picture at start-up; code asks for
// them by name. Asking for a name nobody registered is a data error, not a crash: it is reported once
// and answered with a loud placeholder (a magenta and black checkerboard) so the hole shows on screen.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Sprite.h"

namespace Engine {

class Sprites final : public WorldSystem {
public:
    explicit Sprites(World&) {}

    // Adds a sprite (replacing one of the same name) and returns the shared handle to it.
    SpritePtr Register(Sprite sprite);
    // The sprite of that name, or the placeholder (never null); a missing name is reported once.
    SpritePtr Find(std::string_view name);
    bool Contains(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }
    // Every registered name, sorted.
    std::vector<std::string> names() const;

    // Name prefix of placeholder sprites: "missing:" + the name asked for.
    static constexpr std::string_view kMissingPrefix = "missing:";

private:
    std::map<std::string, SpritePtr, std::less<>> _sprites;
    std::map<std::string, SpritePtr, std::less<>> _placeholders;  // one per missing name
};

}  // namespace Engine
