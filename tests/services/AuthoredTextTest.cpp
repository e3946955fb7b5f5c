// The three tunables files (settings, ads, achievements) share one way of reading their text: every
// damage to it is one line naming the file, the line and the column.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "gameflow/GameSettings.h"
#include "progression/AchievementData.h"
#include "services/AdsConfig.h"

using namespace Tavrix::Game;

namespace {

struct Reader {
    const char* file;
    std::function<std::string(std::string_view text)> problem;  // empty when the text is accepted
    const char* wholeField;                                     // a whole-number field of the shipped file
};

const Reader kReaders[] = {
    {"settings.json", [](std::string_view t) { return ParseGameSettings("settings.json", t).problem; },
     "\"lifeDuductPerQuestionSP\": 1"},
    {"ads.json", [](std::string_view t) { return Utility::Ad::ParseAdsConfig("ads.json", t).problem; },
     "\"showAtEveryFrequency\": 1"},
    {"achievements.json", [](std::string_view t) { return ParseAchievements("achievements.json", t).problem; },
     "\"value\": 10"},
};

std::string Shipped(const char* file) {
    std::ifstream in(std::string(ZONKO_SOURCE_DIR) + "/data/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped text with `members` put first in its outer object.
std::string WithFirst(const std::string& shipped, const std::string& members) {
    return "{" + members + ", " + shipped.substr(shipped.find('{') + 1);
}

TEST(AuthoredText, DamagedTextIsNamedByFileLineAndColumn) {
    const std::pair<std::string, std::string> damage[] = {
        {R"("x": 1,, "y": 2)", "line 1, column 9: syntax error"},
        {R"("x": 1, "x": 2)", "line 1, column 10: the key \"x\" is written twice in one object"},
        {R"("x": )" + std::string(100'000, '[') + std::string(100'000, ']'), "line 1, column 70: nested deeper than 64"},
        {R"("x": 1e999)", "line 1, column 7: the number 1e999 is too large"},
    };
    for (const auto& reader : kReaders) {
        const std::string shipped = Shipped(reader.file);
        ASSERT_EQ(reader.problem(shipped), "") << reader.file;
        for (const auto& [members, message] : damage) {
            const std::string problem = reader.problem(WithFirst(shipped, members));
            EXPECT_EQ(problem.rfind(std::string(reader.file) + ": " + message, 0), 0u) << problem;
        }
        EXPECT_EQ(reader.problem("{\"x\": 1"), std::string(reader.file) + ": line 1, column 8: " +
                                                    "syntax error while parsing object - unexpected end of input; "
                                                    "expected '}'");
    }
}

// The settings file's own case: a second entry would take one wrong answer from 10 lives to 3.
TEST(AuthoredText, ARepeatedFieldDeepInsideTheFileIsRefused) {
    std::string text = Shipped("settings.json");
    const std::string field = "\"lifeDuductPerQuestionSP\": 1";
    text.replace(text.find(field), field.size(), field + ", \"lifeDuductPerQuestionSP\": 7");
    EXPECT_NE(ParseGameSettings("settings.json", text).problem.find("\"lifeDuductPerQuestionSP\" is written twice"),
              std::string::npos);
}

// A number past 64 bits would wrap on conversion (18446744073709551615 read as -1).
TEST(AuthoredText, WholeNumbersAreCheckedBeforeTheyAreConverted) {
    for (const auto& reader : kReaders) {
        std::string shipped = Shipped(reader.file);
        const std::string field = reader.wholeField;
        const size_t at = shipped.find(field);
        ASSERT_NE(at, std::string::npos) << reader.file << " holds " << field;
        const std::string name = field.substr(0, field.find(':'));
        for (const char* number : {"18446744073709551615", "18446744073709551614", "-9223372036854775808", "1e3"}) {
            std::string text = shipped;
            text.replace(at, field.size(), name + ": " + number);
            EXPECT_NE(reader.problem(text).find("must be a whole number from"), std::string::npos)
                << reader.file << " " << number << ": " << reader.problem(text);
        }
    }
}

}  // namespace
