// The `zonko` command as a whole: its options, the data folder, and the window mode without a display.

#include <gtest/gtest.h>

#include <map>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/TempFolder.h"
#include "app/window/Window.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/services/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// Exit code and the full text of both streams of one run, so a test can judge all three after the
// command has returned.
struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

// The command with the window backend in this process (the zonko program would hand a window and the
// catalogue check over to zonko-window).
RunResult RunZonko(std::vector<std::string> args, const Zonko::WindowBackend& window = Zonko::kWindowBackend) {
    // RunApp takes its arguments the way main gets them, program name first, so the name is put in
    // front here and the tests list options only.
    args.insert(args.begin(), "zonko");
    // Each run gets streams of its own, so the text of an earlier run can't satisfy a later check.
    std::ostringstream out, err;
    const int exitCode = Zonko::RunApp(args, out, err, window);
    return {exitCode, out.str(), err.str()};
}

// The file name is fixed, so a second call with the same folder replaces the earlier script, and a
// path returned before then names the new text. Finish the run that needs the old script before
// writing the next one, or use another folder.
fs::path WriteScript(const TempFolder& folder, const std::string& text) {
    const fs::path path = folder.path() / "script.zs";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a caller hands the path to a run.
    std::ofstream(path) << text;
    return path;
}

// Two taps are saved in one folder and looked for in two. The folder that was played in must give
// the count back, and the other must start from zero, which shows that the count travels through
// the chosen folder and not through anything left in the process.
TEST(App, TheDataDirOptionChoosesWhereTheGameKeepsItsFiles) {
    TempFolder scripts, first, second;
    const auto tapTwice = WriteScript(scripts, "tap Demo/Buttons/Banana\ntap Demo/Buttons/Banana\n");
    // The subfolder "nested" does not exist yet, so the run also has to create the data folder.
    // The assertion ends the test on failure, because the checks below mean nothing without this
    // save.
    ASSERT_EQ(RunZonko({"--headless", "--demo", "--data-dir", (first.path() / "nested").string(), "--script", tapTwice.string()}).exitCode, 0);
    EXPECT_TRUE(fs::exists(first.path() / "nested" / "demo.json"));

    const auto check = [&](const fs::path& dir, int count) {
        // This overwrites the tapping script in the same folder, which is fine only because that
        // script has already been played.
        const auto script = WriteScript(scripts, "expect demo.count " + std::to_string(count) + "\n");
        const RunResult run = RunZonko({"--headless", "--demo", "--data-dir", dir.string(), "--script", script.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    };
    check(first.path() / "nested", 2);  // the count came back from the folder
    check(second.path(), 0);
    // The last run only read the count, and reading alone must not create a save for the demo. The
    // player record below is different: it appears on a first run even when nothing was tapped.
    EXPECT_FALSE(fs::exists(second.path() / "demo.json"));
    EXPECT_TRUE(fs::exists(second.path() / "gameData.oll")) << "a first run writes a fresh player record";
}

// The first run expects 10 lives, taps both buttons and expects 11 lives and a score of 10. The
// second run taps nothing, so it can meet the same 11 and 10 only by loading what the first one
// stored.
TEST(App, ThePlayerRecordSurvivesARestart) {
    TempFolder scripts, data;
    const auto play = WriteScript(scripts,
                                  "expect player.TotalLives 10\n"
                                  "tap Demo/Buttons/Banana\n"
                                  "tap Demo/Buttons/Monkey\n"
                                  "expect player.TotalLives 11\n"
                                  "expect player.Score 10\n");
    const RunResult first = RunZonko({"--headless", "--demo", "--data-dir", data.path().string(), "--script", play.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto check = WriteScript(scripts, "expect player.TotalLives 11\nexpect player.Score 10\nexpect player.firstTime true\n");
    // No --demo this time: the record written while the demo scene was up has to be readable when
    // the game itself starts on the same folder.
    const RunResult second = RunZonko({"--headless", "--data-dir", data.path().string(), "--script", check.string()});
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

// Only the command line is parsed here and nothing is started, so x.zs need not exist. The default
// folder is "zonko" below whatever XDG_DATA_HOME names, which is why the variable is pointed at a
// temporary folder first.
TEST(App, WithoutADataDirTheGameUsesTheXdgFolder) {
    TempFolder home;
    ScopedEnv xdg("XDG_DATA_HOME", home.path().c_str());
    std::ostringstream out, err;
    const auto parsed = Zonko::ParseCommandLine({"zonko", "--headless", "--script", "x.zs"}, out, err);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, home.path() / "zonko");
    // An omitted seed stays empty instead of turning into a number such as 0, so later code can
    // tell "no seed" from "seed 0".
    EXPECT_FALSE(parsed.options->seed.has_value());
}

// Compares the first draw of the world's random source with the first draw of a fresh source
// seeded with 42. This also pins down that SetUpWorld takes no number from the source itself: one
// draw during the setup would shift the sequence and fail the comparison.
TEST(App, TheSeedOptionSeedsTheRandomSource) {
    std::ostringstream out, err;
    const auto parsed = Zonko::ParseCommandLine({"zonko", "--headless", "--seed", "42", "--script", "-"}, out, err);
    ASSERT_TRUE(parsed.options);
    TempFolder data;
    Zonko::AppOptions options = *parsed.options;
    // Set by hand because the parsed options carry the default folder, and the setup should work
    // in a temporary one.
    options.dataDir = data.path();
    Engine::World world;
    std::string error;
    ASSERT_TRUE(Zonko::SetUpWorld(world, options, error)) << error;
    Engine::RandomSource expected(42);
    EXPECT_EQ(world.random().NextBits(), expected.NextBits());
}

// The script name "-" makes the command read std::cin, so its buffer is swapped for a string. The
// old buffer goes back before the first check, and it has to be back before `script` is destroyed,
// or std::cin would be left pointing at a dead buffer.
TEST(App, TheScriptCanComeFromStandardInput) {
    TempFolder data;
    std::istringstream script("tap Demo/Buttons/Monkey\nexpect demo.count 1\nexpect demo.count 2\n");
    auto* saved = std::cin.rdbuf(script.rdbuf());
    const RunResult run = RunZonko({"--headless", "--demo", "--data-dir", data.path().string(), "--script", "-"});
    std::cin.rdbuf(saved);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("<stdin>:3: expect demo.count: expected 2, got 1"), std::string::npos) << run.err;
}

TEST(App, AMissingScriptFileIsAScriptError) {
    TempFolder data;
    const RunResult run = RunZonko({"--headless", "--data-dir", data.path().string(), "--script", (data.path() / "none.zs").string()});
    // 2 and not 1: a script that can't be opened is told apart from a script that ran and had an
    // expectation fail.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot open the script"), std::string::npos);
}

// Three outcomes are covered: refused combinations of options, refused numbers, and help, which
// counts as success and goes to the normal output.
TEST(App, UsageErrorsExitWithTwoAndHelpWithZero) {
    // The first entry spells out its type so that the whole braced list becomes a list of string
    // vectors; the entries after it can then be plain braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless"},
                                                 {"--after", "3"}, {"--seed", "many"}, {"--bogus"},
                                                 {"--headless", "--script", "x.zs", "--screenshot", "a.png"},
                                                 {"--autoplay", "--script", "x.zs"}, {"--autoplay", "--demo"},
                                                 {"--list", "test"}, {"--autoplay", "--list", "two"},
                                                 {"--service", "127.0.0.1:7370"}}) {
        SCOPED_TRACE(args.front());
        const RunResult run = RunZonko(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.err.empty());
    }
    // Numbers are whole and in range, and the message says which range in a few words.
    struct BadNumber {
        // The options to try, and in `says` a part of the error text that must appear; the rest of
        // the message is left open.
        std::vector<std::string> args;
        const char* says;
    };
    // The upper bounds are the largest 64-bit unsigned and 32-bit signed values, 2^64 - 1 and 2^31
    // - 1. The -1 case matters because C conversions such as strtoull accept a minus sign and wrap
    // it round to 2^64 - 1 instead of failing.
    for (const BadNumber& bad : {BadNumber{{"--seed", "-1"}, "--seed: takes a whole number from 0 to 18446744073709551615"},
                                 BadNumber{{"--seed", "1.5"}, "not \"1.5\""},
                                 BadNumber{{"--preview-question", "abc"}, "takes a whole number from 0 to 2147483647"}}) {
        // The trace shows the value, not the option, since --seed occurs twice and would not tell
        // the cases apart.
        SCOPED_TRACE(bad.args.back());
        const RunResult run = RunZonko(bad.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        // The bound keeps the message short; printing the whole option list after the error would
        // break it.
        EXPECT_LT(run.err.size(), 200u) << run.err;
    }
    const RunResult help = RunZonko({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

// All three variables are removed for the length of the test. SDL_VIDEODRIVER is among them
// because a driver such as "offscreen" opens windows without any display, and the command would
// then have no reason to complain.
TEST(App, WithoutADisplayTheWindowCommandSaysSoOnOneLine) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    // zonko says so itself rather than handing over to zonko-window, which would say the same.
    for (const Zonko::WindowBackend& backend : {Zonko::kWindowBackend, Zonko::kWindowHandOver}) {
        // No options at all means the window mode. The error text is compared as a whole, so an
        // additional line from SDL or from the other backend would fail the test.
        const RunResult run = RunZonko({}, backend);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.err,
                  "zonko: no display found (DISPLAY is not set); to play without a window run: zonko --headless "
                  "--script FILE\n");
        EXPECT_TRUE(run.out.empty());
    }
}

// Without a folder the check reads the shipped catalogues, which must have no problems; with a
// folder it reads that one. A problem found gives exit code 1, so a build step can rely on the
// code alone.
TEST(App, TheCatalogueCheckSummarisesAndFailsOnAnyProblem) {
    const RunResult shipped = RunZonko({"--check-catalogues"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.out << shipped.err;
    EXPECT_NE(shipped.out.find("no problems."), std::string::npos) << shipped.out;
    const RunResult broken = RunZonko({"--check-catalogues", ZONKO_FIXTURES_DIR "/catalogues/lint_mixed"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.out.find("problem"), std::string::npos) << broken.out;
}

// Measured with the game's fonts: a question text or an explanation longer than its label is refused
// with its file, position and field, and what it needs beside what the label holds.
TEST(App, TheCatalogueCheckRefusesTextsTooLongForTheirLabels) {
    const std::string folder = ZONKO_FIXTURES_DIR "/catalogues/lint_too_long";
    const RunResult run = RunZonko({"--check-catalogues", folder});
    EXPECT_EQ(run.exitCode, 1);
    // The measured sizes are left open as \d+, since they depend on the fonts, while the label
    // sizes are fixed. The last part counts two problems in one file, so both questions have to be
    // reported in a single run rather than only the first.
    const std::regex expected(
        folder + R"(/long_texts\.json: question 1 \("Before you answer,…"\): field Question: too long for its )"
                 R"(label: needs \d+ x \d+ at the game's font, the label holds 920 x 230\n)" +
        folder + R"(/long_texts\.json: question 2 \("Which one is a fruit\?"\): field Explanation: too long for )"
                 R"(its label: needs \d+ x \d+ at the game's font, the label holds 1320 x 300\n)"
                 R"(Catalogues: 1 file, 2 problems in 1 file\.\n)");
    // regex_match has to cover the whole output, so an additional finding or a different order of
    // the two questions fails as well.
    EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

// The preview of the first starter question ("Zonko has 5 bananas and 3 oranges. How many apples does he
// have?"): a tap on "None" is right, a tap on "8" is wrong, wherever the shuffle put them.
TEST(App, TheQuestionPreviewJudgesATap) {
    TempFolder scripts, data;
    // Every call replaces the script but keeps the data folder, so the runs of this test follow
    // one another on the same save.
    const auto run = [&](const std::string& text) {
        return RunZonko({"--headless", "--preview-question", "0", "--data-dir", data.path().string(), "--script",
                         WriteScript(scripts, text).string()});
    };
    const RunResult shown = run("wait 2\ndump\n");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const auto state = nlohmann::json::parse(shown.out);
    std::map<std::string, std::string> pathOf;
    // The paths come from the first run and are tapped in later ones, so the test relies on a
    // label keeping its path from run to run.
    for (const auto& tappable : state["tappables"]) pathOf[tappable["label"]] = tappable["path"];
    // Stops the test here if a label is missing: the [] lookup further down would quietly add an
    // empty path, and the failure would then point at the tap instead of at the dump.
    ASSERT_TRUE(pathOf.count("None") && pathOf.count("8")) << shown.out;

    const std::pair<const char*, const char*> cases[] = {{"None", "Right!"}, {"8", "Wrong!"}};
    for (const auto& [label, verdict] : cases) {
        const RunResult tapped = run("wait 2\ntap " + pathOf[label] + "\nwait 1\nexpect objects.QuestionPreview/Verdict/Banner/Text.text \"" +
                                     verdict + "\"\n");
        EXPECT_EQ(tapped.exitCode, 0) << label << ": " << tapped.err;
    }
}

// Question 0 is shown twice, from a fixture folder and from a folder without catalogues. The
// fixture must show its own option "apple", and the other folder must be refused, not replaced by
// the shipped questions.
TEST(App, TheContentDirOptionChoosesTheCataloguesAndSettingsPlayed) {
    TempFolder scripts, data;
    const auto dumpOnce = WriteScript(scripts, "wait 2\ndump\n");
    const auto run = [&](const std::string& contentDir) {
        return RunZonko({"--headless", "--preview-question", "0", "--content-dir", contentDir, "--data-dir",
                         data.path().string(), "--script", dumpOnce.string()});
    };
    const RunResult fixture = run(ZONKO_FIXTURES_DIR "/content");
    ASSERT_EQ(fixture.exitCode, 0) << fixture.err;
    std::vector<std::string> labels;
    const auto dump = nlohmann::json::parse(fixture.out);
    for (const auto& tappable : dump["tappables"]) labels.push_back(tappable["label"]);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "apple"), labels.end()) << fixture.out;

    // The data folder serves as the bad content folder. The advice in the error has to repeat this
    // very path, because the check run without a path would look at the shipped catalogues and
    // find nothing wrong.
    const RunResult empty = run(data.path().string());  // a folder without questions/
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("question catalogues have problems"), std::string::npos) << empty.err;
    EXPECT_NE(empty.err.find("run zonko --check-catalogues " + data.path().string()), std::string::npos)
        << "the advice checks the folder that failed: " << empty.err;
}

// Positions count from 0, so with 250 questions the last valid one is 249. The number 250 tests
// the edge itself and 1000 a value well past it; both must get the same message.
TEST(App, APreviewOfAQuestionPastTheListSaysHowLongTheListIs) {
    TempFolder data;
    for (const char* number : {"250", "1000"}) {
        const RunResult run = RunZonko({"--headless", "--preview-question", number, "--content-dir",
                                        ZONKO_FIXTURES_DIR "/content", "--data-dir", data.path().string(), "--script", "-"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("the single-player list has 250 questions, 0 to 249"), std::string::npos) << run.err;
    }
}

// The two runs differ only in the --demo flag, and the scene name in the dump tells them apart.
// The flag goes in after the script option, so it must work in any position.
TEST(App, HeadlessScriptsStartInTheGameUnlessTheDemoIsAskedFor) {
    TempFolder scripts, data;
    const auto where = WriteScript(scripts, "dump\n");
    for (const auto& [flags, scene] : {std::pair<std::vector<std::string>, std::string>{{}, "\"scene\":\"Game\""},
                                       {{"--demo"}, "\"scene\":\"Demo\""}}) {
        std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--script", where.string()};
        args.insert(args.end(), flags.begin(), flags.end());
        const RunResult run = RunZonko(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // On failure only the first 200 characters are printed, since a dump of a whole scene
        // would bury the message.
        EXPECT_NE(run.out.find(scene), std::string::npos) << run.out.substr(0, 200);
    }
}


// A script first, then the window: what the screenshots of the game's screens are made with.
TEST(App, TheWindowGoesOnWhereAScriptLeftTheGame) {
    // The SDL drivers "offscreen" and "dummy" need neither a display nor a sound device, so the
    // real window code can run on a build machine.
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    const fs::path shot = folder.path() / "menu.png";
    // There is no --headless here: the script plays first, then the window opens on the same game
    // and the screenshot is taken after 0.1 seconds.
    const auto run = [&](const std::string& script) {
        return RunZonko({"--data-dir", folder.path().string(), "--script", WriteScript(folder, script).string(),
                         "--screenshot", shot.string(), "--after", "0.1"});
    };
    const RunResult played = run("wait 2.5\nexpect screen MainMenu\ndump\n");
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_NE(played.out.find("\"screen\":\"MainMenu\""), std::string::npos);

    // The picture of the first run has to go, or the check after the failing script would find the
    // old file.
    fs::remove(shot);
    const RunResult failed = run("expect screen Store\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(fs::exists(shot)) << "a failed script shows no window";
}


// The perfect player takes the whole test: every question answered right, every level cleared and claimed,
// the achievements on the way claimed, the passed certificate at the end; content-patterns holds one
// question of every pattern. The test list is played as the test mode plays it.
TEST(App, TheAutoplayerPassesTheWholeTest) {
    // One round of the autoplayer with the totals its last line must report. The 250 and 24 fit
    // levels of ten questions: 25 levels, of which the last is not counted. In the same way 39
    // questions make three full levels and a last one of nine.
    struct Content {
        std::string dir;
        std::string list;
        int questions;
        int levels;  // cleared on the way; the last level ends with the certificate instead
    };
    for (const Content& content : {Content{ZONKO_SOURCE_DIR "/data", "single", 250, 24},
                                   Content{ZONKO_SOURCE_DIR "/data", "test", 39, 0},
                                   Content{ZONKO_FIXTURES_DIR "/content", "single", 250, 24},
                                   Content{ZONKO_FIXTURES_DIR "/content-patterns", "single", 39, 3}}) {
        SCOPED_TRACE(content.dir + " " + content.list);
        // A new folder for every round, so that no round starts from the progress or the lives
        // another one left behind.
        TempFolder data;
        const RunResult run = RunZonko({"--autoplay", "--list", content.list, "--content-dir", content.dir,
                                        "--data-dir", data.path().string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(fmt::format("autoplay: {} questions answered, {} levels cleared, the test is passed",
                                           content.questions, content.levels)),
                  std::string::npos)
            << run.out;
    }
}

// Without --data-dir the perfect player plays on a profile of its own: a player's save is neither read
// (a spent one would stop it at the first question) nor written.
TEST(App, TheAutoplayerLeavesThePlayersOwnSaveAlone) {
    TempFolder home;
    // The default data folder would now be "zonko" below this temporary home, so finding no such
    // folder after the run shows that the default was not used.
    ScopedEnv xdg("XDG_DATA_HOME", home.path().c_str());
    const RunResult run = RunZonko({"--autoplay", "--content-dir", ZONKO_FIXTURES_DIR "/content-patterns"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(home.path() / "zonko")) << "the autoplayer wrote into the player's data folder";
}

// Every set of five of the two-player list, played right through the question flow: one line a set.
TEST(App, TheAutoplayerPlaysEveryTwoPlayerSet) {
    // Set n holds the questions 5n - 4 to 5n, so set 33 covers 161 to 165 and 33 sets make 165
    // questions. Checking the first set, the last set and the totals pins down both ends of the
    // list.
    TempFolder data;
    const RunResult run = RunZonko({"--autoplay", "--list", "multiplayer", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: set 1 (questions 1 to 5) played right\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("autoplay: set 33 (questions 161 to 165) played right\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("autoplay: 165 questions answered, 33 sets played, every set is played"), std::string::npos)
        << run.out;
}

}  // namespace
