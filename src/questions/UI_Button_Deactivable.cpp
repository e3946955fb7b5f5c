/*
 * Switches a button between usable and greyed out through one helper, which skips an empty Button
 * or ButtonGroup independently of the other.
 */
#include "questions/UI_Button_Deactivable.h"

namespace {

void Apply(UI_Button_Deactivable& self, bool active) {
    if (auto* button = self.Button.get()) button->interactable = active;
    if (auto* group = self.ButtonGroup.get()) group->alpha = active ? 1.0f : 0.5f;
}

}  // namespace

void UI_Button_Deactivable::ActivateButton() { Apply(*this, true); }

void UI_Button_Deactivable::DeActivateButton() { Apply(*this, false); }
