// The leaderboard: every request waits for a sign-in, and a request made signed out runs once one works.

#include <gtest/gtest.h>

#include <memory>

#include "doubles/GamesServiceDouble.h"
#include "foundation/Log.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/LeaderboardManager.h"

namespace {

using namespace Tavrix::Game;
using Tavrix::Core::Utility::Log;

// Sign-ins and score reports stay open until a test answers them, which lets it decide what
// happens between request and answer.
class Leaderboard : public ::testing::Test {
protected:
    Leaderboard() {
        Log::InstallAsDiagnosticSink(world);
        auto& services = Engine::Services::Get();
        services.SetDataFolder(std::make_shared<Engine::MemoryDataFolder>());
        auto owned = std::make_unique<TestDoubles::ScriptedGamesService>();
        // The raw pointer is taken before ownership moves to the services; through it the tests
        // script answers and read what was requested.
        service = owned.get();
        services.SetGamesService(std::move(owned));
        auto* scene = world.CreateGameObject("Managers");
        // The player record the nickname goes to, and the managers the record reports to.
        world.CreateGameObject("UI", scene)->AddComponent<UIManager>();
        world.CreateGameObject("Sound", scene)->AddComponent<SoundController>();
        data = world.CreateGameObject("Data", scene)->AddComponent<GameDataManager>();
        board = world.CreateGameObject("Leaderboard", scene)->AddComponent<LeaderboardManager>();
        // The first frame starts the board, which asks for a sign-in, so each test begins with one
        // request waiting for its answer.
        world.RunFrame(1.0f / 60);
    }

    static bool Logged(std::string_view text) { return Log::logDataOnScreen().find(text) != std::string::npos; }

    Engine::World world;
    TestDoubles::ScriptedGamesService* service = nullptr;
    GameDataManager* data = nullptr;
    LeaderboardManager* board = nullptr;
};

// The start-up sign-in has no action attached: success passes the nickname to the player record
// and logs that nothing was to be done, without posting or showing anything.
TEST_F(Leaderboard, StartSignsInWithNothingToDo) {
    EXPECT_TRUE(service->activated);
    EXPECT_EQ(service->signInRequests, 1);
    service->AnswerSignIn(true);
    EXPECT_TRUE(Logged("Leadnerboad authentication action not defined"));
    EXPECT_EQ(data->gameLeadearboardNickName(), "player-7f3a");
    EXPECT_TRUE(service->reports.empty());
    EXPECT_TRUE(service->shown.empty());
}

TEST_F(Leaderboard, TheButtonWhileSignedOutSignsInThenShows) {
    service->AnswerSignIn(false);
    board->ShowLeaderboard();
    EXPECT_TRUE(service->shown.empty());
    // The first request came from start-up, the second from the button; the board opens only once
    // the second is answered with success.
    EXPECT_EQ(service->signInRequests, 2);
    service->AnswerSignIn(true);
    EXPECT_EQ(service->shown, std::vector<std::string>{board->highSocoreIDAndroid});
    EXPECT_TRUE(Logged("Displaying Android leaderboard \"zonko.highscore\""));
}

// The score has to survive two failed sign-ins. A failed answer does not drop the pending action,
// so the success that follows a later check still posts 480.
TEST_F(Leaderboard, AScorePostedOfflineIsPostedAfterTheNextSignIn) {
    service->AnswerSignIn(false);
    board->SubmitScore(480);
    service->AnswerSignIn(false);  // still offline: nothing is sent, the score waits
    EXPECT_TRUE(service->reports.empty());
    board->CheckIfAuthenticated();  // anything that checks sign-in retries it
    service->AnswerSignIn(true);
    ASSERT_EQ(service->reports.size(), 1u);
    EXPECT_EQ(service->reports[0].first, 480);
    EXPECT_TRUE(Logged("submiting score: 480 to Android leaderboard: zonko.highscore"));
}

TEST_F(Leaderboard, ARefusedReportSignsInAgainOnlyWhenSignedOut) {
    service->AnswerSignIn(true);
    board->SubmitScore(90);
    // Counted after the submit, so that the comparison shows only what the refused report sets
    // off.
    const int before = service->signInRequests;
    service->AnswerReport(false);  // refused while signed in: not retried
    EXPECT_EQ(service->signInRequests, before);

    board->SubmitScore(95);
    service->signedIn = false;  // the session ran out meanwhile
    service->AnswerReport(false);
    EXPECT_EQ(service->signInRequests, before + 1);
    service->AnswerSignIn(true);  // the action is still SubmitScore: posted again
    EXPECT_EQ(service->reports.back().first, 95);
    // Posted were 90, 95 and, after the new sign-in, 95 again; the refused 90 was not sent a
    // second time.
    EXPECT_EQ(service->reports.size(), 3u);
}

// Sets up no games service of its own. The board cannot be shown, but asking for it still records
// the action that a later sign-in would carry out.
TEST(LeaderboardWithoutService, StaysShutAndKeepsTheRequest) {
    Engine::World world;
    Engine::Services::Get().SetDataFolder(std::make_shared<Engine::MemoryDataFolder>());
    auto* board = world.CreateGameObject("Leaderboard")->AddComponent<LeaderboardManager>();
    world.RunFrame(1.0f / 60);
    EXPECT_FALSE(board->CanShowLeaderboard());
    board->ShowLeaderboard();
    EXPECT_EQ(board->authenticationCallFor, AuthenticateFrom::ShowLeaderboard);
}

}  // namespace
