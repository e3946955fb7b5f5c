#include <gtest/gtest.h>

#include <string>

#include "platform/services/JsonText.h"

using namespace Engine;

namespace {

TEST(JsonText, RefusesWhatTheParserWouldTakeAtItsLineAndColumn) {
    struct Case {
        std::string text;
        const char* problem;  // "" when the text is accepted
    };
    const Case cases[] = {
        {R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", ""},
        {R"({"a": 1, "b": {"c": 2, "c": 3}})", "line 1, column 24: the key \"c\" is written twice in one object"},
        {R"({"a": 1, "\u0061": 2})", "line 1, column 10: the key \"a\" is written twice"},
        {"{\n  \"é\": 1,\n  \"é\": 2}", "line 3, column 3: the key \"é\" is written twice"},
        {R"({"a": "1e999 in a string, [[[ too"})", ""},
        {R"({"a": 1e308, "b": -1e-999})", ""},
        {R"({"a": [1, 2e400]})", "line 1, column 11: the number 2e400 is too large"},
        {std::string(64, '[') + std::string(64, ']'), ""},
        {std::string(65, '[') + std::string(65, ']'), "line 1, column 65: nested deeper than 64 levels"},
        {"{\"a\": \"unclosed", ""},  // syntax is the parser's to report
    };
    for (const auto& c : cases) {
        const auto problem = CheckJsonText(c.text);
        EXPECT_EQ(problem ? problem->Text().substr(0, std::string(c.problem).size()) : "", c.problem) << c.text;
    }
}

TEST(JsonText, ParseErrorsComeWithTheirLineAndColumn) {
    const auto parsed = ParseJsonText<nlohmann::json>("{\n  \"a\": tru\n}");
    ASSERT_TRUE(parsed.problem);
    EXPECT_EQ(parsed.problem->line, 2u);
    EXPECT_EQ(parsed.problem->Text().rfind("line 2, column ", 0), 0u) << parsed.problem->Text();
    EXPECT_EQ(parsed.problem->Text().find("[json.exception"), std::string::npos) << "the library's id is left out";
    EXPECT_TRUE(parsed.value.is_discarded());
    EXPECT_EQ(ParseJsonText<nlohmann::json>(R"({"a": [1, 2]})").value["a"][1], 2);
}

TEST(JsonText, TellsUtf8FromOtherBytes) {
    for (const char* good : {"", "plain", "Zoë ✓ 🐒"}) EXPECT_TRUE(IsUtf8(good)) << good;
    for (const char* bad : {"\xff", "Ki\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) EXPECT_FALSE(IsUtf8(bad));
}

}  // namespace
