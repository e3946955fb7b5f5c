#pragma once
// The game's one message box: a heading, a text, up to three authored buttons (yes, no, ok) and the way
// it goes away (a button, a real-time timer, or the code that opened it). A new set-up replaces whatever
// it showed; custom button labels last for one showing only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/EnumUtil.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game {

// How a popup goes away (flags; only the exact value Timed starts the hide timer).
enum class TypeOfPopUp : int32_t {
    Timed = 1,
    Buttoned = 2,
    TimedAndButtoned = 3,
    Evented = 4,
    TimedAndEvented = 5,
    ButtonedAndEvented = 6,
    TimedAndButtonedAndEvented = 7,
};

// Which buttons a popup shows.
enum class TypeOfPopUpButtons : int32_t { YesNo = 0, Ok = 1, NoButton = 2 };

// The kind of one authored button; its name is the button's default label.
enum class PopUpButtons : int32_t { Yes = 0, No = 1, Ok = 2 };

// One authored button of the popup.
struct PopUpButtonInfo {
    // An entry whose ButtonElement is the name of `kind`.
    static PopUpButtonInfo For(PopUpButtons kind, Engine::Button* button, Engine::Text* label);

    std::string ButtonElement;  // the name of ButtonType, for readable lists
    PopUpButtons ButtonType = PopUpButtons::Yes;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Text> ButtonText;
};

class UI_Popup_Updated : public Engine::Component {
public:
    // Drawing order of the popup's root among the root objects: above every screen, shade and effect
    // of the game, so its buttons can always be tapped; only the ad network's own screen lies higher.
    static constexpr int kSortingOrder = 950;

    Engine::Ref<Engine::Text> Heading;
    Engine::Ref<Engine::Text> PopUpText;
    int32_t PopUpType = 0;                  // authored, not read
    std::vector<PopUpButtonInfo> Buttons;   // one of each kind
    std::function<void()> OnYesPressed;     // after the yes or ok button; may be empty
    std::function<void()> OnNoPressed;      // after the no button; may be empty
    Engine::RoutineId HideAfterTime = 0;    // the running hide timer
    bool IsHideTimerRunning = false;

    // Texts, button labels (one entry: yes/ok; two: yes/ok and no; any other count keeps them), which
    // buttons show and answer, the callbacks; a Timed popup is shown here and hides after `Time` real
    // seconds.
    void SetupPopUp(const std::string& popupText, const std::vector<std::string>& ButtonTexts,
                    TypeOfPopUpButtons PopUpButtonType, TypeOfPopUp PopUpType, float Time,
                    std::function<void()> OnYesPressed, std::function<void()> OnNoPressed, const std::string& Heading);
    // The yes and ok buttons: hide, click, then OnYesPressed.
    void YesPressed();
    // The no button: hide, click, then OnNoPressed.
    void NoPressed();
    // Every button's label becomes the name of its kind ("Yes", "No", "Ok").
    void ResetPopUp();
    // The authored button of `kind`, or nullptr.
    const PopUpButtonInfo* ButtonOf(PopUpButtons kind) const;

protected:
    // Hidden: the hide timer stops and the labels go back to their defaults.
    void OnDisable() override;

private:
    void ShowButton(PopUpButtons kind, bool shown, void (UI_Popup_Updated::*listener)());
    Engine::Routine HideAfter(float seconds);
    // Hides the popup the way every caller does (through UIManager when it is there).
    void Hide();
};

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::PopUpButtons> {
    using E = Tavrix::Game::PopUpButtons;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Yes, "Yes"}, {E::No, "No"}, {E::Ok, "Ok"}});
};
