/*
 * Decides whether a button reacts to the pointer and which tint it shows, with `_pressed` carrying
 * the state from the down event to the tint.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupState::Of(gameObject()).interactable;
}

Color Button::currentTint() const {
    // Tested first, so a button switched off while held shows the disabled tint.
    if (!IsInteractable()) return disabledTint;
    return _pressed ? pressedTint : Color::white();
}

Graphic* Button::tintTarget() const {
    if (auto* target = targetGraphic.get()) return target;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
