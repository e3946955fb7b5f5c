/*
 * Translates between a colour and the pictures, answer identity and enum members that stand for
 * it, using one constant table. From a colour, the getters each read one field of the row RowOf
 * finds; towards a colour, the ColorOf overloads pass Find a test on their own columns. A miss
 * differs by direction: the first falls back to a row, the second gives an empty optional.
 */
#include "questions/ColorTable.h"

#include <algorithm>

namespace Tavrix::Game::ColorTable {

namespace {

// Searches run from the top, so a value repeated in a column would resolve to the earlier row. The
// first row doubles as RowOf's fallback, so moving Red changes that too.
constexpr std::array<ColorRow, 4> kRows = {{
    {ColorEnum::Red, SpriteID::Balloon_Red, AnswerID::Balloon_Red, SpriteID::Ball_Red, Balloons::Balloon_Red,
     Balls::Ball_Red},
    {ColorEnum::Blue, SpriteID::Balloon_Blue, AnswerID::Balloon_Blue, SpriteID::Ball_Blue, Balloons::Balloon_Blue,
     Balls::Ball_Blue},
    {ColorEnum::Yellow, SpriteID::Balloon_Yellow, AnswerID::Balloon_Yellow, SpriteID::Ball_Yellow,
     Balloons::Balloon_Yellow, Balls::Ball_Yellow},
    {ColorEnum::Green, SpriteID::Balloon_Green, AnswerID::Balloon_Green, SpriteID::Ball_Green, Balloons::Balloon_Green,
     Balls::Ball_Green},
}};

// The colour of the first row for which `matches` holds.
template <typename Predicate>
std::optional<ColorEnum> Find(Predicate matches) {
    const auto found = std::find_if(kRows.begin(), kRows.end(), matches);
    return found != kRows.end() ? std::optional(found->color) : std::nullopt;
}

}  // namespace

const std::array<ColorRow, 4>& Rows() { return kRows; }

const ColorRow& RowOf(ColorEnum color) {
    const auto found = std::find_if(kRows.begin(), kRows.end(), [color](const ColorRow& row) { return row.color == color; });
    return found != kRows.end() ? *found : kRows.front();
}

SpriteID BalloonSprite(ColorEnum color) { return RowOf(color).balloonSprite; }
AnswerID BalloonAnswer(ColorEnum color) { return RowOf(color).balloonAnswer; }
SpriteID BallSprite(ColorEnum color) { return RowOf(color).ballSprite; }
Balloons BalloonOf(ColorEnum color) { return RowOf(color).balloon; }
Balls BallOf(ColorEnum color) { return RowOf(color).ball; }

std::optional<ColorEnum> ColorOf(SpriteID balloonOrBallSprite) {
    // Balloon_Red and Ball_Red both give Red; the result does not tell which picture it was.
    return Find([=](const ColorRow& row) {
        return row.balloonSprite == balloonOrBallSprite || row.ballSprite == balloonOrBallSprite;
    });
}
std::optional<ColorEnum> ColorOf(AnswerID balloonAnswer) {
    return Find([=](const ColorRow& row) { return row.balloonAnswer == balloonAnswer; });
}
std::optional<ColorEnum> ColorOf(Balloons balloon) {
    return Find([=](const ColorRow& row) { return row.balloon == balloon; });
}
std::optional<ColorEnum> ColorOf(Balls ball) {
    return Find([=](const ColorRow& row) { return row.ball == ball; });
}

std::optional<ColorEnum> ColorOf(int32_t id, IDType type) {
    // Any type other than AnswerID is read as a SpriteID.
    return type == IDType::AnswerID ? ColorOf(static_cast<AnswerID>(id)) : ColorOf(static_cast<SpriteID>(id));
}

}  // namespace Tavrix::Game::ColorTable
