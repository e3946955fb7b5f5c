/*
 * Routes pointer input to components, runs layout and builds the draw list. OnInput merges queued
 * taps into the frame's input and passes each down and up event to PointerDown and PointerUp,
 * which share one press record per pointer id. OnRender lays out before it draws, so the commands
 * carry the new rectangles. Hit testing and drawing go through the tree in the same order, parents
 * before children and inactive subtrees skipped, which is why the last target found is the one on
 * top.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace Engine {

namespace {

// The group state is combined on the way down, so a visitor gets the effect of the groups above
// without climbing the parents itself. This must stay the order DrawObject uses, or taps would
// land on something other than what is seen on top.
void WalkInOrder(GameObject& go, GroupState parent, const std::function<void(GameObject&, const GroupState&)>& visit) {
    if (!go.activeSelf()) return;
    const GroupState state = GroupState::Combine(parent, go);
    visit(go, state);
    for (int i = 0; i < go.childCount(); ++i) WalkInOrder(*go.GetChild(i), state, visit);
}

bool IsRaycastTarget(const Graphic& graphic) {
    if (!graphic.enabled() || !graphic.raycastTarget) return false;
    const Rect r = graphic.rectTransform().rect();
    return r.width > 0 && r.height > 0;
}

// True when a tap could land somewhere in the subtree of `go`: a raycast target not under a group that
// lets taps through.
bool HasRaycastTargetInside(GameObject& go, GroupState parent) {
    if (!go.activeSelf()) return false;
    const GroupState state = GroupState::Combine(parent, go);
    // A state that lets taps through rules out the graphics on this object, but the children are
    // still searched, each judged by its own combined state.
    if (state.blocksRaycasts) {
        for (const auto& component : go.components())
            if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && IsRaycastTarget(*graphic))
                return true;
    }
    for (int i = 0; i < go.childCount(); ++i)
        if (HasRaycastTargetInside(*go.GetChild(i), state)) return true;
    return false;
}

// The text of the first active, enabled Text on `go` or below it.
std::string FirstLabel(const GameObject& go) {
    if (!go.activeInHierarchy()) return {};
    for (const auto& component : go.components())
        if (auto* text = dynamic_cast<const Text*>(component.get()); text && text->enabled()) return text->text;
    // An empty result moves the search on to the next child. An enabled Text with an empty string
    // ends the search on its own object, so its children are not asked.
    for (int i = 0; i < go.childCount(); ++i)
        if (auto label = FirstLabel(*go.GetChild(i)); !label.empty()) return label;
    return {};
}

Vector2 CanvasCenter(const RectTransform& rt) { return rt.LocalToCanvas().Apply(rt.rect().center()); }

// Scaling by `s` around the canvas point `p`.
Affine2D ScaleAbout(Vector2 p, float s) { return {s, 0, 0, s, p.x - s * p.x, p.y - s * p.y}; }

// Exact comparison is enough: a matrix that is almost the identity just costs an extra
// multiplication in ApplyFeedback.
bool IsIdentity(const Affine2D& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
}

// The fixed-advance estimate used until a backend provides font metrics.
Vector2 EstimateText(const Text& text, float wrapWidth) {
    constexpr float kAdvance = 0.55f;     // average glyph width per font size
    constexpr float kLineHeight = 1.2f;   // line pitch per font size
    float widest = 0;
    int lines = 0;
    std::string_view rest = text.text;
    while (true) {
        const size_t newline = rest.find('\n');
        const float width = static_cast<float>(Utf8::Length(rest.substr(0, newline))) * kAdvance * text.fontSize;
        // Twenty characters at size 48 come to 20 × 0.55 × 48 = 528 units; wrapped at 200 that is
        // ceil(2.64) = 3 lines, 200 wide and 3 × 1.2 × 48 = 172.8 high. A wrapWidth of zero or
        // less turns wrapping off.
        if (wrapWidth > 0 && width > wrapWidth) {
            lines += static_cast<int>(std::ceil(width / wrapWidth));
            widest = std::max(widest, wrapWidth);
        } else {
            // An empty line counts too, so an empty string still measures one line high and a
            // trailing newline adds a line.
            lines += 1;
            widest = std::max(widest, width);
        }
        if (newline == std::string_view::npos) break;
        rest = rest.substr(newline + 1);
    }
    return {widest, static_cast<float>(lines) * kLineHeight * text.fontSize};
}

}  // namespace

const char* ToString(Tappable::Kind kind) {
    switch (kind) {
    case Tappable::Kind::Button: return "Button";
    case Tappable::Kind::InputField: return "InputField";
    case Tappable::Kind::ClickHandler: return "ClickHandler";
    }
    return "?";
}

// ---- frame hooks -----------------------------------------------------------------------------------

void UiSystem::OnInput() {
    Input& input = _world.input();
    for (const auto& event : _queued) input.PushPointer(event);
    // Emptied before any handler runs, so a TapAt made from a handler waits for the next OnInput
    // instead of being lost here.
    _queued.clear();
    // Handlers may push input of their own; walk what the frame brought.
    const std::vector<PointerEvent> events = input.pointerEvents();
    for (const auto& event : events) {
        if (event.type == PointerEvent::Type::Down) PointerDown(event);
        if (event.type == PointerEvent::Type::Up) PointerUp(event);
    }
    // Keys come after the pointer events, so a press that ended the edit in this frame also keeps
    // the frame's keys from the old field.
    if (auto* field = _focused.get()) field->ProcessKeys(input);
}

void UiSystem::OnRender() {
    // Layout runs even when no draw list is wanted, because hit tests and Tappables read the same
    // rectangles.
    RunLayout();
    if (_wantDrawList) BuildDrawList();
}

void UiSystem::OnShutdown() {
    _presses.clear();
    _queued.clear();
    _focused.Reset();
}

// ---- pointer handling ------------------------------------------------------------------------------

void UiSystem::PointerDown(const PointerEvent& event) {
    GameObject* hit = HitTest(event.position);
    Component* down = FindPointerHandler<IPointerDownHandler>(hit);
    Component* click = FindPointerHandler<IPointerClickHandler>(hit);
    // A press anywhere but on the field being edited ends the edit.
    if (auto* field = _focused.get(); field && field != click) Focus(nullptr);

    Press press;
    press.position = event.position;
    // The down handler's object comes first, then the click handler's; with neither, the press
    // belongs to no object.
    press.object = down ? &down->gameObject() : click ? &click->gameObject() : nullptr;
    press.upHandler = FindPointerHandler<IPointerUpHandler>(hit);
    press.clickHandler = click;
    // Stored before the down handler is called, and even when nothing was hit, so the matching up
    // event finds its record. A second down with the same id replaces the first.
    _presses[event.pointerId] = press;

    if (!down) return;
    PointerEventData data{event.position, event.position, event.pointerId, hit, press.object};
    dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(data);
}

void UiSystem::PointerUp(const PointerEvent& event) {
    auto it = _presses.find(event.pointerId);
    if (it == _presses.end()) return;
    // Taken out of the map before any handler runs, so the pointer id is free again whatever the
    // handlers do.
    const Press press = std::move(it->second);
    _presses.erase(it);

    GameObject* hit = HitTest(event.position);
    const PointerEventData data{event.position, press.position, event.pointerId, hit, press.object};
    // The up goes to the handler found at press time, even if the pointer has since left it,
    // provided that it is still active and enabled.
    if (auto* up = press.upHandler.get(); up && up->isActiveAndEnabled())
        dynamic_cast<IPointerUpHandler*>(up)->OnPointerUp(data);
    // The up handler may have hidden or destroyed things; ask again who is under the pointer.
    Component* click = FindPointerHandler<IPointerClickHandler>(HitTest(event.position));
    // Both ends must lead to the same component: pressing one button and releasing on another
    // clicks neither, while sliding between two children of one button still clicks it. The null
    // check keeps a press and release over empty space from matching.
    if (click && click == press.clickHandler.get()) dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(data);
}

// Nothing happens until the next OnInput, which then handles the down and the up in the same
// frame, along the same path as other pointer events.
void UiSystem::TapAt(Vector2 canvasPoint, int pointerId) {
    _queued.push_back({PointerEvent::Type::Down, canvasPoint, pointerId});
    _queued.push_back({PointerEvent::Type::Up, canvasPoint, pointerId});
}

void UiSystem::Focus(InputField* field) {
    InputField* previous = _focused.get();
    if (previous == field) return;
    // The focus moves before onEndEdit is invoked, so a listener already sees the new state and
    // may call Focus itself. Passing nullptr just ends the edit.
    _focused = field;
    if (previous) previous->onEndEdit.Invoke(previous->text());
}

// ---- queries ---------------------------------------------------------------------------------------

std::vector<GameObject*> UiSystem::RootsInDrawingOrder() const {
    auto roots = _world.RootObjects();
    auto order = [](const GameObject* root) {
        auto* canvas = root->GetComponent<Canvas>();
        return canvas && canvas->enabled() ? canvas->sortingOrder : 0;
    };
    // The sort is stable so that roots with equal order stay as RootObjects lists them. A root
    // without an enabled Canvas counts as 0: orders 5, none and -1 come out as -1, none, 5.
    std::stable_sort(roots.begin(), roots.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
    return roots;
}

void UiSystem::ForEachInDrawingOrder(const std::function<void(GameObject&, const GroupState&)>& visit) const {
    for (auto* root : RootsInDrawingOrder()) WalkInOrder(*root, {}, visit);
}

// The result need not have a handler; callers climb from it to find one. A target without a
// handler therefore still covers whatever is drawn beneath it.
GameObject* UiSystem::HitTest(Vector2 canvasPoint) const {
    // The last target found in drawing order is the one drawn on top.
    GameObject* hit = nullptr;
    ForEachInDrawingOrder([&](GameObject& go, const GroupState& state) {
        if (!state.blocksRaycasts) return;
        for (const auto& component : go.components()) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && IsRaycastTarget(*graphic) && go.rectTransform().ContainsCanvasPoint(canvasPoint)) {
                hit = &go;
                return;
            }
        }
    });
    return hit;
}

std::vector<Tappable> UiSystem::Tappables() const {
    std::vector<Tappable> found;
    ForEachInDrawingOrder([&](GameObject& go, const GroupState& state) {
        Component* handler = nullptr;
        for (const auto& component : go.components())
            if (component->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(component.get()))
                handler = handler ? handler : component.get();
        // A handler gets its taps through a raycast target on its object or below, so one with no
        // such target is left out, as is one faded to nothing.
        if (!handler || state.alpha <= 0 || !HasRaycastTargetInside(go, GroupState::Of(go))) return;

        Tappable tappable;
        tappable.object = &go;
        tappable.path = go.path();
        tappable.center = CanvasCenter(go.rectTransform());
        tappable.label = FirstLabel(go);
        if (auto* button = dynamic_cast<Button*>(handler)) {
            tappable.kind = Tappable::Kind::Button;
            tappable.interactable = button->IsInteractable();
        } else if (auto* field = dynamic_cast<InputField*>(handler)) {
            tappable.kind = Tappable::Kind::InputField;
            tappable.interactable = field->IsInteractable();
        }
        // Runs the same search a real tap at the centre would. A button whose middle is covered
        // counts as unreachable even if its edges are free, and so does one whose centre lies on a
        // child with its own click handler.
        tappable.reachable = FindPointerHandler<IPointerClickHandler>(HitTest(tappable.center)) == handler;
        found.push_back(std::move(tappable));
    });
    return found;
}

// ---- layout and drawing ----------------------------------------------------------------------------

void UiSystem::RunLayout() {
    // Finding the groups is a walk over every object and component, dearer than their laying out; it is
    // done again only once the hierarchy or what runs in it has changed.
    if (_layoutGroupsVersion != _world.structureVersion()) {
        _layoutGroups.clear();
        for (auto* group : _world.FindObjectsOfType<LayoutGroup>())
            if (group->enabled()) _layoutGroups.emplace_back(group);
        _layoutGroupsVersion = _world.structureVersion();
    }
    // The list outlives the frame that built it, so a reference may have become empty by now and
    // is skipped.
    for (auto& group : _layoutGroups)
        if (auto* running = group.get()) running->SetLayout();
}

// Layout can measure text without a UI system or a backend measurer; either gap falls back to the
// estimate.
Vector2 UiSystem::MeasureText(World& world, const Text& text, float wrapWidth) {
    if (auto* ui = world.FindSystem<UiSystem>(); ui && ui->_textMeasurer) return ui->_textMeasurer(text, wrapWidth);
    return EstimateText(text, wrapWidth);
}

void UiSystem::BuildDrawList() {
    _drawList.commands.clear();
    // Tints pile up during one walk and apply to graphics drawn after they are collected, which
    // covers targets on the button's own object and below it.
    _tints.clear();
    for (auto* root : RootsInDrawingOrder()) DrawObject(*root, {}, {});
}

void UiSystem::CollectFeedback(GameObject& object, Affine2D& press) {
    for (const auto& component : object.components()) {
        if (auto* button = dynamic_cast<const Button*>(component.get()); button && button->isActiveAndEnabled()) {
            // White leaves a colour unchanged when multiplied, so it is not worth an entry.
            if (auto* target = button->tintTarget(); target && button->currentTint() != Color::white())
                _tints.push_back({target, button->currentTint()});
            // Scaling about the centre keeps it in place: at scale 0.9 around x = 100 the offset
            // is 100 - 90 = 10, so 100 stays 100 and 200 becomes 190. The product on the right
            // applies an inner button's scale before that of a pressed parent.
            if (button->isPressed() && button->pressedScale != 1)
                press = press * ScaleAbout(CanvasCenter(object.rectTransform()), button->pressedScale);
        } else if (auto* field = dynamic_cast<const InputField*>(component.get()); field && field->isActiveAndEnabled()) {
            if (auto* target = field->tintTarget(); target && field->currentTint() != Color::white())
                _tints.push_back({target, field->currentTint()});
        }
    }
}

void UiSystem::DrawObject(GameObject& object, GroupState parent, Affine2D press) {
    if (!object.activeSelf()) return;
    const GroupState state = GroupState::Combine(parent, object);
    // Must come before the graphics below are drawn, as they need this object's tint and press
    // scale.
    CollectFeedback(object, press);
    if (state.alpha > 0) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            // A graphic may add several commands or none, so the old size marks where its own
            // begin. An index stays valid when the vector grows.
            const size_t first = _drawList.commands.size();
            graphic->PopulateDrawList(_drawList, state.alpha);
            ApplyFeedback(first, *graphic, press);
        }
    }
    // The press matrix is passed by value, so a pressed button shrinks its children but not its
    // siblings.
    for (int i = 0; i < object.childCount(); ++i) DrawObject(*object.GetChild(i), state, press);
}

void UiSystem::ApplyFeedback(size_t firstCommand, const Graphic& graphic, const Affine2D& press) {
    Color tint = Color::white();
    // Several tints on one graphic multiply, so two of 0.5 give 0.25.
    for (const auto& t : _tints)
        if (t.graphic == &graphic) tint = tint * t.tint;
    const bool pressed = !IsIdentity(press);
    for (size_t i = firstCommand; i < _drawList.commands.size(); ++i) {
        auto& cmd = _drawList.commands[i];
        cmd.color = cmd.color * tint;
        // The press goes on the left because its scaling works on canvas points, after the
        // command's own transform has produced them.
        if (pressed) cmd.toCanvas = press * cmd.toCanvas;
    }
}

}  // namespace Engine
