/*
 * Checks ParseJsonText in two ways: against fixed messages with their line and column, and against
 * nlohmann::json reading the same text. The fixed cases cover syntax errors, repeated keys,
 * numbers out of range and deep nesting, with the rules passed in through JsonTextRules. The
 * comparisons cover values, their types, member order, callback events and a large set of randomly
 * edited texts. A result carries either a problem or a value, so the tests look at the problem
 * before they use the value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/services/JsonText.h"

using namespace Engine;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Gives the whole message, or an empty string when the text is accepted, so that a test can
// compare both outcomes as plain text.
std::string ProblemText(std::string_view text, const JsonTextRules& rules = {}) {
    const auto parsed = ParseJsonText<json>(text, rules);
    return parsed.problem ? parsed.problem->Text() : "";
}

TEST(JsonText, RefusesWhatTheLibraryWouldTakeAtItsLineAndColumn) {
    struct Case {
        std::string text;
        const char* problem;  // "" when the text is accepted
        JsonTextProblem::Kind kind = JsonTextProblem::Kind::Syntax;
    };
    using K = JsonTextProblem::Kind;
    const Case cases[] = {
        {R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", ""},
        {R"({"a": 1, "b": {"c": 2, "c": 3}})", "line 1, column 24: the key \"c\" is written twice in one object",
         K::RepeatedKey},
        {R"({"a": 1, "\u0061": 2})", "line 1, column 10: the key \"a\" is written twice", K::RepeatedKey},
        {"{\n  \"é\": 1,\n  \"é\": 2}", "line 3, column 3: the key \"é\" is written twice", K::RepeatedKey},
        {R"({"a": "1e999 in a string, [[[ too"})", ""},
        {R"({"a": 1e308, "b": -1e-999})", ""},
        {R"({"a": [1, 2e400]})", "line 1, column 11: the number 2e400 is too large", K::TooLarge},
        {std::string(64, '[') + std::string(64, ']'), ""},
        {std::string(65, '[') + std::string(65, ']'), "line 1, column 65: nested deeper than 64 levels", K::TooDeep},
        {R"({"x": )" + std::string(100'000, '['), "line 1, column 70: nested deeper than 64 levels", K::TooDeep},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseJsonText<ordered_json>(c.text);
        EXPECT_EQ(parsed.problem ? parsed.problem->Text().substr(0, std::string(c.problem).size()) : "", c.problem)
            << c.text;
        // The kind is compared only when there is a problem, because an accepted text has none to
        // read it from.
        if (parsed.problem) {
            EXPECT_EQ(parsed.problem->kind, c.kind) << c.text;
        }
    }
}

TEST(JsonText, ARepeatedKeyMayBeAllowedAndThenTheLastOneCountsAtTheFirstOnesPlace) {
    const auto parsed = ParseJsonText<ordered_json>(R"({"a": 1, "b": 2, "a": 3})", {.refuseRepeatedKeys = false});
    ASSERT_FALSE(parsed.problem);
    // ordered_json writes members in the order they were inserted, so the dump shows both halves
    // of the rule: "a" keeps its first place and takes the last value, 3.
    EXPECT_EQ(parsed.value.dump(), R"({"a":3,"b":2})");
    std::string many = "{";
    // Enough keys that a repeat must be found in a large object too. Each entry takes 7 characters
    // plus its number twice: ten entries of 9 and ninety of 11 make 1080. With the opening brace
    // that is 1081, so the repeated "k77" begins at column 1082.
    for (int i = 0; i < 100; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    EXPECT_EQ(ProblemText(many + "\"k77\": 0}").substr(0, 35), "line 1, column 1082: the key \"k77\" ");
}

TEST(JsonText, EveryRepeatedKeyThatIsAllowedIsToldWithItsDepth) {
    // The callback gets a string_view, so the key is copied into a string here and does not depend
    // on how long the parser keeps its buffer.
    std::vector<std::pair<int, std::string>> told;
    const JsonTextRules rules{.refuseRepeatedKeys = false,
                              .repeatedKey = [&](int depth, std::string_view key) { told.emplace_back(depth, key); }};
    const auto parsed = ParseJsonText<json>(R"({"a": 1, "l": [{"b": 1, "c": 2, "b": 3}], "a": {"\u0064": 1, "d": 2}})", rules);
    ASSERT_FALSE(parsed.problem);
    // The root object is depth 1, the array "l" depth 2 and the object inside it depth 3, where
    // "b" repeats. The root's second "a" is told before the "d" inside its value, so a repeat is
    // reported when the key is read, not when its value is finished. The "d" is found although its
    // first spelling is an escape.
    EXPECT_EQ(told, (std::vector<std::pair<int, std::string>>{{3, "b"}, {1, "a"}, {2, "d"}}));
}

// What the text is not: each found at the character where it goes wrong.
TEST(JsonText, SyntaxErrorsComeWithTheirLineAndColumn) {
    // Which character is blamed depends on the token. A bad literal or number is reported at its
    // first character, and an unclosed string at its opening quote. A bad escape is reported at
    // its backslash and an ill-formed byte at its own place. In [01] the 0 is already a whole
    // number, so the 1 after it is what is unexpected. A high surrogate followed by another escape
    // is blamed on that second escape, at column 8; one followed by the closing quote is blamed on
    // itself, at column 2.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input; expected a value"},
        {"{\"x\": 1", "line 1, column 8: syntax error while parsing object - unexpected end of input; expected '}'"},
        {"{\"x\": 1,, \"y\": 2}", "line 1, column 9: syntax error while parsing object key - unexpected ','"},
        {"{\n  \"a\": tru\n}", "line 2, column 8: syntax error while parsing value - invalid literal"},
        {"[1 2]", "line 1, column 4: syntax error while parsing array - unexpected '2'; expected ']'"},
        {"{\"a\" 1}", "line 1, column 6: syntax error while parsing object separator - unexpected '1'; expected ':'"},
        {"[1,]", "line 1, column 4: syntax error while parsing array - unexpected ']'; expected a value"},
        {"1 2", "line 1, column 3: syntax error while parsing value - unexpected '2'; expected end of input"},
        {"[01]", "line 1, column 3: syntax error while parsing array - unexpected '1'; expected ']'"},
        {"[-]", "line 1, column 2: syntax error while parsing value - invalid number; expected digit after '-'"},
        {"[1.]", "line 1, column 2: syntax error while parsing value - invalid number; expected digit after '.'"},
        {"[1e+]", "line 1, column 2: syntax error while parsing value - invalid number; expected digit after exponent"},
        {"[.5]", "line 1, column 2: syntax error while parsing array - unexpected '.'; expected a value"},
        {"\"open", "line 1, column 1: syntax error while parsing value - invalid string: missing closing quote"},
        {"\"a\tb\"", "line 1, column 3: syntax error while parsing value - invalid string: control characters"},
        {"\"a\\qb\"", "line 1, column 3: syntax error while parsing value - invalid string: forbidden character"},
        {"\"\\u12G4\"", "line 1, column 2: syntax error while parsing value - invalid string: '\\u' must be"},
        {"\"\\ud83d\"", "line 1, column 2: syntax error while parsing value - invalid string: a high surrogate"},
        {"\"\\ud83d\\u0041\"", "line 1, column 8: syntax error while parsing value - invalid string: a high surrogate"},
        {"\"\\ude00\"", "line 1, column 2: syntax error while parsing value - invalid string: a low surrogate"},
        {"\"Ki\xc3\"", "line 1, column 4: syntax error while parsing value - invalid string: ill-formed UTF-8"},
        {"\"\xed\xa0\x80\"", "line 1, column 2: syntax error while parsing value - invalid string: ill-formed UTF-8"},
        {"[\xc3\xa9]", "line 1, column 2: syntax error while parsing array - unexpected a character outside JSON"},
        {"nul", "line 1, column 1: syntax error while parsing value - invalid literal"},
    };
    for (const auto& [text, problem] : cases) {
        const auto parsed = ParseJsonText<json>(text);
        ASSERT_TRUE(parsed.problem) << text;
        // The expected text is only the beginning of the message, so the wording after it may
        // change without breaking the case.
        EXPECT_EQ(parsed.problem->Text().substr(0, problem.size()), problem) << text;
        EXPECT_EQ(parsed.problem->kind, JsonTextProblem::Kind::Syntax) << text;
        // A refused text must not leave a half-built value behind: the caller gets the library's
        // discarded value, which is different from null.
        EXPECT_TRUE(parsed.value.is_discarded()) << text;
    }
}

// The readers of the game's files ask the library's questions of what comes back, so the values must be
// typed as the library would type them.
TEST(JsonText, ValuesComeBackAsTheLibraryWouldReadThem) {
    // The numbers sit at the edges of the library's types. The value of "u" is the largest
    // unsigned 64-bit integer and "i" the smallest signed one; "big" is one past the unsigned
    // range and so becomes a floating-point number. 1e-400 is too small for a double, yet it is
    // accepted. The text also opens with a byte order mark and ends in spaces and a line break,
    // which must be skipped.
    const std::string text =
        "\xEF\xBB\xBF { \"u\": 18446744073709551615, \"i\": -9223372036854775808, \"big\": 18446744073709551616,"
        " \"neg0\": -0, \"f\": 2.5e-3, \"tiny\": 1e-400, \"t\": true, \"n\": null, \"s\": \"Zo\\u00eb \\ud83d\\udc12"
        " \\\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t ✓\", \"e\": {}, \"l\": [[], [1, {\"\\u0041\": false}]] } \r\n";
    const auto ours = ParseJsonText<ordered_json>(text);
    ASSERT_FALSE(ours.problem) << ours.problem->Text();
    const auto library = ordered_json::parse(text);
    EXPECT_EQ(ours.value, library);
    // The library treats an integer and a floating-point number of the same value as equal, so the
    // comparison above would not notice a wrong number type.
    for (const auto& [key, value] : library.items()) EXPECT_EQ(ours.value[key].type(), value.type()) << key;
    EXPECT_EQ(ours.value["s"], "Zoë 🐒 \"q\" \\ / \b\f\n\r\t ✓");
}

TEST(JsonText, EveryShippedFileReadsAsTheLibraryReadsIt) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ZONKO_SOURCE_DIR) + "/data")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        // The default rules apply here, so a shipped file also fails this test when it repeats a
        // key or goes past the number or nesting limits.
        const auto ours = ParseJsonText<ordered_json>(text.str());
        ASSERT_FALSE(ours.problem) << entry.path() << ": " << ours.problem->Text();
        // Comparing the dumps of ordered_json compares the order of the members as well as their
        // values.
        EXPECT_EQ(ours.value.dump(), ordered_json::parse(text.str()).dump()) << entry.path();
    }
}

// The catalogue's check for repeated keys follows the records through the library's parser events.
TEST(JsonText, TheCallbackSeesWhatTheLibrarysParserCallbackSees) {
    using Seen = std::vector<std::tuple<int, json::parse_event_t, std::string>>;
    // Builds a callback that notes each event in the given list. It holds the list by reference,
    // so the list must outlive the parse. A discarded value, which the library passes when an
    // object or array starts, is noted as an empty string. Returning true keeps every value in the
    // result.
    const auto recorder = [](Seen& seen) {
        return [&seen](int depth, json::parse_event_t event, json& value) {
            seen.emplace_back(depth, event, value.is_discarded() ? "" : value.dump());
            return true;
        };
    };
    const std::string text = R"({"Questions": [{"a": 1, "b": [true, "x"]}, 2], "c": {"d": null}})";
    Seen ours;
    Seen library;
    ASSERT_FALSE(ParseJsonText<json>(text, {}, recorder(ours)).problem);
    // This line also fills the library's list, so it has to come before the two lists are
    // compared.
    EXPECT_EQ(json::parse(text, recorder(library)), ParseJsonText<json>(text).value);
    EXPECT_EQ(ours, library);
}

// Broken and odd texts made from a small one: the reader takes what the library takes, with the same
// value, and refuses what it refuses (past the game's own limits, which the library does not have).
TEST(JsonText, MutatedTextsAreTakenAndRefusedAsTheLibraryDoes) {
    const std::string seed =
        R"({"a": [1, -2, 3.5e2, true, null, "x\u00e9\n"], "b": {"c": "Zoë", "d": [[], {}]}, "e": 18446744073709551615})";
    // Mostly fragments rather than whole tokens, so that an insertion tends to cut a number,
    // escape, literal or UTF-8 sequence short, or to unbalance the brackets.
    const std::string pieces[] = {"{", "}", "[", "]", ",", ":", "\"", "\\", "-", "0", "1e", ".", "e+", "\\u",
                                  "d83d", "\xc3", "\xff", " ", "\t", "\n", "tru", "nul", "\"k\": 1"};
    // A fixed seed makes a failing text come up again on the next run with the same standard
    // library.
    std::mt19937 random(20261225u);
    // Gives a number from 0 to below - 1. The argument must be at least 1, since 0 would wrap
    // around to the largest size_t.
    const auto pick = [&](size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(random); };
    int taken = 0;
    int refused = 0;
    for (int run = 0; run < 20'000; ++run) {
        std::string text = seed;
        for (size_t edits = 1 + pick(3); edits > 0; --edits) {
            // The position may be one past the last character, so text can also be added at the
            // end. Erasing needs a character to start from; without one, as in an empty text, the
            // edit is always an insertion.
            const size_t at = pick(text.size() + 1);
            if (pick(2) == 0 && at < text.size())
                text.erase(at, 1 + pick(4));
            else
                text.insert(at, pieces[pick(std::size(pieces))]);
        }
        // Repeated keys are allowed because the library takes them and keeps the last value.
        // Refusing them would make the two readers differ on texts that are not broken.
        const auto ours = ParseJsonText<json>(text, {.refuseRepeatedKeys = false});
        // The last argument turns exceptions off, so a refused text comes back as a discarded
        // value.
        const json library = json::parse(text, nullptr, false);
        // A text stopped by one of the reader's own limits has no fair counterpart in the library,
        // so it counts as neither taken nor refused.
        if (ours.problem && ours.problem->kind != JsonTextProblem::Kind::Syntax) continue;
        ASSERT_EQ(!ours.problem, !library.is_discarded()) << text << "\n" << (ours.problem ? ours.problem->Text() : "");
        if (ours.problem) {
            ++refused;
            continue;
        }
        ++taken;
        ASSERT_EQ(ours.value.dump(), library.dump()) << text;
    }
    // Guards the test itself: if the edits broke nearly every text, or hardly any, the agreement
    // above would prove little about one of the two sides.
    EXPECT_GT(taken, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(JsonText, TellsUtf8FromOtherBytes) {
    for (const char* good : {"", "plain", "Zoë ✓ 🐒"}) EXPECT_TRUE(IsUtf8(good)) << good;
    // In order: a byte that UTF-8 never uses, a two-byte sequence cut short, a slash encoded in
    // more bytes than it needs, an encoded surrogate, and a code point above U+10FFFF.
    for (const char* bad : {"\xff", "Ki\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) EXPECT_FALSE(IsUtf8(bad));
}

}  // namespace
