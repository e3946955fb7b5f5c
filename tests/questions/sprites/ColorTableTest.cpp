// The colour correspondences of the balloon and ball questions, both ways.

#include <gtest/gtest.h>

#include "foundation/EnumUtil.h"
#include "questions/ColorTable.h"

namespace ColorTable = Tavrix::Game::ColorTable;
using Tavrix::Core::Extension::EnumUtil::ToString;

namespace {

// Checks the colour table against a copy written out by hand, one row per colour and one column
// per enumeration. The first test goes from a colour to each column, the second from each column
// back to the colour, so a wrong number on either path shows up. The last test covers values that
// have no row. Adding a colour to the table means adding a row here too, in the same order.
struct Row {
    ColorEnum color;
    SpriteID balloonSprite;
    AnswerID balloonAnswer;
    SpriteID ballSprite;
    Balloons balloon;
    Balls ball;
};

// Written out as the questions use it, numbers included: the balloon and ball enumerations are not in
// ColorEnum's order.
constexpr Row kTable[] = {
    {ColorEnum::Red, SpriteID(12), AnswerID(27), SpriteID(8), Balloons(1), Balls(1)},
    {ColorEnum::Blue, SpriteID(9), AnswerID(26), SpriteID(5), Balloons(0), Balls(0)},
    {ColorEnum::Yellow, SpriteID(11), AnswerID(28), SpriteID(7), Balloons(2), Balls(2)},
    {ColorEnum::Green, SpriteID(10), AnswerID(29), SpriteID(6), Balloons(3), Balls(3)},
};

TEST(ColorCorrespondences, FromAColourToEveryColumn) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(ToString(row.color));
        EXPECT_EQ(ColorTable::BalloonSprite(row.color), row.balloonSprite);
        EXPECT_EQ(ColorTable::BalloonAnswer(row.color), row.balloonAnswer);
        EXPECT_EQ(ColorTable::BallSprite(row.color), row.ballSprite);
        EXPECT_EQ(ColorTable::BalloonOf(row.color), row.balloon);
        EXPECT_EQ(ColorTable::BallOf(row.color), row.ball);
    }
    ASSERT_EQ(ColorTable::Rows().size(), std::size(kTable));
    // The size is asserted first because this loop indexes Rows() by the positions of kTable.
    for (size_t i = 0; i < std::size(kTable); ++i) EXPECT_EQ(ColorTable::Rows()[i].color, kTable[i].color) << "ColorEnum order";
}

TEST(ColorCorrespondences, FromEveryColumnBackToTheColour) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(ToString(row.color));
        EXPECT_EQ(ColorTable::ColorOf(row.balloonSprite), row.color);
        EXPECT_EQ(ColorTable::ColorOf(row.ballSprite), row.color);
        EXPECT_EQ(ColorTable::ColorOf(row.balloonAnswer), row.color);
        EXPECT_EQ(ColorTable::ColorOf(row.balloon), row.color);
        EXPECT_EQ(ColorTable::ColorOf(row.ball), row.color);
        // A bare number does not say which enumeration it belongs to, so this overload needs the
        // IDType as well. For red, 27 is looked up among the answers and 8 among the sprites.
        EXPECT_EQ(ColorTable::ColorOf(static_cast<int32_t>(row.balloonAnswer), IDType::AnswerID), row.color);
        EXPECT_EQ(ColorTable::ColorOf(static_cast<int32_t>(row.ballSprite), IDType::SpriteID), row.color);
    }
}

// Numbers overlap between the enumerations: 12 is the red balloon's picture but the weak man's identity.
TEST(ColorCorrespondences, ValuesOutsideTheTableHaveNoColour) {
    EXPECT_EQ(ColorTable::ColorOf(SpriteID::Cube), std::nullopt);
    EXPECT_EQ(ColorTable::ColorOf(AnswerID::Ball_Red), std::nullopt) << "the table holds balloon identities only";
    EXPECT_EQ(ColorTable::ColorOf(AnswerID::Correct), std::nullopt);
    EXPECT_EQ(ColorTable::ColorOf(12, IDType::SpriteID), ColorEnum::Red);
    EXPECT_EQ(ColorTable::ColorOf(12, IDType::AnswerID), std::nullopt);
    // A value from a column's own enumeration that no row holds also gives an empty result.
    EXPECT_EQ(ColorTable::ColorOf(Balls(7)), std::nullopt);
    // RowOf yields a row, not an optional, so an unknown colour lands on the red row where ColorOf
    // would report nothing.
    EXPECT_EQ(ColorTable::RowOf(ColorEnum(9)).color, ColorEnum::Red) << "a colour outside the enumeration";
}

}  // namespace
