#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the frame's typed text, backspaces and
// submit key from Input (the UI system feeds it). A tap elsewhere or submit ends the edit. The text is
// shown through a child Text; the placeholder is shown while the text is empty.

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Engine {

class InputField : public Component, public IPointerClickHandler {
public:
    Ref<Text> textComponent;   // shows the text
    Ref<Text> placeholder;     // enabled while the text is empty
    int characterLimit = 0;    // in characters (not bytes); 0: no limit
    bool interactable = true;
    Event<const std::string&> onValueChanged;  // after every change of the text, typed or set
    Event<const std::string&> onEndEdit;       // the field lost focus (submit or a tap elsewhere)

    Ref<Graphic> targetGraphic;  // tinted by the feedback (on this object or inside it); unset: the own Graphic
    Color focusedTint{0.92f, 0.96f, 1.0f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    const std::string& text() const { return _text; }
    // Replaces the text (cut to characterLimit); onValueChanged fires when it changed.
    void text(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool IsInteractable() const;
    bool isFocused() const;
    // Takes the keyboard (ends the edit of the field that had it); refused while not interactable.
    void ActivateInputField();
    // Gives the keyboard up; onEndEdit fires if this field had it.
    void DeactivateInputField();
    // Applies one frame of keyboard input: backspaces first, then the typed text, then submit.
    void ProcessKeys(const Input& input);

    // The tint the feedback applies now (white when idle) and the graphic it goes on.
    Color currentTint() const;
    Graphic* tintTarget() const;

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void Start() override { RefreshDisplay(); }
    void OnDisable() override;

private:
    std::string Limited(std::string value) const;
    void RefreshDisplay();

    std::string _text;
};

}  // namespace Engine
