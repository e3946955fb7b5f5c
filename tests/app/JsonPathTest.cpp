/*
 * Checks the two functions that `expect` lines rest on: ResolveJsonPath finds a value inside a
 * state dump, and MatchesExpected compares it with the text written in a script. Both are run over
 * tables of cases against one constant JSON document. A lookup gives back either a pointer to the
 * value or a null pointer with an error text, and the error texts are compared word for word
 * because script authors read them.
 */
#include <gtest/gtest.h>

#include "platform/headless/JsonPath.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Holds the awkward shapes on purpose: a name with a slash, one with a dot, a space and brackets,
// a false and a null.
const json kState = json::parse(R"({
    "player": {"totalLives": 5, "nickname": "Kim", "music": false, "friends": ["Lee", "Ola"]},
    "objects": {"Menu/Play": {"text": "Play"}, "Menu/Odd.Name [1]": {"active": true}},
    "tappables": [{"label": "Play"}, {"label": "Quit"}],
    "focus": null
})");

// A name containing dots or brackets has to be quoted, as they would otherwise split the path. The
// "focus" case shows that a JSON null is a found value: the pointer is set and points to null.
TEST(JsonPath, ResolvesDottedKeysIndicesAndQuotedNames) {
    struct Case {
        const char* path;
        json value;
    } cases[] = {
        {"player.totalLives", 5},
        {"player.friends[1]", "Ola"},
        {"tappables[0].label", "Play"},
        {"objects.Menu/Play.text", "Play"},
        {"objects[\"Menu/Odd.Name [1]\"].active", true},
        {"[\"focus\"]", nullptr},
        {"player.music", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = ResolveJsonPath(kState, c.path);
        ASSERT_NE(found.value, nullptr) << found.error;
        EXPECT_EQ(*found.value, c.value);
    }
}

// The message names the part of the path that did resolve, so "player.lives" reports a missing
// member in player. Index 2 is the first one past a list of two.
TEST(JsonPath, SaysWhereAPathStopsMakingSense) {
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"lives", "no member \"lives\" in the dump"},
        {"player.lives", "no member \"lives\" in player"},
        {"tappables[2].label", "index 2 is past the end of tappables (2 entries)"},
        {"player[0]", "player is not a list"},
        {"player.totalLives.max", "no member \"max\" in player.totalLives"},
        {"player..nickname", "a missing name in player..nickname"},
        {"", "a missing name in an empty path"},
        {"tappables[x]", "[x] is neither an index nor a quoted name"},
        {"tappables[0", "an unclosed '[' in tappables[0"},
        {"tappables[0]label", "unexpected 'l' in tappables[0]label"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = ResolveJsonPath(kState, c.path);
        EXPECT_EQ(found.value, nullptr);
        EXPECT_EQ(found.error, c.error);
    }
}

// The expected text is tried as JSON and as plain text. The string "5" matches a bare 5, but the
// number 5 does not match a quoted "5". Numbers compare by value with a little tolerance: 5 equals
// 5.0, and 0.1 + 0.2 passes for 0.3 although the doubles differ.
TEST(JsonPath, ExpectedValuesAreJsonOrBareText) {
    struct Case {
        json actual;
        const char* expected;
        bool matches;
    } cases[] = {
        {5, "5", true},           {5, "5.0", true},          {0.1 + 0.2, "0.3", true},  {5, "6", false},
        {5, "\"5\"", false},      {"5", "5", true},          {"Play", "Play", true},     {"Play", "\"Play\"", true},
        {"Play", "play", false},  {"Play now", "Play now", true}, {true, "true", true},   {"true", "true", true},
        {nullptr, "null", true},  {false, "null", false},    {json::array({1, 2}), "[1,2]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actual.dump() + " vs " + c.expected);
        EXPECT_EQ(MatchesExpected(c.actual, c.expected), c.matches);
    }
}

}  // namespace
