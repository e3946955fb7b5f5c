/*
 * Does the singleton registry's work that needs no template parameter: it cuts dotted class names
 * into parts, places a manager's object in a tree of objects matching its namespace, and clears
 * out the world before a scene load.
 */
#include "foundation/Singleton.h"

#include <vector>

namespace Tavrix::Core::detail {

namespace {
std::vector<std::string_view> SplitAtDots(std::string_view fullName) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = fullName.find('.', start);
        // On the last part dot is npos, and the oversized length makes substr stop at the end of
        // the text. A name without dots still gives one part, so parts.back() has an element to
        // return.
        parts.push_back(fullName.substr(start, dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Makes `go` a root object that survives scene loads.
void MakePersistentRoot(Engine::GameObject& go) {
    if (go.parent()) go.SetParent(nullptr);
    go.world().DontDestroyOnLoad(&go);
}
}  // namespace

std::string_view ShortName(std::string_view fullName) {
    const size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

void FileUnderNamespace(Engine::GameObject& go, std::string_view fullName) {
    const std::vector<std::string_view> parts = SplitAtDots(fullName);
    go.name(std::string(parts.back()));
    if (parts.size() == 1) {
        MakePersistentRoot(go);
        return;
    }
    Engine::World& world = go.world();
    std::string prefix;
    Engine::GameObject* parent = nullptr;
    // The last part names the object itself, so the loop stops before it.
    // "Tavrix.Core.NotificationSystem.NotificationCenter" gives the paths Tavrix, Tavrix/Core and
    // Tavrix/Core/NotificationSystem; a level that Find returns is reused, so managers of one
    // namespace share it.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string path = prefix + std::string(parts[i]);
        Engine::GameObject* level = world.Find(path);
        if (!level) level = world.CreateGameObject(std::string(parts[i]), parent);
        if (i == 0) MakePersistentRoot(*level);
        parent = level;
        prefix = path + "/";
    }
    go.SetParent(parent);
}

void RemoveAllAndLoad(const std::string& sceneName) {
    Engine::World& world = Engine::World::Current();
    // Lists components, not objects: an object carrying three of them comes up three times, in the
    // logged count too.
    const auto found = world.FindObjectsOfType<Engine::Component>();
    Utility::Log::l("find {0} objects", found.size());
    // Destruction waits for the end of the frame, so every object found is still whole here.
    for (Engine::Component* component : found) {
        Utility::Log::l("Removing {0}", component->gameObject().name());
        world.Destroy(&component->gameObject());
    }
    world.LoadScene(sceneName);
}

}  // namespace Tavrix::Core::detail
