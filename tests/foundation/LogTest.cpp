/*
 * Checks the expansion of numbered items in a text, and the log: the shape of its lines, their
 * time, the separate on-screen and file texts, the size limit and the engine's own messages. The
 * format tests compare finished strings, while the LogTest cases write through Log and read back
 * what the current world has gathered. FoundationTest fixes the clock at 14:05:09.087, so lines
 * carry 14:5:9.87 unless a test sets another clock.
 */
#include <functional>
#include <string>

#include "FoundationTest.h"
#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "foundation/StringFormat.h"
#include "platform/Diagnostics.h"

using Tavrix::Core::Utility::Format;
using Tavrix::Core::Utility::Log;

namespace {

enum class Lamp : int32_t { Off = 0, On = 1 };
// Has no EnumTraits entries, so it formats as its number: Seven gives 7, while Lamp::On gives On.
enum class Unnamed : int32_t { Seven = 7 };

}  // namespace

template <>
struct Tavrix::Core::Extension::EnumTraits<Lamp> {
    static constexpr auto entries = std::to_array<EnumEntry<Lamp>>({{Lamp::Off, "Off"}, {Lamp::On, "On"}});
};

namespace {

using LogTest = FoundationTest;

// ---- composite formatting ----------------------------------------------------------------------------

TEST(FormatTest, ExpandsItemsOverTheArguments) {
    struct Case {
        std::string got, expected;
    };
    // A width pads on the left when positive and on the right when negative, and never cuts:
    // "long" stays whole in a width of 2. D3 pads the digits and leaves the sign out of the count,
    // so -7 becomes -007. The format is applied before the width: 2.26 becomes 2.3, then is padded
    // to six characters.
    const Case cases[] = {
        {Format("{0} of {1} lives", 3, 5), "3 of 5 lives"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{0}|{1}|{2}", true, false, 'x'), "True|False|x"},
        {Format("{0} {1} {2}", 0.1, 2.5f, -3.0), "0.1 2.5 -3"},
        {Format("{0} {1}", int64_t{-9000000000}, uint16_t{65535}), "-9000000000 65535"},
        {Format("{0} {1}", std::string("text"), std::string_view("view")), "text view"},
        {Format("{0} {1}", Lamp::On, Unnamed::Seven), "On 7"},
        {Format("[{0,4}] [{0,-4}] [{1,2}]", 7, "long"), "[   7] [7   ] [long]"},
        {Format("{0:F2} {1:F0} {2:f1}", 1.5, 2.4f, 3), "1.50 2 3.0"},
        {Format("{0:D3} {1:D3} {2:D1}", 7, -7, 1234), "007 -007 1234"},
        {Format("{0,6:F1}", 2.26), "   2.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(FormatTest, BracesAndBrokenItemsStayAsWritten) {
    struct Case {
        std::string got, expected;
    };
    // Doubled braces give one literal brace. An item that is not closed, is malformed or names an
    // argument that was not passed is copied as it stands, and no error is raised.
    const Case cases[] = {
        {Format("{{0}} is {0}", 1), "{0} is 1"},
        {Format("{2} missing", 1), "{2} missing"},
        {Format("{0", 1), "{0"},
        {Format("{x} and }", 1), "{x} and }"},
        {Format("{0,} {0:F2", 1), "{0,} {0:F2"},
        {Format("no items"), "no items"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// ---- log lines ---------------------------------------------------------------------------------------

TEST_F(LogTest, EveryLevelAndOverloadWritesTheSameLineShape) {
    struct Case {
        // Held as a function so that the line is written inside the loop, just before it is looked
        // for.
        std::function<void()> log;
        std::string line;
    };
    // A leading bool is not an argument of the text: {0} takes the value after it, and the line
    // looks the same for true and false.
    const Case cases[] = {
        {[] { Log::l("plain"); }, "l: @ 14:5:9.87: plain"},
        {[] { Log::i("{0} + {1}", 1, 2); }, "i: @ 14:5:9.87: 1 + 2"},
        {[] { Log::w(true, "editor flag"); }, "w: @ 14:5:9.87: editor flag"},
        {[] { Log::e(false, "code {0}", "E7"); }, "e: @ 14:5:9.87: code E7"},
        {[] { Log::l("{0}", "a"); }, "l: @ 14:5:9.87: a"},  // a string argument is not printInEditor
        {[] { Log::w("{0} stays without arguments"); }, "w: @ 14:5:9.87: {0} stays without arguments"},
    };
    for (const auto& c : cases) {
        c.log();
        EXPECT_TRUE(Logged(c.line)) << c.line << "\nlog:\n" << Log::logDataOnScreen();
    }
}

TEST_F(LogTest, TimeIsLocalWithoutLeadingZeros) {
    struct Case {
        Engine::CivilTime utc;
        int offsetMinutes;
        std::string line;
    };
    // The offset is added to UTC: 12:05 plus 120 minutes is 14:05, and 23:59 minus 60 is 22:59.
    // Milliseconds are written as a plain number, so 87 gives .87 and 0 gives .0.
    const Case cases[] = {
        {{2024, 3, 1, 14, 5, 9, 87}, 0, "w: @ 14:5:9.87: t"},
        {{2024, 3, 1, 12, 5, 9, 87}, 120, "w: @ 14:5:9.87: t"},
        {{2024, 3, 1, 0, 0, 0, 0}, 0, "w: @ 0:0:0.0: t"},
        {{2024, 3, 1, 23, 59, 59, 999}, -60, "w: @ 22:59:59.999: t"},
    };
    for (const auto& c : cases) {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(Engine::WallClock::FromCivil(c.utc), c.offsetMinutes));
        Log::w("t");
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
}

TEST_F(LogTest, AccumulatedLogsFollowTheirSwitches) {
    EXPECT_TRUE(Log::isLogDataOnScreen());
    EXPECT_FALSE(Log::isLogDataOnFile());

    Log::i("first");
    EXPECT_EQ(Log::logDataOnScreen(), "<color=#ffffffff>i: @ 14:5:9.87: first</color>\n");
    EXPECT_EQ(Log::logDataOnFile(), "");

    // The switches act at the moment a line is written. "first" stays on screen after its switch
    // goes off, and "second" reaches only the file text, which has no colour tags.
    Log::isLogDataOnScreen(false);
    Log::isLogDataOnFile(true);
    Log::i("second");
    EXPECT_EQ(Log::logDataOnScreen(), "<color=#ffffffff>i: @ 14:5:9.87: first</color>\n");
    EXPECT_EQ(Log::logDataOnFile(), "i: @ 14:5:9.87: second\n");
}

TEST_F(LogTest, AccumulatedLogDropsItsOldestWholeLines) {
    Log::l("oldest");
    const std::string filler(1000, 'x');
    // Counts the filler alone, without prefixes and tags, so at least twice the limit is written
    // and the start must have been dropped.
    for (size_t written = 0; written < 2 * Log::kAccumulatedLogLimit; written += filler.size()) Log::l(filler);
    Log::l("newest");

    const std::string& log = Log::logDataOnScreen();
    EXPECT_LE(log.size(), Log::kAccumulatedLogLimit);
    // rfind from position 0 can match only at the very start, which makes it a starts-with test.
    EXPECT_EQ(log.rfind("<color=", 0), 0u);  // starts at a line boundary
    EXPECT_FALSE(LogMentions("oldest"));
    EXPECT_TRUE(Logged("l: @ 14:5:9.87: newest"));
}

TEST_F(LogTest, EngineDiagnosticsComeOutAsLogLines) {
    // Has to come before the messages below. The engine fills {} placeholders and Log numbered
    // ones; the three levels arrive as w, i and e.
    Log::InstallAsDiagnosticSink(world);
    Engine::Warn("\"{}\" has no method named \"{}\"", "Panel", "Open");
    Engine::Inform("sound device missing");
    Engine::Fail("bad {}", 1);

    EXPECT_TRUE(Logged("w: @ 14:5:9.87: \"Panel\" has no method named \"Open\""));
    EXPECT_TRUE(Logged("i: @ 14:5:9.87: sound device missing"));
    EXPECT_TRUE(Logged("e: @ 14:5:9.87: bad 1"));
}

TEST_F(LogTest, EachWorldKeepsItsOwnLog) {
    Log::l("in the first world");
    {
        // The static Log calls name no world: they answer for this one while it lives, and for the
        // first again after its scope ends.
        Engine::World other;
        EXPECT_EQ(Log::logDataOnScreen(), "");
        EXPECT_TRUE(Log::isLogDataOnScreen());
    }
    EXPECT_TRUE(LogMentions("in the first world"));
}

}  // namespace
