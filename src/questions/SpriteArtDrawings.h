#pragma once
// The procedural drawings: pictures the emoji font has no glyph for, or needs in an exact colour
// (balloons and balls, the measuring tape, the nesting doll, boards, puzzles, the balloon burst …).
// Each fills the canvas it is given, at any size, in the coordinates of Engine::PixelCanvas.

#include "platform/Math.h"
#include "platform/ui/PixelCanvas.h"

namespace Tavrix::Game::Utility::SpriteArt {

// A shiny rubber balloon of `color` on a curly string.
void PaintBalloon(Engine::PixelCanvas& canvas, Engine::Color color);
// A glossy ball of `color` with a soft floor shadow.
void PaintBall(Engine::PixelCanvas& canvas, Engine::Color color);
// The yellow measuring tape, marked 0 to 9 between the catch zone's margins (30 units from the left end
// and 15 from the right at 915 units wide). Made for a wide picture (e.g. 1024 × 128).
void PaintTape(Engine::PixelCanvas& canvas);
// The nesting doll, whole or one half. The halves share the whole doll's frame: the top is the lid above
// the waist seam, the bottom the base with its hollow rim; laid over each other they make the doll.
enum class DollPart { Whole, Top, Bottom };
void PaintNestingDoll(Engine::PixelCanvas& canvas, DollPart part);
// A white answer card with rounded corners, a thin rim and a soft shadow.
void PaintAnswerCard(Engine::PixelCanvas& canvas);
// The play area's backdrop: a soft sky gradient with faint bubbles.
void PaintBackdrop(Engine::PixelCanvas& canvas);
// A chalkboard in a wooden frame with a sum chalked on it.
void PaintChalkboard(Engine::PixelCanvas& canvas);
// A whiteboard on a stand with marker scribbles.
void PaintWhiteboard(Engine::PixelCanvas& canvas);
// A shaded cube seen from above a corner.
void PaintCube(Engine::PixelCanvas& canvas);
// A triangle divided into smaller triangles (a counting puzzle).
void PaintTriangles(Engine::PixelCanvas& canvas);
// Three bold stripes: red, yellow and blue.
void PaintThreeColours(Engine::PixelCanvas& canvas);
// The Dozur-Arur: the game's own three-eyed, horned, polka-dotted nonsense creature.
void PaintDozurArur(Engine::PixelCanvas& canvas);
// A bundle of matchsticks with red heads.
void PaintMatchSticks(Engine::PixelCanvas& canvas);
// A staircase seen from the side, with a rail.
void PaintStaircase(Engine::PixelCanvas& canvas);
// A phone's dial pad: 1-9, *, 0, #.
void PaintDialPad(Engine::PixelCanvas& canvas);
// An iron weight marked "10 KG".
void PaintWeight(Engine::PixelCanvas& canvas);
// A placeholder card (the picture of a SpriteID nobody drew).
void PaintPlaceholderCard(Engine::PixelCanvas& canvas);
// A tailor's dummy with a measuring tape round its waist.
void PaintDressForm(Engine::PixelCanvas& canvas);
// An elephant's four pillar legs under the belly, toenails and a swinging tail.
void PaintElephantLegs(Engine::PixelCanvas& canvas);

// The balloon-burst frames in play order, 0 … kBurstFrames−1: the balloon, stretched, torn into shards,
// shards and a puff, a fading puff. White and greys, for tinting.
inline constexpr int kBurstFrames = 5;
void PaintBurstFrame(Engine::PixelCanvas& canvas, int frame);

}  // namespace Tavrix::Game::Utility::SpriteArt
