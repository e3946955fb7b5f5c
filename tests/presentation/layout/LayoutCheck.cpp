#include "presentation/layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/RectTransform.h"
#include "platform/headless/DumpProviders.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace LayoutCheck {

using namespace Engine;

namespace {

// Rounding of the font's pixel metrics: a text may overrun its label by this much.
constexpr float kSlack = 2;
// The font's line height holds room below the last baseline for descenders and leading; up to this
// share of the font size of it may hang out of the label unseen.
constexpr float kLeading = 0.3f;

// The canvas rectangle around where `rt` is drawn.
Rect DrawnRect(const RectTransform& rt) {
    const Rect local = rt.rect();
    const Affine2D toCanvas = rt.LocalToCanvas();
    const Vector2 a = toCanvas.Apply(local.min()), b = toCanvas.Apply(local.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

float OverlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool IsInside(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* go = &object; go; go = go->parent())
        if (go == &ancestor) return true;
    return false;
}

// Something the player sees: a text with letters, or an image with a picture or a colour.
bool Paints(const Graphic& graphic, float alpha) {
    if (!graphic.enabled() || alpha * graphic.color.a <= 0.02f) return false;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) return text->text.find_first_not_of(" \n") != std::string::npos;
    return true;
}

// Where the letters of a text lie on the canvas: its measured block placed in its label by its alignment.
Rect InkOf(const Text& text, Vector2 size) {
    const Rect box = text.rectTransform().rect();
    const int anchor = static_cast<int>(text.alignment);
    const float column = static_cast<float>(anchor % 3) / 2;  // 0 left, 0.5 centre, 1 right
    const float row = 1 - static_cast<float>(anchor / 3) / 2;  // 1 upper, 0.5 middle, 0 lower
    const float width = std::min(size.x, box.width), height = std::min(size.y - kLeading * text.fontSize, box.height);
    const Rect local{box.x + (box.width - width) * column, box.y + (box.height - height) * row, width, height};
    const Affine2D toCanvas = text.rectTransform().LocalToCanvas();
    const Vector2 a = toCanvas.Apply(local.min()), b = toCanvas.Apply(local.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

// Every text fits its label, and no two texts on screen write over each other where the player sees
// both (an opaque card drawn between them hides the one beneath).
void CheckTexts(World& world, std::vector<std::string>& faults) {
    struct Drawn {
        const GameObject* object;
        Rect area;
        bool isText;
        bool opaque;
    };
    std::vector<Drawn> drawn;
    world.System<UiSystem>().ForEachInDrawingOrder([&](GameObject& go, const GroupState& state) {
        const auto* graphic = go.GetComponent<Graphic>();
        if (!graphic || !Paints(*graphic, state.alpha)) return;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!text) {
            const bool opaque = dynamic_cast<const Image*>(graphic) && state.alpha * graphic->color.a > 0.9f;
            drawn.push_back({&go, DrawnRect(go.rectTransform()), false, opaque});
            return;
        }
        const Rect box = go.rectTransform().rect();
        const Vector2 size = UiSystem::MeasureText(world, *text, text->wrap ? box.width : 0);
        if (size.x > box.width + kSlack || size.y > box.height + kSlack + kLeading * text->fontSize)
            faults.push_back(fmt::format("{}: \"{}\" needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}", go.path(),
                                         text->text, size.x, size.y, box.width, box.height));
        const Rect ink = InkOf(*text, size);
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].isText || OverlapArea(ink, drawn[i].area) <= kSlack * kSlack) continue;
            // The same words beneath are the label's drop shadow.
            if (const auto* under = drawn[i].object->GetComponent<Text>(); under && under->text == text->text) continue;
            const Rect both = Intersection(ink, drawn[i].area);
            bool hidden = false;
            for (size_t k = i + 1; k < drawn.size() && !hidden; ++k)
                hidden = drawn[k].opaque && Contains(drawn[k].area, both);
            if (!hidden)
                faults.push_back(fmt::format("{}: \"{}\" is written over {}", go.path(), text->text,
                                             drawn[i].object->path()));
        }
        drawn.push_back({&go, ink, true, false});
    });
}

// An option must lie on the canvas, and nothing it does not own may be drawn over it.
void CheckOption(World& world, const GameObject& option, std::vector<std::string>& faults) {
    const Rect own = DrawnRect(option.rectTransform());
    const Rect canvas{0, 0, RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};
    if (OverlapArea(own, canvas) < own.width * own.height - 1)
        faults.push_back(fmt::format("{}: lies partly off the canvas", option.path()));
    bool drawnAfter = false;
    world.System<UiSystem>().ForEachInDrawingOrder([&](GameObject& go, const GroupState& state) {
        if (&go == &option) drawnAfter = true;
        if (!drawnAfter || IsInside(go, option)) return;
        const auto* graphic = go.GetComponent<Graphic>();
        if (!graphic || !Paints(*graphic, state.alpha)) return;
        if (OverlapArea(DrawnRect(go.rectTransform()), own) > kSlack * kSlack)
            faults.push_back(fmt::format("{}: {} is drawn over it", option.path(), go.path()));
    });
}

void CheckTappables(World& world, const std::vector<std::string>& options, const std::vector<std::string>& underlays,
                    std::vector<std::string>& faults) {
    const nlohmann::json dump = world.System<DumpProviders>().Dump();
    for (const auto& tappable : dump["tappables"]) {
        const std::string path = tappable["path"];
        if (std::find(underlays.begin(), underlays.end(), path) != underlays.end()) continue;
        const double covered = tappable["covered"];
        const bool isOption = std::find(options.begin(), options.end(), path) != options.end();
        // A shade over the whole of a button (a popup's) is meant; part of one hidden is not.
        if ((isOption && covered > 0) || (covered > 0 && covered < 1))
            faults.push_back(fmt::format("{}: {:.0f} % of it does not take a tap", path, covered * 100));
    }
    for (const auto& path : options) {
        const GameObject* option = world.Find(path);
        if (!option || !option->activeInHierarchy())
            faults.push_back(fmt::format("{}: the option is not on screen", path));
        else
            CheckOption(world, *option, faults);
    }
}

}  // namespace

struct GameFont::Fonts {
    FontSet set;
    std::unique_ptr<TextCache> texts;
};

GameFont::GameFont() = default;

bool GameFont::Open(World& world, std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    FontFiles files;
    _fonts = std::make_unique<Fonts>();
    if (!LocateFonts(files, error) || !_fonts->set.Open(files, error)) return false;
    // Measuring needs no renderer: only drawing makes textures.
    _fonts->texts = std::make_unique<TextCache>(nullptr, _fonts->set);
    _world = &world;
    world.System<UiSystem>().textMeasurer([texts = _fonts->texts.get()](const Text& text, float wrapWidth) {
        return texts->Measure({text.text, static_cast<int>(std::lround(text.fontSize)), text.fontStyle,
                               wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0,
                               LineAlign::Left});
    });
    return true;
}

GameFont::~GameFont() {
    if (_world) _world->System<UiSystem>().textMeasurer(nullptr);
}

std::vector<std::string> Faults(World& world, const std::vector<std::string>& options,
                                const std::vector<std::string>& underlays) {
    std::vector<std::string> faults;
    world.System<UiSystem>().RunLayout();
    CheckTexts(world, faults);
    CheckTappables(world, options, underlays, faults);
    return faults;
}

}  // namespace LayoutCheck
