#pragma once
// A button that can be greyed out: switched off, it takes no taps and shows at half strength.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class UI_Button_Deactivable : public Engine::Component {
public:
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::CanvasGroup> ButtonGroup;

    // Interactable, full alpha.
    void ActivateButton();
    // Not interactable, alpha 0.5.
    void DeActivateButton();
};
