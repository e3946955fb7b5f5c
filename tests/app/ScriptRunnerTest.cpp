// The scripted driver's commands against a small scene of its own.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/DumpProviders.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Records what reaches the game: back presses, app pauses, quitting.
class Recorder final : public Component {
public:
    // Kept in arrival order, so a test can compare the whole sequence and not just whether
    // something happened.
    std::vector<std::string> events;

protected:
    void Update() override {
        if (world().input().backPressed()) events.push_back("back");
    }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
};

// A button that throws, standing in for a game bug.
class Faulty final : public Component {
protected:
    void Update() override {
        if (armed) throw std::runtime_error("the monkey escaped");
    }

public:
    // Off by default, so the component does nothing until a test arms it; the next Update then
    // throws.
    bool armed = false;
};

// SetUp builds a full-screen Menu with a Play button on the left and a Nickname field on the
// right. The world is declared before the backend because the backend is constructed on it.
struct DriverFixture : ::testing::Test {
    World world;
    HeadlessBackend backend{world};
    Recorder* recorder = nullptr;
    Button* play = nullptr;
    InputField* field = nullptr;
    int clicks = 0;

    void SetUp() override {
        auto* root = world.CreateGameObject("Menu");
        root->rectTransform().Stretch();
        recorder = root->AddComponent<Recorder>();

        auto* button = world.CreateGameObject("Play", root);
        // The offset is from the middle of the screen, (1280, 720) in these tests: 1280 - 600 =
        // 680, so "tapat 680 720" hits the button's centre.
        button->rectTransform().Place({0.5f, 0.5f}, {400, 200}, {-600, 0});
        button->AddComponent<Image>();
        play = button->AddComponent<Button>();
        play->onClick.Subscribe([this] { ++clicks; });
        auto* label = world.CreateGameObject("Label", button);
        label->AddComponent<Text>()->text = "Play";

        auto* entry = world.CreateGameObject("Nickname", root);
        // Centred at x = 1280 + 400 = 1680. With its width of 600 it spans 1380 to 1980, clear of
        // the button, which spans 480 to 880.
        entry->rectTransform().Place({0.5f, 0.5f}, {600, 120}, {400, 0});
        entry->AddComponent<Image>();
        field = entry->AddComponent<InputField>();
        auto* shown = world.CreateGameObject("Text", entry);
        field->textComponent = shown->AddComponent<Text>();
    }

    // Plays `script`; returns the exit code and keeps the output in `out` and `err`.
    int Play(const std::string& script) {
        // Each call gets a fresh runner, so line numbers start at 1 again, while the world, its
        // frame count and the backend carry on from the previous call.
        std::istringstream in(script);
        ScriptRunner runner(backend, out, err);
        return runner.Run(in, "test.zs");
    }

    // Both streams accumulate over several Play calls, so a test that checks a later call's
    // messages first empties err with err.str("").
    std::ostringstream out, err;
};

TEST_F(DriverFixture, TapByPathPressesTheObjectAndRunsAFrame) {
    // Three routes to one button: its own path, the path of its child label, whose tap has to
    // reach the button above it, and raw coordinates. Each gives one click and one frame, so both
    // counts end at 3.
    EXPECT_EQ(Play("tap Menu/Play\ntap Menu/Play/Label\ntapat 680 720\n"), ScriptRunner::kOk) << err.str();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(world.time().frameCount(), 3);
}

TEST_F(DriverFixture, ATapOnACoveredObjectWarnsAndHitsTheCover) {
    // Created after Play under the same parent and stretched over it, so its image takes the tap.
    auto* cover = world.CreateGameObject("Curtain", world.Find("Menu"));
    cover->rectTransform().Stretch();
    cover->AddComponent<Image>();
    // The covered tap is only a warning: the script still ends with kOk, though no click arrives.
    EXPECT_EQ(Play("tap Menu/Play\n"), ScriptRunner::kOk);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(err.str().find("test.zs:1: warning: the tap on \"Menu/Play\" lands on \"Menu/Curtain\""), std::string::npos)
        << err.str();
}

TEST_F(DriverFixture, WaitsRunWholeStepsAndCarryTheRest) {
    EXPECT_EQ(Play("wait 0.5\n"), ScriptRunner::kOk);
    // Half a second is 30 frames, so a step lasts 1/60 s.
    EXPECT_EQ(world.time().frameCount(), 30);
    std::string tenWaits;
    // Each wait of 0.01 s is shorter than a step of about 0.0167 s. Dropping the remainder would
    // give 0 frames and rounding up would give 10; carrying it gives 0.1 s * 60 = 6.
    for (int i = 0; i < 10; ++i) tenWaits += "wait 0.01\n";
    EXPECT_EQ(Play(tenWaits + "frames 4\nwait 0\n"), ScriptRunner::kOk);
    EXPECT_EQ(world.time().frameCount(), 30 + 6 + 4);
}

TEST_F(DriverFixture, KeysPauseAndQuitReachTheGame) {
    // The single counted frame is the one in which Update sees the back key; pause, resume and
    // quit add none, and "frames 10" after quit is skipped without an error.
    EXPECT_EQ(Play("key back\npause\nresume\nquit\nframes 10\n"), ScriptRunner::kOk);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"back", "pause", "resume", "quit"}));
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(world.time().frameCount(), 1);  // nothing runs after quit
}

TEST_F(DriverFixture, TypeGoesIntoTheFocusedFieldAndNeedsOne) {
    EXPECT_EQ(Play("type Kim\n"), ScriptRunner::kScriptError);
    EXPECT_NE(err.str().find("test.zs:1: type: no input field has the keyboard"), std::string::npos) << err.str();

    err.str("");
    // Quotes keep the leading space of " the Great", so the field holds "Kim the Great" before
    // backspace removes the last letter. Enter then takes the focus away but leaves the text.
    EXPECT_EQ(Play("tap Menu/Nickname\nexpect focus Menu/Nickname\ntype Kim\ntype \" the Great\"\nkey backspace\n"
                   "expect objects.Menu/Nickname.input \"Kim the Grea\"\nkey enter\nexpect focus null\n"),
              ScriptRunner::kOk)
        << err.str();
    EXPECT_EQ(field->text(), "Kim the Grea");
}

TEST_F(DriverFixture, ExpectComparesJsonValuesAndBareWords) {
    world.System<DumpProviders>().Register("player", [] {
        return json{{"totalLives", 5}, {"nickname", "Kim"}, {"sound", true}, {"scores", {3, 1.5}}};
    });
    // Numbers compare by value, so 5 matches 5.0, and a bare Kim means the same as "Kim". Indexes
    // count from zero: scores[1] is 1.5.
    EXPECT_EQ(Play("expect player.totalLives 5\nexpect player.totalLives 5.0\nexpect player.nickname Kim\n"
                   "expect player.nickname \"Kim\"\nexpect player.sound true\nexpect player.scores[1] 1.5\n"
                   "expect player {\"totalLives\":5,\"nickname\":\"Kim\",\"sound\":true,\"scores\":[3,1.5]}\n"
                   "expect tappables[0].label Play\nexpect tappables[1].kind InputField\n"),
              ScriptRunner::kOk)
        << err.str();
}

TEST_F(DriverFixture, AMismatchPrintsBothValuesAndStops) {
    world.System<DumpProviders>().Register("player", [] { return json{{"nickname", "Kim"}, {"totalLives", 5}}; });
    EXPECT_EQ(Play("\nexpect player.nickname \"Lee\"\nexpect player.totalLives 5\n"), ScriptRunner::kExpectFailed);
    EXPECT_EQ(err.str(), "test.zs:2: expect player.nickname: expected \"Lee\", got \"Kim\"\n");
    err.str("");
    EXPECT_EQ(Play("expect player.totalLives \"5\"\n"), ScriptRunner::kExpectFailed);  // a string is not a number
    EXPECT_EQ(err.str(), "test.zs:1: expect player.totalLives: expected \"5\", got 5\n");
}

// A check reads one member: the others (the tappables' coverage, say) are not built for it.
TEST_F(DriverFixture, ExpectBuildsOnlyTheMemberItReads) {
    int built = 0;
    world.System<DumpProviders>().Register("player", [] { return json{{"totalLives", 5}}; });
    world.System<DumpProviders>().Register("sounds", [&built] {
        ++built;
        return json::array();
    });
    // Covers a path inside a member and a member as a whole; neither may call the "sounds"
    // provider.
    EXPECT_EQ(Play("expect player.totalLives 5\nexpect player {\"totalLives\":5}\n"), ScriptRunner::kOk) << err.str();
    EXPECT_EQ(built, 0);
    // Reading "sounds" itself raises the counter to 1, which shows that the zero above was not
    // just a counter that never moves.
    EXPECT_EQ(Play("expect sounds []\n"), ScriptRunner::kOk) << err.str();
    EXPECT_EQ(built, 1);
}

TEST_F(DriverFixture, AnUnregisteredProviderIsAnUnknownPath) {
    auto& providers = world.System<DumpProviders>();
    providers.Register("player", [] { return json{{"totalLives", 5}}; });
    // Proves the registration took effect, so the error below can only come from Unregister.
    EXPECT_TRUE(providers.Has("player"));
    providers.Unregister("player");
    // A path that does not exist is a mistake in the script, hence kScriptError and not
    // kExpectFailed, which is for a value that differs.
    EXPECT_EQ(Play("expect player.totalLives 5\n"), ScriptRunner::kScriptError);
    EXPECT_NE(err.str().find("no member \"player\" in the dump"), std::string::npos) << err.str();
}

TEST_F(DriverFixture, MalformedLinesAreScriptErrorsWithTheirLineNumber) {
    struct Case {
        const char* line;
        // The start of the expected message, directly after the "test.zs:3: " prefix; the real
        // text may go on. The limit of 5184000 frames is 86400 seconds at 60 steps each. Some
        // numbers are merely above a limit, while others do not even fit in 64 bits. A lone \xff
        // and a \xc3 with no byte after it are both invalid UTF-8.
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait -1", "wait needs a number of seconds"},
        {"wait 1s", "wait needs a number of seconds"},
        {"frames 2.5", "frames needs a whole number"},
        {"tapat 100", "tapat needs two numbers"},
        {"tap Menu/Nowhere", "no active object at \"Menu/Nowhere\""},
        {"tap", "tap needs the hierarchy path"},
        {"key escape", "unknown key \"escape\""},
        {"dump now", "dump takes no arguments"},
        {"expect frame", "expect needs a path and a value"},
        {"expect objects[ 1", "expect needs a path and a value"},
        {"expect tappables[9].label Play", "expect tappables[9].label: index 9 is past the end of tappables (2 entries)"},
        {"expect frame.count 1", "expect frame.count: no member \"count\" in frame"},
        {"wait 1e9", "wait needs a number of seconds from 0 to 86400 (a day)"},
        {"wait 1e300", "wait needs a number of seconds from 0 to 86400"},
        {"wait nan", "wait needs a number of seconds"},
        {"frames 9223372036854775807", "frames needs a whole number of frames from 0 to 5184000 (a day)"},
        {"frames 99999999999999999999", "frames needs a whole number of frames"},
        {"tapat nan 5", "tapat needs two numbers"},
        {"expect tappables[99999999999999999999999].label Play",
         "expect tappables[99999999999999999999999].label: [99999999999999999999999] is too large an index"},
        {"expect frame [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]",
         "expect frame: the value: line 1, column 65: nested deeper than 64 levels"},
        {"expect frame \xff", "expect frame: the value is not UTF-8 text"},
        {"type Ki\xc3", "type needs the text to type (UTF-8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // All cases share the fixture's err, so without this an earlier case's message could
        // satisfy a later check.
        err.str("");
        // The bad line comes third, after a command and a comment, so the expected number 3 also
        // shows that comment lines are counted.
        EXPECT_EQ(Play(std::string("frames 1\n# a comment\n") + c.line + "\nframes 1\n"), ScriptRunner::kScriptError);
        EXPECT_NE(err.str().find(std::string("test.zs:3: ") + c.message), std::string::npos) << err.str();
    }
}

TEST_F(DriverFixture, AGameFailureEndsTheScriptAsAFailure) {
    world.Find("Menu")->AddComponent<Faulty>()->armed = true;
    // The script itself is well formed, so an exception from the game gives the same exit code as
    // a failed check, and the message names the command that was running.
    EXPECT_EQ(Play("frames 1\n"), ScriptRunner::kExpectFailed);
    EXPECT_NE(err.str().find("test.zs:1: the game failed during \"frames 1\": the monkey escaped"), std::string::npos)
        << err.str();
}

TEST_F(DriverFixture, DumpIsOneJsonLineWithTheEngineMembers) {
    // An inactive object and its children stay under "objects", with "active" false on the button;
    // only "tappables" leaves it out.
    world.Find("Menu/Play")->SetActive(false);
    EXPECT_EQ(Play("frames 2\ndump\n"), ScriptRunner::kOk);
    const std::string text = out.str();
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    const json state = json::parse(text);
    // Still 2 after "frames 2", so dump itself runs no frame.
    EXPECT_EQ(state["frame"], 2);
    EXPECT_EQ(state["scene"], "");
    EXPECT_EQ(state["objects"]["Menu/Play"]["active"], false);
    EXPECT_EQ(state["objects"]["Menu/Play/Label"]["text"], "Play");
    ASSERT_EQ(state["tappables"].size(), 1u);  // the hidden button is not tappable
    EXPECT_EQ(state["tappables"][0]["path"], "Menu/Nickname");
    // Tappables report the centre of the object: 1280 + 400 = 1680, at the middle height of 720.
    EXPECT_EQ(state["tappables"][0]["x"], 1680);
    EXPECT_EQ(state["tappables"][0]["y"], 720);
}

}  // namespace
