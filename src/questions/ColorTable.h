#pragma once
// The colour correspondences of the balloon and ball questions: one colour, the picture of a balloon
// and of a ball of that colour, the balloon's answer identity, and the members of `Balloons` and
// `Balls` that stand for them. Lookups from an identity or a picture that no colour owns give nothing.

#include <array>
#include <cstdint>
#include <optional>

#include "questions/QuestionEnums.h"

namespace Tavrix::Game::ColorTable {

// One colour's row of the table.
struct ColorRow {
    ColorEnum color;
    SpriteID balloonSprite;
    AnswerID balloonAnswer;
    SpriteID ballSprite;
    Balloons balloon;
    Balls ball;
};

// The four rows, in ColorEnum order (Red, Blue, Yellow, Green).
const std::array<ColorRow, 4>& Rows();

// Colour → the other columns. A value outside ColorEnum is answered with Red's row.
const ColorRow& RowOf(ColorEnum color);
SpriteID BalloonSprite(ColorEnum color);
AnswerID BalloonAnswer(ColorEnum color);
SpriteID BallSprite(ColorEnum color);
Balloons BalloonOf(ColorEnum color);
Balls BallOf(ColorEnum color);

// The other columns → colour; nothing for a value that is not in its column.
std::optional<ColorEnum> ColorOf(SpriteID balloonOrBallSprite);
std::optional<ColorEnum> ColorOf(AnswerID balloonAnswer);
std::optional<ColorEnum> ColorOf(Balloons balloon);
std::optional<ColorEnum> ColorOf(Balls ball);
// The colour of an identity given by number: an AnswerID or a SpriteID as `type` says.
std::optional<ColorEnum> ColorOf(int32_t id, IDType type);

}  // namespace Tavrix::Game::ColorTable
