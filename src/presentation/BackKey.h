#pragma once
// The phone's back key (Escape on the desktop). BackKeyNavigation acts on the screen in front: it asks
// before quitting from the main menu, pauses a question and resumes it from the pause menu, and presses
// the screen's own back button elsewhere. BackKeyQuit is the blunt variant that quits from any screen; a
// scene places one of the two.

#include <optional>

#include "gameflow/ButtonID.h"
#include "platform/Component.h"
#include "presentation/ScreenManager.h"

namespace Tavrix::Game {

class BackKeyNavigation final : public Engine::Component {
public:
    // The button the back key presses on `screen`; none on the main menu (it asks to quit) and on the
    // screens that ignore the key.
    static std::optional<ButtonID> ButtonFor(ScreensEnum screen);
    // What one press of the back key does on the current screen.
    void BackKeyPressed();

protected:
    void Update() override;
};

class BackKeyQuit final : public Engine::Component {
protected:
    void Update() override;
};

}  // namespace Tavrix::Game
