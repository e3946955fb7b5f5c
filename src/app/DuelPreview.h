#pragma once
// The driver's `duel FACE` command: puts one face of the two-player screens up through UIManager's own
// operations, against a made-up opponent (avatar 3, main score 120, "Kim"), so that a script can look at
// a screen a match would show without a second phone. The faces, in the order a match meets them:
//
//   menu      the mode menu (random or a friend)
//   friends   the friend panel, with the player's friend history
//   search    looking for a random zonko;  wait: waiting for the friend challenged
//   found     the opponent's card beside the player's, the reward a win pays
//   match     the question on screen with the match HUD (scores 240 and 180, 00:42 left)
//   win, lose, draw   the result cards (rematch allowed)
//
// Without a two-player manager in the scene one joins it, as a connected phone has one.

#include <string>
#include <string_view>

#include "platform/World.h"

namespace Zonko {

// Shows `face`; an error text for an unknown face, else empty.
std::string ShowDuelFace(std::string_view face);
// Registers the `duel` command with `world`'s script commands.
void RegisterDuelPreview(Engine::World& world);

}  // namespace Zonko
