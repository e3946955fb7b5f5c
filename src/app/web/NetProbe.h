#pragma once
// The page's window on its networking service, for the browser test and the curious (as zonkoDump is).
// The page drives the game's own room client, the one two-player plays on, with zonkoNet("COMMAND"):
//   connect [NICKNAME]       connects with the game's settings (the address the page names)
//   create ROOM | join ROOM  creates a room of two / joins one
//   raise CODE TEXT          sends event CODE (0 to 255) with TEXT to the other players of the room
//   leave | disconnect
// and it answers 1 when the service took the operation, 0 when it refused it (not connected, say), -1
// for a command it does not know. What the service did and heard is the dump's "roomClient":
//   {"address", "connected", "room" (null, or {"name", "localActor", "master", "players" [{"actor",
//    "nickName"}]}), "heard" (the service's callbacks, oldest first, the newest 64: each with its
//    "callback" name, the "frame" it was raised in and what it said)}

#include "platform/World.h"

namespace Zonko {

// Listens to the world's networking service as installed now, and adds "roomClient" to the dump.
void RegisterNetProbe(Engine::World& world);

}  // namespace Zonko
