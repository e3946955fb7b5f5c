#pragma once
// A tappable control. It fires `onClick` when a press that began on it is released over it, and shows
// the press while the pointer is held: its target graphic is tinted and the whole button shrinks a little.
// Feedback is applied when the frame is drawn, so tweens on colour and scale are left alone.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Engine {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    Ref<Graphic> targetGraphic;  // tinted by the feedback (on this object or inside it); unset: the own Graphic
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};       // multiplies the target's colour while held
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};   // ... while not interactable
    float pressedScale = 0.94f;                      // the button's size while held (1: no shrink)

    // `interactable`, enabled, and no canvas group above it switching controls off.
    bool IsInteractable() const;
    // Held by a pointer that went down on it while it was interactable.
    bool isPressed() const { return _pressed; }
    // The tint the feedback applies now (white when idle).
    Color currentTint() const;
    // The graphic the feedback tints: targetGraphic, or the first Graphic on this object.
    Graphic* tintTarget() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace Engine
