#pragma once
// What a player would see wrong on the screen now: an option off the canvas, covered by something
// drawn over it or unreachable by a tap, and any text that does not fit its label at the game's font.
// The check reads the scene generically (every tappable, every text, the options the question dump
// lists), so panels and screens added later are covered without being named here.

#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/sdl/FontMeasure.h"

namespace LayoutCheck {

// The game's text font opened without a window, measuring the way the window's renderer lays text
// out; while it lives, the world's layout measures with it too.
class GameFont {
public:
    // False, with the reason in `error`, when the fonts cannot be found or opened.
    bool Open(Engine::World& world, std::string& error);
    GameFont();
    ~GameFont();

private:
    std::unique_ptr<Engine::FontMeasure> _fonts;
    Engine::World* _world = nullptr;
};

// One line per fault, each naming the object's path; empty when the screen is sound.
// `options` are the paths of the answers on screen: they must be neither covered nor off the canvas.
// `underlays` are tap areas meant to lie under the answers (a catch-all around a moving answer).
std::vector<std::string> Faults(Engine::World& world, const std::vector<std::string>& options,
                                const std::vector<std::string>& underlays = {});

}  // namespace LayoutCheck
