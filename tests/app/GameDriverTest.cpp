// The driver's game commands against the question preview, which has a real question on screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "app/TempFolder.h"

namespace {

struct Played {
    int exitCode;
    std::string out;
    std::string err;
};

// Each test gets a new object of this class, and with it empty folders; several Play calls inside
// one test share the save.
class PreviewScript : public ::testing::Test {
protected:
    // Starts the whole command on question 0 with the given script and returns once it has ended.
    // Nothing on screen carries over to the next call, which is why the scripts below begin with a
    // wait of their own.
    Played Play(const std::string& text) {
        const auto script = scripts.path() / "script.zs";
        std::ofstream(script) << text;
        std::ostringstream out, err;
        const int exitCode = Zonko::RunApp({"zonko", "--headless", "--preview-question", "0", "--data-dir",
                                            data.path().string(), "--script", script.string()},
                                           out, err);
        return {exitCode, out.str(), err.str()};
    }

    TempFolder scripts, data;
};

TEST_F(PreviewScript, TheDumpShowsTheQuestionOnScreenWithItsOptions) {
    const Played shown = Play("wait 2\ndump\n");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // The parser throws on anything before or after the JSON, so this also checks that a dump is
    // all the script prints.
    const auto question = nlohmann::json::parse(shown.out)["question"];
    EXPECT_EQ(question["index"], 0);
    EXPECT_EQ(question["pattern"], "QuestionAnd4Answers");
    EXPECT_EQ(question["text"], "Zonko has 5 bananas and 3 oranges. How many apples does he have?");
    ASSERT_EQ(question["options"].size(), 4u);
    // Counting the options marked correct catches both a dump that marks none and one that marks
    // several.
    int correct = 0;
    for (const auto& option : question["options"]) {
        EXPECT_TRUE(option["path"].get<std::string>().starts_with("QuestionPreview/Play/QuestionPanels/")) << option;
        if (option["correct"].get<bool>()) {
            ++correct;
            EXPECT_EQ(option["label"], "None");
        }
    }
    EXPECT_EQ(correct, 1);
}

// The script names only the kind of answer and the driver picks a matching option, so no label or
// path is needed, however the options are shuffled. The banner text proves that the tap was
// judged.
TEST_F(PreviewScript, AnsweringTapsAnOptionOfThatKind) {
    const std::pair<const char*, const char*> cases[] = {{"correct", "Right!"}, {"wrong", "Wrong!"}};
    for (const auto& [which, verdict] : cases) {
        const Played answered = Play(std::string("wait 2\nanswer ") + which +
                                  "\nwait 1\nexpect objects.QuestionPreview/Verdict/Banner/Text.text \"" + verdict + "\"\n");
        EXPECT_EQ(answered.exitCode, 0) << which << ": " << answered.err;
    }
}

TEST_F(PreviewScript, PressingAButtonNeedsTheButtonDispatch) {
    const Played pressed = Play("button Home\n");
    // Code 2 marks a command that can't be carried out in this scene; a failed expectation would
    // give 1.
    EXPECT_EQ(pressed.exitCode, 2);
    EXPECT_NE(pressed.err.find("button: this scene has no button dispatch"), std::string::npos) << pressed.err;
}

}  // namespace
