#pragma once
// The state the scripted driver's `dump` prints and its `expect` checks: one JSON object whose top-level
// members come from named providers. The engine provides
//   "scene"      the loaded scene's name
//   "frame"      frames run so far;  "time": real seconds since start
//   "objects"    every object by hierarchy path, inactive ones too: {"active", and where the object has
//                the component "text", "sprite", "interactable", "input" (an input field's text),
//                "playing" (the name of the clip its AudioSource plays, or null)}
//   "tappables"  every visible object that reacts to a tap, in drawing order:
//                {"path", "label", "kind", "interactable", "reachable", "x", "y" (its centre),
//                 "rect" {"x", "y", "width", "height"} (lower-left corner and size, as drawn),
//                 "covered" (0..1, the share of the rect where a tap reaches something else or
//                 falls off the canvas)}
//   "focus"      the path of the input field that has the keyboard, or null
// and later subsystems add their own (e.g. "player" with the save record) with Register.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/World.h"

namespace Engine {

using DumpProvider = std::function<nlohmann::json()>;

class DumpProviders final : public WorldSystem {
public:
    explicit DumpProviders(World& world);

    // Adds (or replaces) the top-level member `name`; the provider runs on every dump.
    void Register(std::string name, DumpProvider provider);
    // Removes it again (a manager that registered itself does this when it is destroyed).
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    std::vector<std::string> names() const;

    // The whole state now, members in name order.
    nlohmann::json Dump() const;
    // The state with only the member `name` (a check of one value need not build the rest: the
    // tappables' coverage alone costs tens of milliseconds); the whole state when no provider has it.
    nlohmann::json Dump(std::string_view name) const;

private:
    void RegisterEngineProviders();

    World& _world;
    std::map<std::string, DumpProvider, std::less<>> _providers;
};

}  // namespace Engine
