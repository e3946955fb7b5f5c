#pragma once
// The game's own commands and state for the scripted driver (see platform/headless/ScriptRunner.h):
//
//   button NAME              presses the ButtonID of that name through ButtonScript.OnButtonClick
//   answer correct|wrong     taps the first correct / incorrect option of the question on screen
//
// and the dump members
//   "screen"   the current ScreensEnum name, or null without a screen manager
//   "status"   the session's GameStatus name;  "mode": the player's GameMode name (null without them)
//   "question" null, or {"index", "pattern", "text" as shown, "options": [{"path", "label", "correct"}]}
//   "timer"    the question timer's label as shown, or null while it is hidden
//   "popup"    {"shown", "heading", "text", "buttons"}

#include "platform/World.h"

namespace Zonko {

// Registers the commands and the dump members with `world`.
void RegisterGameDriver(Engine::World& world);

}  // namespace Zonko
