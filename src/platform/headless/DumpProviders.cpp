#include "platform/headless/DumpProviders.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

using nlohmann::json;

namespace {

// Canvas coordinates to a hundredth of a unit: enough to aim a tap, short to read.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

json DescribeObject(const GameObject& object) {
    json summary = {{"active", object.activeInHierarchy()}};
    if (auto* text = object.GetComponent<Text>()) summary["text"] = text->text;
    if (auto* image = object.GetComponent<Image>(); image && image->sprite) summary["sprite"] = image->sprite->name;
    if (auto* button = object.GetComponent<Button>()) summary["interactable"] = button->IsInteractable();
    if (auto* field = object.GetComponent<InputField>()) {
        summary["input"] = field->text();
        summary["interactable"] = field->IsInteractable();
    }
    const auto sources = object.GetComponents<AudioSource>();
    if (!sources.empty()) summary["playing"] = nullptr;
    for (auto* source : sources)
        if (source->isPlaying() && source->clip) summary["playing"] = source->clip->name;
    return summary;
}

json Objects(const World& world) {
    json objects = json::object();
    // Siblings that share a name share a path; the first one is the one `tap` and Find reach.
    world.ForEachObject([&objects](GameObject& object) { objects.emplace(object.path(), DescribeObject(object)); },
                        true);
    return objects;
}

// The canvas rectangle around where `object` is drawn (its corners as scaled and rotated now).
Rect DrawnRect(const RectTransform& rt) {
    const Rect local = rt.rect();
    const Affine2D toCanvas = rt.LocalToCanvas();
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (Vector2 corner : {local.min(), local.max(), Vector2{local.x, local.y + local.height},
                           Vector2{local.x + local.width, local.y}}) {
        const Vector2 p = toCanvas.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The share of the object's rectangle where a tap would not reach its click handler: something drawn
// over it takes the tap there, or that part lies off the canvas. Sampled at the centres of a 16 × 16 grid
// laid over the rectangle as drawn, so a rotated button is sampled inside its own corners.
double CoveredShare(const UiSystem& ui, const Tappable& tappable) {
    constexpr int kSteps = 16;
    GameObject* object = tappable.object.get();
    if (!object) return 1;
    const Component* handler = FindPointerHandler<IPointerClickHandler>(object);
    const RectTransform& rt = object->rectTransform();
    const Rect local = rt.rect();
    const Affine2D toCanvas = rt.LocalToCanvas();
    const Rect canvas{0, 0, RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};
    int elsewhere = 0;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            const Vector2 p = toCanvas.Apply({local.x + local.width * (column + 0.5f) / kSteps,
                                              local.y + local.height * (row + 0.5f) / kSteps});
            if (!canvas.Contains(p) || FindPointerHandler<IPointerClickHandler>(ui.HitTest(p)) != handler)
                ++elsewhere;
        }
    }
    return std::round(1000.0 * elsewhere / (kSteps * kSteps)) / 1000;
}

json RectJson(const Rect& r) {
    return {{"x", Rounded(r.x)}, {"y", Rounded(r.y)}, {"width", Rounded(r.width)}, {"height", Rounded(r.height)}};
}

json Tappables(World& world) {
    auto& ui = world.System<UiSystem>();
    ui.RunLayout();  // places what the next frame would draw, even before the first one
    json list = json::array();
    for (const auto& tappable : ui.Tappables()) {
        list.push_back({{"path", tappable.path},
                        {"label", tappable.label},
                        {"kind", ToString(tappable.kind)},
                        {"interactable", tappable.interactable},
                        {"reachable", tappable.reachable},
                        {"x", Rounded(tappable.center.x)},
                        {"y", Rounded(tappable.center.y)},
                        {"rect", RectJson(tappable.object ? DrawnRect(tappable.object->rectTransform()) : Rect{})},
                        {"covered", CoveredShare(ui, tappable)}});
    }
    return list;
}

json Focus(World& world) {
    auto* field = world.System<UiSystem>().focusedInputField();
    return field ? json(field->gameObject().path()) : json(nullptr);
}

}  // namespace

DumpProviders::DumpProviders(World& world) : _world(world) { RegisterEngineProviders(); }

void DumpProviders::RegisterEngineProviders() {
    World& world = _world;
    Register("scene", [&world] { return json(world.sceneName()); });
    Register("frame", [&world] { return json(world.time().frameCount()); });
    Register("time", [&world] { return json(world.time().realtimeSinceStartup()); });
    Register("objects", [&world] { return Objects(world); });
    Register("tappables", [&world] { return Tappables(world); });
    Register("focus", [&world] { return Focus(world); });
}

void DumpProviders::Register(std::string name, DumpProvider provider) {
    _providers.insert_or_assign(std::move(name), std::move(provider));
}

void DumpProviders::Unregister(std::string_view name) {
    if (auto it = _providers.find(name); it != _providers.end()) _providers.erase(it);
}

bool DumpProviders::Has(std::string_view name) const { return _providers.find(name) != _providers.end(); }

std::vector<std::string> DumpProviders::names() const {
    std::vector<std::string> names;
    for (const auto& [name, provider] : _providers) names.push_back(name);
    return names;
}

json DumpProviders::Dump() const {
    json state = json::object();
    for (const auto& [name, provider] : _providers) state[name] = provider();
    return state;
}

json DumpProviders::Dump(std::string_view name) const {
    const auto found = _providers.find(name);
    if (found == _providers.end()) return Dump();
    json state = json::object();
    state[found->first] = found->second();
    return state;
}

}  // namespace Engine
