// The shuffle tables file: a good file reads whole, and a bad one is refused with its table, row and field.

#include <gtest/gtest.h>

#include <string>

#include "questions/ShuffleTables.h"

namespace {

using Tavrix::Game::ParseShuffleTables;

// Builds a whole file in which the given row is the second entry of boxes4, which is why the
// problems below name boxes4[1]. The argument must be one complete JSON object without a comma;
// everything around it is valid.
std::string File(const std::string& boxes4) {
    return R"({"boxMoves": 6,
  "boxes3": [{"fromIndex": [0, 1, 2], "ToIndex": [1, 2, 0]}],
  "boxes4": [{"fromIndex": [0, 1, 2, 3], "ToIndex": [3, 2, 1, 0]}, )" +
           boxes4 + R"(],
  "boxes5": [{"fromIndex": [0, 1, 2, 3, 4], "ToIndex": [4, 0, 1, 2, 3]}],
  "pictures3": [{"fromIndex": [0, 1, 2], "ToIndex": [2, 0, 1]}],
  "pictures5": [{"fromIndex": [0, 1, 2, 3, 4], "ToIndex": [1, 2, 3, 4, 0]}]})";
}

TEST(ShuffleTables, AGoodFileGivesEveryTableAndTheMoves) {
    const auto read = ParseShuffleTables("shuffles.json", File(R"({"fromIndex": [0, 1, 2, 3], "ToIndex": [1, 0, 3, 2]})"));
    ASSERT_TRUE(read.tables) << read.problem;
    EXPECT_EQ(read.tables->iteration, 6);
    // The fixed row comes first and the row passed to File second, so file order is kept and index
    // 1 holds the passed one.
    ASSERT_EQ(read.tables->for4Babushka.combinations.size(), 2u);
    EXPECT_EQ(read.tables->for4Babushka.combinations[1].ToIndex, (std::vector<int32_t>{1, 0, 3, 2}));
    EXPECT_EQ(read.tables->for5Items.combinations[0].ToIndex, (std::vector<int32_t>{1, 2, 3, 4, 0}));
}

TEST(ShuffleTables, ARowThatIsNoPermutationIsRefusedWithItsRow) {
    // In order: 1 listed twice and 0 left out, three entries where boxes4 needs four, a 4 outside
    // the range 0 to 3, a field left out, and an extra field beside two valid lists.
    const struct {
        const char* row;
        const char* problem;
    } cases[] = {
        {R"({"fromIndex": [0, 1, 2, 3], "ToIndex": [1, 1, 2, 3]})",
         "shuffles.json: entry boxes4[1]: field ToIndex: must list each of 0 … 3 once"},
        {R"({"fromIndex": [0, 1, 2], "ToIndex": [0, 1, 2, 3]})",
         "shuffles.json: entry boxes4[1]: field fromIndex: must list each of 0 … 3 once"},
        {R"({"fromIndex": [0, 1, 2, 4], "ToIndex": [0, 1, 2, 3]})",
         "shuffles.json: entry boxes4[1]: field fromIndex: must list each of 0 … 3 once"},
        {R"({"fromIndex": [0, 1, 2, 3]})", "shuffles.json: entry boxes4[1]: field ToIndex: is missing"},
        {R"({"fromIndex": [0, 1, 2, 3], "ToIndex": [0, 1, 2, 3], "from": 1})",
         "shuffles.json: entry boxes4[1]: field from: is not a known field"},
    };
    for (const auto& bad : cases) {
        const auto read = ParseShuffleTables("shuffles.json", File(bad.row));
        // One bad row leaves no tables at all, not even the valid ones. The problem is compared as
        // a whole text, so file name, entry, field and wording all count.
        EXPECT_FALSE(read.tables) << bad.row;
        EXPECT_EQ(read.problem, bad.problem);
    }
}

TEST(ShuffleTables, EveryTableAndTheMovesMustBeThere) {
    // Five tables are absent here, yet the problem names boxes3 alone: reading stops at one
    // problem instead of collecting them.
    EXPECT_EQ(ParseShuffleTables("shuffles.json", R"({"boxMoves": 6})").problem,
              "shuffles.json: field boxes3: is missing");
    std::string noMoves = File(R"({"fromIndex": [0, 1, 2, 3], "ToIndex": [0, 1, 2, 3]})");
    // The first 6 in the text is the value of boxMoves, as it stands ahead of the tables. Putting
    // another 6 before it in File would make this edit hit the wrong place. The result, 0, is just
    // below the lowest value allowed.
    noMoves.replace(noMoves.find("6"), 1, "0");
    EXPECT_EQ(ParseShuffleTables("shuffles.json", noMoves).problem,
              "shuffles.json: field boxMoves: must be a whole number from 1 to 30");
    // Valid JSON, but a list at the top level has no fields to look up, so the message names the
    // file and no field.
    EXPECT_EQ(ParseShuffleTables("shuffles.json", "[]").problem, "shuffles.json: is not a JSON object");
}

}  // namespace
