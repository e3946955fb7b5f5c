/*
 * Keeps the edited string and mirrors it into the child texts. ProcessKeys builds a new string
 * from one frame of input and hands it to text(), which limits it, stores it, refreshes the
 * display and then notifies. Focus is not stored here: the UI system holds the focused field, and
 * the focus methods ask it or tell it.
 */
#include "platform/ui/InputField.h"

#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace Engine {

namespace {

// A one-line field: line breaks, tabs and other control characters typed into it are dropped.
std::string Printable(const std::string& typed) {
    std::string out;
    out.reserve(typed.size());
    // The unsigned comparison keeps the bytes of multi-byte UTF-8 characters, which are 0x80 and
    // above and would be negative where char is signed.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

void InputField::text(std::string value) {
    value = Limited(std::move(value));
    // Compared after the cut, so typing past the limit leaves the text equal and raises no event.
    if (value == _text) return;
    _text = std::move(value);
    RefreshDisplay();
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    _text = Limited(std::move(value));
    RefreshDisplay();
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupState::Of(gameObject()).interactable;
}

bool InputField::isFocused() const {
    auto* ui = world().FindSystem<UiSystem>();
    return ui && ui->focusedInputField() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) world().System<UiSystem>().Focus(this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) world().System<UiSystem>().Focus(nullptr);
}

void InputField::ProcessKeys(const Input& input) {
    std::string next = _text;
    for (int i = 0; i < input.backspaces(); ++i) Utf8::PopBack(next);
    next += Printable(input.text());
    text(std::move(next));
    // Comes last, so onValueChanged for this frame's typing is raised before the edit ends.
    if (input.submitted()) DeactivateInputField();
}

Color InputField::currentTint() const {
    if (!IsInteractable()) return disabledTint;
    return isFocused() ? focusedTint : Color::white();
}

Graphic* InputField::tintTarget() const {
    if (auto* target = targetGraphic.get()) return target;
    return GetComponent<Graphic>();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    // A hidden field loses the keyboard quietly: its panel is going away, nobody is editing any more.
    if (auto* ui = world().FindSystem<UiSystem>(); ui && ui->focusedInputField() == this) ui->DropFocus();
}

std::string InputField::Limited(std::string value) const {
    // A limit of 0 or below cuts nothing. resize counts bytes, so the character limit is first
    // turned into a byte length.
    if (characterLimit > 0) value.resize(Utf8::PrefixBytes(value, static_cast<size_t>(characterLimit)));
    return value;
}

void InputField::RefreshDisplay() {
    if (auto* shown = textComponent.get()) shown->text = _text;
    if (auto* hint = placeholder.get()) hint->enabled(_text.empty());
}

}  // namespace Engine
