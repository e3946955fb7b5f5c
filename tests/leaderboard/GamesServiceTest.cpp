// The games service end to end: the game's client signs in, reports and fetches over a real room-service
// node on a loopback port, with its scores in SQLite or in a Redis the test starts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "servers/LoopbackServers.h"
#include "leaderboard/DeskService.h"
#include "platform/net/GamesServiceClient.h"
#include "platform/services/DataFolder.h"
#include "platform/services/GamesIdentity.h"
#include "rooms/RoomServer.h"

namespace {

using namespace Zonko::Leaderboard;
using Engine::LeaderboardRow;
using Engine::LeaderboardShowing;
namespace fs = std::filesystem;

// Each test drives its clients by hand: an asynchronous call stores its answer through a callback,
// and Pump services the clients until that answer is there. Game wraps this into blocking calls,
// while ServiceNode opens a store, puts a desk on it and starts a node before the test body runs.
// GamesService repeats its tests for both stores, and GamesServiceClient uses the SQLite node
// alone. The last test starts no node itself and leaves that to the clients. A player is whoever
// the data folder says, so handing a folder to a second Game continues the same player.
constexpr const char* kBoard = "zonko.highscore";

// Runs the clients' frames until `done` holds (at most five seconds of real time).
template <typename Done>
bool Pump(std::initializer_list<Engine::IGamesService*> clients, Done done) {
    // The steady clock keeps the limit at five seconds even when the system's time is changed
    // during a run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline, so an answer that arrives in the last pass
    // still counts, and a condition that already holds returns true without servicing anyone.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        for (auto* client : clients) client->Service();
        // The pause gives the node's own threads time to answer and keeps the wait from spinning
        // at full load.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// One game: its data folder (where its identity lives) and its games-service client.
struct Game {
    // Without a `kept` folder the game is a new player. The nickname is captured by value, so the
    // getter stays valid after the constructor's argument is gone.
    Game(const std::string& url, std::string nickname, std::shared_ptr<Engine::MemoryDataFolder> kept = nullptr)
        : folder(kept ? std::move(kept) : std::make_shared<Engine::MemoryDataFolder>()),
          client(Engine::MakeGamesServiceClient(url, nullptr, "zonko-test", "2.0", folder,
                                                [nickname] { return nickname; })) {}

    // An empty result means that no answer came within Pump's limit. It equals neither true nor
    // false, so a test expecting a refusal cannot pass on a timeout.
    std::optional<bool> SignIn() {
        std::optional<bool> answer;
        client->Authenticate([&](bool signedIn) { answer = signedIn; });
        Pump({client.get()}, [&] { return answer.has_value(); });
        return answer;
    }
    // False is a refusal and an empty result is a timeout, as with SignIn.
    std::optional<bool> Report(int64_t score, std::string_view board = kBoard) {
        std::optional<bool> answer;
        client->ReportScore(score, board, [&](bool taken) { answer = taken; });
        Pump({client.get()}, [&] { return answer.has_value(); });
        return answer;
    }
    // The standing is copied before CloseShowing ends the showing it is read from. If nothing
    // arrives in time, the copy still says Loading, which fails a check for Ready or Unreachable.
    LeaderboardShowing Standing() {
        client->ShowLeaderboardUI(kBoard);
        Pump({client.get()}, [&] { return client->showing()->state != LeaderboardShowing::State::Loading; });
        auto shown = *client->showing();
        client->CloseShowing();
        return shown;
    }

    // Must stay declared before `client`: members are initialised in declaration order, and the
    // client's initialiser passes this folder on.
    std::shared_ptr<Engine::MemoryDataFolder> folder;
    std::unique_ptr<Engine::IGamesService> client;
};

// A room-service node carrying the leaderboard, its scores in a SQLite file or a Redis of the test's.
class ServiceNode : public ::testing::Test {
protected:
    void SetUp() override { Open(false); }
    // `_file` stays empty in a Redis run and `_redis` stays null in a SQLite run. StartServer and
    // TearDown tell the two kinds apart by that.
    void Open(bool redis) {
        if (redis) {
            _redis = std::make_unique<TestServers::RedisServer>();
            // The skip returns from Open before StartServer, and a skip during SetUp keeps the
            // test body from running. TearDown still runs, with no server and no file to clear.
            if (!_redis->running()) GTEST_SKIP() << "redis-server is not installed or did not start";
        } else {
            // The process id keeps test programs running side by side off each other's file. Tests
            // within one process share the name, so a leftover file is removed before it is
            // opened.
            _file = fs::temp_directory_path() / ("zonko-service-" + std::to_string(getpid()) + ".sqlite");
            fs::remove(_file);
        }
        StartServer();
    }
    void TearDown() override {
        // The server owns the desk handed to it, so it goes before the store's files are deleted.
        server.reset();
        // SQLite may leave the -wal and -shm files beside the database. Removing a file that does
        // not exist is no error here.
        if (!_file.empty()) fs::remove(_file), fs::remove(_file.string() + "-wal"), fs::remove(_file.string() + "-shm");
    }

    // On `port`, or a free one.
    void StartServer(uint16_t port = 0) {
        Zonko::Rooms::ServerSettings settings;
        settings.ioThreads = 2;
        server = std::make_unique<Zonko::Rooms::RoomServer>(settings, [](std::string_view) {});
        std::string error;
        // Just one of the two places is filled in, the file path or the Redis address. A second
        // call within a test passes the same place again, which is how scores reach a restarted
        // server.
        auto desk = OpenDeskService(_file.string(), _redis ? _redis->url() : "", [](std::string_view) {}, error);
        ASSERT_TRUE(desk) << error;
        // The leaderboard is attached before Start, so no client can connect to a node that does
        // not carry it yet.
        server->Serve(Zonko::Rooms::WireService::Leaderboard, std::move(desk));
        ASSERT_EQ(server->Start({"127.0.0.1", port}), "");
        // Port 0 lets the system choose, so the real port is known only after Start. A restart may
        // change it, and a client made later must read `url` again.
        url = Zonko::Rooms::ServiceAddress{"127.0.0.1", server->port()}.ToUrl();
    }

    std::unique_ptr<Zonko::Rooms::RoomServer> server;
    std::string url;

private:
    fs::path _file;
    std::unique_ptr<TestServers::RedisServer> _redis;
};

// This SetUp replaces the one in ServiceNode rather than adding to it, so Open runs once, with the
// store named by the parameter.
class GamesService : public ServiceNode, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Open(std::string(GetParam()) == "redis"); }
};

// With 500, 300 and 300 the ranks are 1, 2 and 2. Kim's later 120 is answered with true although
// it changes nothing: the answer says that the report was accepted, not that it is a new best.
TEST_P(GamesService, KeepsEachBestAndShowsTheTopWithTheOwnRank) {
    Game ana(url, "Ana"), bo(url, "Bo"), kim(url, "Kim");
    for (Game* game : {&ana, &bo, &kim}) ASSERT_EQ(game->SignIn(), true);
    EXPECT_TRUE(kim.client->IsAuthenticated());
    // Signing in has already put an identity into the folder, so this call loads that one instead
    // of making another.
    EXPECT_EQ(kim.client->OwnUserId(kBoard), Engine::LoadOrMakeGamesIdentity(*kim.folder)->playerId);

    EXPECT_EQ(ana.Report(500), true);
    EXPECT_EQ(bo.Report(300), true);
    EXPECT_EQ(kim.Report(300), true);
    EXPECT_EQ(kim.Report(120), true);  // taken, but the best stays

    const auto shown = kim.Standing();
    ASSERT_EQ(shown.state, LeaderboardShowing::State::Ready);
    ASSERT_EQ(shown.top.size(), 3u);
    EXPECT_EQ(shown.top[0], (LeaderboardRow{1, "Ana", 500, false}));
    // Only the ranks of the two equal scores are checked, so the test does not depend on which of
    // the two is listed first.
    EXPECT_EQ(shown.top[1].rank, 2);
    EXPECT_EQ(shown.top[2].rank, 2);  // equal scores share a rank
    EXPECT_EQ(shown.own, (LeaderboardRow{2, "Kim", 300, true}));
    // The player's line comes twice, as `own` and within the top list, and it must be marked in
    // the list exactly once.
    EXPECT_EQ(std::count_if(shown.top.begin(), shown.top.end(), [](const auto& row) { return row.isOwn; }), 1);
}

// The 300 taken at the start is the reference: after all the refusals Kim must still stand first
// with 300, so neither the 9999 nor the 10,000,001 may have reached the store.
TEST_P(GamesService, ReportsForAnotherPlayerOrAnImplausibleScoreAreRefused) {
    Game kim(url, "Kim");
    ASSERT_EQ(kim.SignIn(), true);
    ASSERT_EQ(kim.Report(300), true);

    // Kim's id with a secret of its own: the service does not take it for Kim.
    auto stolen = *Engine::LoadOrMakeGamesIdentity(*kim.folder);
    // The secret has to be well formed. A damaged identity file is replaced by a fresh one, and
    // the sign-in would then succeed as a new player instead of being refused as a false Kim.
    stolen.secret = std::string(64, 'a');
    auto impostorFolder = std::make_shared<Engine::MemoryDataFolder>();
    impostorFolder->Write(Engine::kGamesIdentityFile,
                          R"({"playerId": ")" + stolen.playerId + R"(", "secret": ")" + stolen.secret + R"("})");
    Game impostor(url, "Kim", impostorFolder);
    EXPECT_EQ(impostor.SignIn(), false);
    EXPECT_FALSE(impostor.client->IsAuthenticated());
    // A client that was refused still answers a report, with false, instead of leaving the caller
    // waiting.
    EXPECT_EQ(impostor.Report(9999), false);

    EXPECT_EQ(kim.Report(10'000'001), false);   // no score the game can reach
    EXPECT_EQ(kim.Report(50, "elsewhere"), false);
    EXPECT_EQ(kim.Standing().own, (LeaderboardRow{1, "Kim", 300, true}));
}

// The folder outlives both games, so the second one signs in with the same id and secret and finds
// the first one's 777 as its own line. With a new folder it would be a stranger without a score.
TEST_P(GamesService, ScoresOutliveAServerRestart) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    {
        Game kim(url, "Kim", folder);
        ASSERT_EQ(kim.SignIn(), true);
        ASSERT_EQ(kim.Report(777), true);
    }
    // The old server is destroyed first, so that the new one opens the store from what was kept
    // and not beside a running server.
    server.reset();
    StartServer();
    Game kim(url, "Kim", folder);
    ASSERT_EQ(kim.SignIn(), true);
    EXPECT_EQ(kim.Standing().own, (LeaderboardRow{1, "Kim", 777, true}));
}

// The generator names the runs after their store, so a failure reads as sqlite or redis instead of
// as an index.
INSTANTIATE_TEST_SUITE_P(, GamesService, ::testing::Values("sqlite", "redis"),
                         [](const auto& param) { return std::string(param.param); });

using GamesServiceClient = ServiceNode;

// The four texts fail in different ways: JSON cut off in the middle, no content, a list where an
// object belongs, and an object whose values have the wrong form. In each case the client must
// write a new identity over the damaged text, so that the next start finds a usable one.
TEST_F(GamesServiceClient, ADamagedIdentityFileGivesAFreshSignIn) {
    for (const char* damaged : {"{\"playerId\": 12", "", "[1,2,3]", "{\"playerId\": \"ZZ\", \"secret\": \"x\"}"}) {
        SCOPED_TRACE(damaged);
        auto folder = std::make_shared<Engine::MemoryDataFolder>();
        folder->Write(Engine::kGamesIdentityFile, damaged);
        Game game(url, "Kim", folder);
        EXPECT_EQ(game.SignIn(), true);
        EXPECT_EQ(game.client->OwnUserId(kBoard).size(), 32u);
        EXPECT_NE(folder->Read(Engine::kGamesIdentityFile), damaged);
    }
}

TEST_F(GamesServiceClient, ANicknameChosenAfterTheSignInShowsWithTheNextScore) {
    auto nickname = std::make_shared<std::string>("");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    // The getter reads the shared string anew at each call, so the name set after the sign-in
    // reaches the client without a second sign-in.
    auto client = Engine::MakeGamesServiceClient(url, nullptr, "zonko-test", "2.0", folder, [nickname] { return *nickname; });
    std::optional<bool> signedIn, taken;
    client->Authenticate([&](bool in) { signedIn = in; });
    ASSERT_TRUE(Pump({client.get()}, [&] { return signedIn.has_value(); }));
    *nickname = "Kim";
    client->ReportScore(90, kBoard, [&](bool t) { taken = t; });
    ASSERT_TRUE(Pump({client.get()}, [&] { return taken.has_value(); }));
    client->ShowLeaderboardUI(kBoard);
    ASSERT_TRUE(Pump({client.get()}, [&] { return client->showing()->state == LeaderboardShowing::State::Ready; }));
    EXPECT_EQ(client->showing()->own, (LeaderboardRow{1, "Kim", 90, true}));
}

// A count-up posts the high score on every frame: the reports go as one (the best of them) while one
// is on its way, so the service never drops the player for a flood and every report hears "taken".
TEST_F(GamesServiceClient, ABurstOfReportsGoesAsOneWithTheBestScore) {
    Game kim(url, "Kim");
    ASSERT_EQ(kim.SignIn(), true);
    int taken = 0;
    // No Service call comes between the reports, just as when they are all posted within one
    // frame. Each `true` adds one to the counter, so 60 at the end means that no callback was lost
    // when the reports were merged.
    for (int score = 1; score <= 60; ++score) kim.client->ReportScore(score, kBoard, [&](bool t) { taken += t; });
    ASSERT_TRUE(Pump({kim.client.get()}, [&] { return !kim.client->busy(); }));
    EXPECT_EQ(taken, 60);
    EXPECT_TRUE(kim.client->IsAuthenticated()) << "the service dropped the player";
    EXPECT_EQ(kim.Standing().own, (LeaderboardRow{1, "Kim", 60, true}));
}

// The client gets no embedded server to fall back on (the nullptr in Game), so a refused
// connection is final. Each call must then answer by itself, not by running into Pump's limit.
TEST_F(GamesServiceClient, WithNothingAtTheAddressTheLeaderboardIsUnreachable) {
    const std::string nowhere = "ws://127.0.0.1:" + std::to_string(TestServers::FreeLoopbackPort());
    Game lost(nowhere, "Kim");
    EXPECT_EQ(lost.SignIn(), false);
    EXPECT_EQ(lost.Report(10), false);
    EXPECT_EQ(lost.Standing().state, LeaderboardShowing::State::Unreachable);
}

TEST_F(GamesServiceClient, ALostServiceSignsThePlayerOutAndTheNextSignInConnectsAgain) {
    Game kim(url, "Kim");
    ASSERT_EQ(kim.SignIn(), true);
    // The client keeps the address it was made with, so the port is noted before the server goes
    // and the new server is started on the same one.
    const uint16_t port = server->port();
    server.reset();
    // The client learns of the loss only while it is serviced. Waiting for that here makes the
    // later check prove a new sign-in and not the old state.
    ASSERT_TRUE(Pump({kim.client.get()}, [&] { return !kim.client->IsAuthenticated(); }));
    StartServer(port);
    kim.client->Authenticate([](bool) {});
    EXPECT_TRUE(Pump({kim.client.get()}, [&] { return kim.client->IsAuthenticated(); }));
}

}  // namespace

namespace {

// Two windows on one machine: the first finds nothing at the address and starts the service inside
// itself; the second signs in to that one, and both see one leaderboard.
TEST(GamesServiceEmbedded, TwoGamesOnOneMachineShareTheFirstOnesService) {
    const std::string url = "ws://127.0.0.1:" + std::to_string(TestServers::FreeLoopbackPort());
    // Every call makes a new data folder, so the two clients are different players although they
    // share one address.
    auto make = [&](std::shared_ptr<Engine::EmbeddedRoomServer> embedded, const char* nickname) {
        return Engine::MakeGamesServiceClient(url, embedded, "zonko-test", "2.0",
                                              std::make_shared<Engine::MemoryDataFolder>(), [nickname] { return nickname; });
    };
    auto firstEmbedded = std::make_shared<Engine::EmbeddedRoomServer>();
    auto secondEmbedded = std::make_shared<Engine::EmbeddedRoomServer>();
    auto first = make(firstEmbedded, "Ana");
    auto second = make(secondEmbedded, "Bo");
    std::optional<bool> firstIn, secondIn, reported;
    first->Authenticate([&](bool in) { firstIn = in; });
    // The first sign-in is finished before the second begins. Started together, both could find
    // the address empty, and the check that only the first runs a service would depend on timing.
    ASSERT_TRUE(Pump({first.get()}, [&] { return firstIn.has_value(); }));
    second->Authenticate([&](bool in) { secondIn = in; });
    ASSERT_TRUE(Pump({second.get()}, [&] { return secondIn.has_value(); }));
    EXPECT_TRUE(*firstIn && *secondIn);
    EXPECT_TRUE(firstEmbedded->running());
    EXPECT_FALSE(secondEmbedded->running());

    first->ReportScore(640, kBoard, [&](bool taken) { reported = taken; });
    ASSERT_TRUE(Pump({first.get()}, [&] { return reported.has_value(); }));
    second->ShowLeaderboardUI(kBoard);
    // Only the second client is pumped here, so the service inside the first must answer without
    // that client's frames.
    ASSERT_TRUE(Pump({second.get()}, [&] { return second->showing()->state == LeaderboardShowing::State::Ready; }));
    ASSERT_EQ(second->showing()->top.size(), 1u);
    EXPECT_EQ(second->showing()->top[0], (LeaderboardRow{1, "Ana", 640, false}));
    // Bo has reported no score, so the standing carries no line of his own.
    EXPECT_FALSE(second->showing()->own);
}

}  // namespace
