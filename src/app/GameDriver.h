#pragma once
// The game's own commands and state for the scripted driver (see platform/headless/ScriptRunner.h):
//
//   button NAME              presses the ButtonID of that name through ButtonScript.OnButtonClick
//   answer correct|wrong     taps the first correct / incorrect option of the question on screen
//   set player.KEY VALUE     writes one key of the save record (VALUE as in `expect`) and shows it; the
//                            game saves it with its next save
//   ad success|fail|cancelled   the outcome of the rewarded video shown last, as the ad network posts it
//   duel FACE                a face of the two-player screens against a made-up opponent (DuelPreview.h)
//
// and the dump members
//   "screen"   the current ScreensEnum name, or null without a screen manager
//   "status"   the session's GameStatus name;  "mode": the player's GameMode name (null without them)
//   "session"  {"clock": game-clock seconds since the timer's reset, "lowOnLifeFor", "welcomeBackBonus"},
//              or null without a session
//   "question" null, or {"index", "pattern", "text" as shown, "options": [{"path", "label", "correct", "x", "y",
//                                  "steps": [{"number", "clicks", "second"}]}]}
//   "timer"    the question timer's label as shown, or null while it is hidden
//   "popup"    {"shown", "heading", "text", "buttons", "count": popups shown since the scene began}

#include "platform/World.h"

namespace Zonko {

// Registers the commands and the dump members with `world`.
void RegisterGameDriver(Engine::World& world);

}  // namespace Zonko
