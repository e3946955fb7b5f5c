// Composing share texts from the authored lines, handing them to the share card with the store link,
// copying them to the clipboard, and the share file's checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/services/Services.h"
#include "presentation/scene/ShareCard.h"
#include "progression/ShareManager.h"
#include "services/UAnalytics.h"

using namespace Tavrix::Game;
using namespace Tavrix::Game::Utility;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// `after` matters for AppendAction::Middle: it is the zero-based index of the line that the
// caller's text follows, so 0 places it after the first line.
ShareMessages Entry(ShareType type, std::vector<std::string> lines, AppendAction action, int32_t after = 0) {
    return {type, std::move(lines), {action, after}};
}

struct Composition {
    // Becomes the suffix of the test name, so it must be unique and made of characters that
    // GoogleTest accepts there.
    const char* name;
    std::vector<ShareMessages> messages;
    ShareType type;
    std::string msg;
    std::string expected;
};

// Empty on purpose: composing is a static call on plain values, so neither a world nor a manager
// is needed.
class ComposeShareText : public ::testing::TestWithParam<Composition> {};

TEST_P(ComposeShareText, PutsTheCallersTextWhereTheEntrySays) {
    const Composition& c = GetParam();
    EXPECT_EQ(ShareManager::ComposeShareText(c.messages, c.type, c.msg), c.expected);
}

// The expected strings pin the spacing as well. Each line is followed by a space, and so is the
// caller's text at the beginning or in the middle, but not at the end. With two matching entries
// the results are simply joined: "a !" from the first and "! b " from the second give "a !! b ".
// Without a matching entry the text is empty, even though the caller passed "X".
INSTANTIATE_TEST_SUITE_P(
    Actions, ComposeShareText,
    ::testing::Values(
        Composition{"End", {Entry(ShareType::FromMultiplayer, {"Beat me", "in two-player"}, AppendAction::End)},
                    ShareType::FromMultiplayer, "#Kim", "Beat me in two-player #Kim"},
        Composition{"MiddleAfterTheFirstLine",
                    {Entry(ShareType::FromGameWin, {"one", "two", "three"}, AppendAction::Middle, 0)},
                    ShareType::FromGameWin, "X", "one X two three "},
        Composition{"Begin", {Entry(ShareType::FromGameLose, {"one"}, AppendAction::Begin)}, ShareType::FromGameLose,
                    "X", "X one "},
        Composition{"NoneLeavesTheTextOut", {Entry(ShareType::FromGameLose, {"one"}, AppendAction::None)},
                    ShareType::FromGameLose, "X", "one "},
        Composition{"OnlyEntriesOfTheTypeInListOrder",
                    {Entry(ShareType::FromGameWin, {"a"}, AppendAction::End),
                     Entry(ShareType::FromGameLose, {"lost"}, AppendAction::End),
                     Entry(ShareType::FromGameWin, {"b"}, AppendAction::Begin)},
                    ShareType::FromGameWin, "!", "a !! b "},
        Composition{"NoEntryOfTheType", {}, ShareType::FromGameWin, "X", ""}),
    [](const ::testing::TestParamInfo<Composition>& param) { return std::string(param.param.name); });

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    std::vector<int> shares;
    // The share type arrives as a plain number; sharing from multiplayer is expected as 2.
    void RegisterShareClick(int type) override { shares.push_back(type); }
};

// The share manager with a share card and a recording clipboard.
class Sharing : public ::testing::Test {
protected:
    // The clipboard is handed to the services with a raw pointer kept for reading it. The card is
    // built and attached to the manager before the first frame runs.
    Sharing() {
        auto clipboard = std::make_unique<Engine::RecordingClipboardShare>();
        copied = clipboard.get();
        Engine::Services::Get().SetShare(std::move(clipboard));
        analytics = world.CreateGameObject("Analytics")->AddComponent<RecordingAnalytics>();
        manager = world.CreateGameObject("Share")->AddComponent<ShareManager>();
        // Only the multiplayer share has an entry, so a share of another type composes to an empty
        // text in these tests.
        manager->Messages = {Entry(ShareType::FromMultiplayer, {"Beat me", "in two-player"}, AppendAction::End)};
        manager->storeLink = "https://example.org/store";
        card = Scene::BuildShareCard(world);
        manager->shareSheet = card;
        world.RunFrame(kStep);
    }
    // Its active state is how the tests tell whether the card is open.
    Engine::GameObject& Shade() { return *card->shade.get(); }

    Engine::World world;
    Engine::RecordingClipboardShare* copied = nullptr;
    RecordingAnalytics* analytics = nullptr;
    ShareManager* manager = nullptr;
    Scene::ShareCard* card = nullptr;
};

TEST_F(Sharing, TheCardShowsTheTextAndTheStoreLinkAndCopiesOnlyWhenAsked) {
    manager->NativeShare(ShareType::FromMultiplayer, "#Kim");
    // The composed text and the store link are joined by a line break, and the card shows exactly
    // what Copy later puts on the clipboard.
    const std::string shared = "Beat me in two-player #Kim\nhttps://example.org/store";
    EXPECT_TRUE(Shade().activeSelf());
    EXPECT_EQ(card->text->text, shared);
    // Opening the card already counts as one share click; the player need not copy anything for
    // it.
    EXPECT_EQ(analytics->shares, std::vector<int>{2});
    EXPECT_TRUE(copied->shared.empty()) << "nothing leaves the game before the player copies it";
    card->Copy();
    EXPECT_EQ(copied->shared, std::vector<std::string>{shared});
    EXPECT_EQ(card->status->text, "Copied! Paste it wherever your friends will see it.");
    card->Close();
    EXPECT_FALSE(Shade().activeSelf());
}

// Refuses every text, which stands for a clipboard that cannot be reached.
class NoClipboard final : public Engine::IClipboardShare {
public:
    bool Share(std::string_view) override { return false; }
};

TEST_F(Sharing, AClipboardThatCannotBeReachedIsSaidSo) {
    // Replaces the fixture's recording clipboard, so `copied` no longer reflects what is shared
    // and is left alone in this test.
    Engine::Services::Get().SetShare(std::make_unique<NoClipboard>());
    // No entry exists for this type, but the text does not matter here: the status line depends on
    // whether the clipboard took it.
    manager->NativeShare(ShareType::FromGameWin, "");
    card->Copy();
    EXPECT_EQ(card->status->text, "The clipboard cannot be reached. Select the text and copy it by hand.");
    // Sharing again, with no Close in between, must clear the failure line left by the copy above.
    manager->NativeShare(ShareType::FromGameWin, "");
    EXPECT_EQ(card->status->text, "") << "a new share starts without the last one's line";
}

// ---- data/share.json --------------------------------------------------------------------------------

TEST(ShareFileTest, TheShippedTextsHaveAnEntryForEveryShare) {
    for (const char* dir : {ZONKO_DATA_DIR, ZONKO_FIXTURES_DIR "/content"}) {
        const auto loaded = LoadShareMessages(dir);
        ASSERT_TRUE(loaded.messages) << loaded.problem;
        // Composing gives an empty string when a type has no entry, so a non-empty result shows
        // that the file covers that type.
        for (const ShareType type : {ShareType::FromGameWin, ShareType::FromGameLose, ShareType::FromMultiplayer})
            EXPECT_FALSE(ShareManager::ComposeShareText(*loaded.messages, type, "#Kim").empty()) << dir;
    }
}

TEST(ShareFileTest, ABadEntryIsNamedWithItsField) {
    // Wraps a single entry into a complete file, so the problems below all refer to index 0.
    const auto problem = [](const std::string& entry) {
        return ParseShareMessages("share.json", R"({"messages": [)" + entry + "]}").problem;
    };
    EXPECT_EQ(problem(R"({"ShareType": "FromGameWin", "Messages": [], "Append": {"Append": "End"}})"),
              "share.json: entry messages[0]: field Messages: must be a list of at least one line");
    EXPECT_EQ(problem(R"({"ShareType": "Win", "Messages": ["a"], "Append": {"Append": "End"}})"),
              "share.json: entry messages[0]: field ShareType: must be one of FromGameWin, FromGameLose, FromMultiplayer");
    // The upper limit follows from the number of lines: with one line the only valid index is 0,
    // hence "from 0 to 0". The path also names the nested Append object.
    EXPECT_EQ(problem(R"({"ShareType": "FromGameWin", "Messages": ["a"], "Append": {"Append": "Middle", "AppendAfter": 1}})"),
              "share.json: entry messages[0].Append: field AppendAfter: must be a whole number from 0 to 0");
    // Unknown keys are rejected rather than ignored, so a misspelt field name is reported.
    EXPECT_EQ(problem(R"({"ShareType": "FromGameWin", "Messages": ["a"], "Append": {"Append": "End"}, "Link": "x"})"),
              "share.json: entry messages[0]: field Link: is not a known field");
    // A list at the top level fails before any entry is read, so the message names the file alone.
    EXPECT_EQ(ParseShareMessages("share.json", "[]").problem, "share.json: is not a JSON object");
}

}  // namespace
