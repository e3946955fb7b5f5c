#pragma once
// The UI's part of the frame: taps in, layout and the draw list out.
//
//   input phase:  every pointer event of the frame goes to the topmost raycast target under it and from
//                 there to the nearest down / up / click handler; the focused input field takes the keys.
//   render phase: layout groups place their children, then (when a backend asked for it) the frame's
//                 DrawList is built by walking the scene in drawing order.
//
// Drawing order: root objects in ascending Canvas.sortingOrder (ties in hierarchy order), each subtree
// parent first, children in sibling order. Taps search the same order backwards, so whatever is drawn
// on top takes the tap. Created on first use by `world.System<UiSystem>()`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class Graphic;
class InputField;
class LayoutGroup;
class Text;

// Something on screen that reacts to a tap, as the scripted test driver sees it.
struct Tappable {
    enum class Kind { Button, InputField, ClickHandler };

    Ref<GameObject> object;
    std::string path;      // "Root/Child/Grandchild"
    Vector2 center;        // canvas units, the middle of its rectangle
    std::string label;     // the text of the first active Text in it; empty when it has none
    Kind kind = Kind::ClickHandler;
    bool interactable = true;  // false: a tap lands but does nothing (a greyed-out button)
    bool reachable = true;     // a tap at `center` reaches it (nothing drawn over it there)
};
const char* ToString(Tappable::Kind kind);

// Size of a text as drawn: width of its longest line, height of all lines; wrapWidth 0 means no wrapping.
using TextMeasurer = std::function<Vector2(const Text& text, float wrapWidth)>;

class UiSystem final : public WorldSystem {
public:
    explicit UiSystem(World& world) : _world(world) {}

    void OnInput() override;
    void OnRender() override;
    void OnShutdown() override;

    // Drawing. A rendering backend switches the draw list on; headless play leaves it off.
    void wantDrawList(bool value) { _wantDrawList = value; }
    bool wantDrawList() const { return _wantDrawList; }
    // The last frame's draw list; valid until the next render phase.
    const DrawList& drawList() const { return _drawList; }
    // Runs every enabled layout group now, parents before children (the render phase does this anyway).
    void RunLayout();
    // Rebuilds drawList() from the scene now.
    void BuildDrawList();

    // Text size for layout: the backend's font metrics once set, a fixed-advance estimate until then.
    void textMeasurer(TextMeasurer measurer) { _textMeasurer = std::move(measurer); }
    static Vector2 MeasureText(World& world, const Text& text, float wrapWidth);

    // Queries for the scripted test driver.
    // The topmost raycast target at a canvas point, or nullptr; valid until objects are destroyed.
    GameObject* HitTest(Vector2 canvasPoint) const;
    // Every active, visible object that would react to a tap, in drawing order.
    std::vector<Tappable> Tappables() const;
    // Queues a press and a release at a canvas point; they reach Input in the next input phase.
    void TapAt(Vector2 canvasPoint, int pointerId = 0);

    // Keyboard focus.
    InputField* focusedInputField() const { return _focused.get(); }
    // Gives the keyboard to `field` (nullptr: to nobody); the field that loses it gets onEndEdit.
    void Focus(InputField* field);
    // Takes the keyboard away without onEndEdit (the focused field is being hidden).
    void DropFocus() { _focused.Reset(); }

    // Visits every active object in drawing order with the canvas-group state that applies to it.
    void ForEachInDrawingOrder(const std::function<void(GameObject&, const GroupState&)>& visit) const;

private:
    struct Press {
        Vector2 position;
        Ref<GameObject> object;   // whose handler took the press
        Ref<Component> upHandler;
        Ref<Component> clickHandler;
    };
    struct Tint {
        const Graphic* graphic;
        Color tint;
    };

    std::vector<GameObject*> RootsInDrawingOrder() const;
    void PointerDown(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);
    void CollectFeedback(GameObject& object, Affine2D& press);
    void DrawObject(GameObject& object, GroupState parent, Affine2D press);
    void ApplyFeedback(size_t firstCommand, const Graphic& graphic, const Affine2D& press);

    World& _world;
    bool _wantDrawList = false;
    DrawList _drawList;
    std::vector<Tint> _tints;  // feedback tints found so far in this draw walk
    TextMeasurer _textMeasurer;
    std::map<int, Press> _presses;  // by pointer id
    std::vector<PointerEvent> _queued;
    Ref<InputField> _focused;
    std::vector<Ref<LayoutGroup>> _layoutGroups;  // the enabled ones, parents first, as of the version below
    std::optional<uint64_t> _layoutGroupsVersion;
};

}  // namespace Engine
