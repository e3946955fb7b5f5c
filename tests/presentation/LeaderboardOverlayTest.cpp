// The leaderboard screen over the game: it opens once the player is signed in, shows the best twenty
// with the player's own line highlighted, says when the scores cannot be reached, and closes by its
// button or the back key without the key doing anything else.

#include "PlayedScene.h"
#include "doubles/GamesServiceDouble.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "progression/LeaderboardManager.h"

namespace {

using Engine::LeaderboardRow;
using Engine::LeaderboardShowing;

// Each test starts with the overlay open, the player signed in and no scores delivered yet. The
// tests then play the service's part by changing its showing, and let some time pass so that the
// overlay can pick the change up.
class LeaderboardScreen : public PlayedScene {
protected:
    void SetUp() override {
        PlayedScene::SetUp();
        auto owned = std::make_unique<TestDoubles::ScriptedGamesService>();
        // The plain pointer is taken before ownership moves to Services. The service has to be in
        // place before the leaderboard is asked for, as the sign-in is answered through it.
        service = owned.get();
        Engine::Services::Get().SetGamesService(std::move(owned));
        Tavrix::Game::LeaderboardManager::Me()->ShowLeaderboard();
        service->AnswerSignIn(true);
        backend->Wait(0.1);
    }

    // Scores fall by 10 per rank, so rank 2 has 990. The row whose rank equals the own one is
    // marked as the player's; with an own rank of 31 and 20 rows none is. Rows are appended, so a
    // second call would add to the first.
    void ShowRows(int count, std::optional<LeaderboardRow> own) {
        service->screen->state = LeaderboardShowing::State::Ready;
        for (int i = 0; i < count; ++i)
            service->screen->top.push_back({i + 1, "Monkey " + std::to_string(i + 1), 1000 - 10 * i, own && own->rank == i + 1});
        service->screen->own = own;
        backend->Wait(0.1);
    }

    static constexpr const char* kShade = "LeaderboardOverlay/Shade";
    // Not owned here; it is valid while Services keeps the service.
    TestDoubles::ScriptedGamesService* service = nullptr;
};

TEST_F(LeaderboardScreen, OpensLoadingThenShowsTheBestTwentyAndTheOwnLine) {
    ASSERT_TRUE(Shown(kShade));
    EXPECT_EQ(TextAt("LeaderboardOverlay/Shade/Card/Message"), "Fetching the scores…");
    EXPECT_FALSE(Shown("LeaderboardOverlay/Shade/Card/Top/Line0"));

    // Rank 31 lies outside the twenty shown, so the player gets a separate line below them.
    ShowRows(20, LeaderboardRow{31, "Kim", 120, true});
    EXPECT_EQ(TextAt("LeaderboardOverlay/Shade/Card/Message"), "");
    // Lines count from 0 and ranks from 1, so Line19 holds rank 20.
    EXPECT_EQ(TextAt("LeaderboardOverlay/Shade/Card/Top/Line19/Name"), "Monkey 20");
    EXPECT_EQ(TextAt("LeaderboardOverlay/Shade/Card/Own/Rank"), "31");
    EXPECT_TRUE(Shown("LeaderboardOverlay/Shade/Card/Own"));
}

TEST_F(LeaderboardScreen, AnOwnLineInTheTopIsHighlightedInPlace) {
    // Rank 2 is within the five rows, so Line1 is highlighted and the separate line stays hidden.
    ShowRows(5, LeaderboardRow{2, "Kim", 990, true});
    EXPECT_FALSE(Shown("LeaderboardOverlay/Shade/Card/Own"));
    const auto* own = world.Find("LeaderboardOverlay/Shade/Card/Top/Line1")->GetComponent<Engine::Image>();
    const auto* other = world.Find("LeaderboardOverlay/Shade/Card/Top/Line0")->GetComponent<Engine::Image>();
    EXPECT_NE(own->color, other->color);
    // Five rows fill Line0 to Line4; the next must not show.
    EXPECT_FALSE(Shown("LeaderboardOverlay/Shade/Card/Top/Line5"));
}

TEST_F(LeaderboardScreen, SaysWhenTheScoresCannotBeReached) {
    service->screen->state = LeaderboardShowing::State::Unreachable;
    backend->Wait(0.1);
    EXPECT_EQ(TextAt("LeaderboardOverlay/Shade/Card/Message"),
              "The scores can’t be reached right now.\nCheck your connection and try again.");
}

TEST_F(LeaderboardScreen, TheBackKeyClosesItAndNothingElse) {
    Play("key back");
    // The key ends the service's showing at once, while the overlay itself is given a moment to
    // disappear.
    EXPECT_FALSE(service->screen);
    backend->Wait(0.1);
    EXPECT_FALSE(Shown(kShade));
    // The same key on the bare main menu asks whether to quit, so the overlay has to use the key
    // up.
    EXPECT_FALSE(ui().popUp().shown) << "the main menu's quit question must not come up";
}

TEST_F(LeaderboardScreen, TheCloseButtonClosesIt) {
    Play("tap LeaderboardOverlay/Shade/Card/Close");
    backend->Wait(0.1);
    EXPECT_FALSE(Shown(kShade));
}

}  // namespace
