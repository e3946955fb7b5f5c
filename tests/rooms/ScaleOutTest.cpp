// Several nodes behind one lobby, sharing their rooms through Redis (started by the test on a free
// port): friends on different nodes meet, a crowd racing for one friend room makes exactly one room of
// two, and a node killed outright loses its own rooms and nothing else.

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include "rooms/RedisDirectory.h"
#include "rooms/RoomServerFixture.h"
#include "servers/LoopbackServers.h"

// Runs two nodes inside the test process against a Redis of their own, and drives real clients
// from the test's thread. A client hears nothing unless PumpUntil or Service runs for it, so each
// wait lists the players whose answers it needs. SetUp brings up Redis, then the test's own
// directory connection, then the nodes, since each step needs the one before. Through `directory`
// a test can check what Redis holds without asking a node. The kill test adds a third node as a
// child process, because SIGKILL on a node in this process would end the test too.
extern char** environ;

namespace Zonko::Rooms::Testing {
namespace {

using TestServers::FreeLoopbackPort;

// A child process, killed with SIGKILL when the test is done with it.
class Child {
public:
    // Takes the words by value because argv holds pointers into them: they must be writable and
    // outlive the spawn call. The closing nullptr marks the end of the list.
    explicit Child(std::vector<std::string> words) {
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        // posix_spawnp returns an error number and may leave the pid unspecified on failure, so it
        // is set back to 0, which means "no child" throughout the class. Success says only that
        // the process exists, not that it already listens.
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) _pid = 0;
    }
    ~Child() { Kill(); }
    bool started() const { return _pid != 0; }
    void Kill() {
        // Besides making a second call harmless, this keeps 0 away from kill(), which would signal
        // the test's whole process group.
        if (_pid == 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        // waitpid has reaped the child, so the system may reuse its pid; forgetting it keeps the
        // destructor from signalling a stranger.
        _pid = 0;
    }

private:
    pid_t _pid = 0;
};

// Tries every 20 ms until Redis answers and returns null once `limit` has passed. The limit is
// checked only between attempts, so a slow attempt can overrun it.
std::shared_ptr<RedisDirectory> ConnectWithin(const std::string& url, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string problem;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto directory = RedisDirectory::Connect(url, problem)) return directory;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

class ScaleOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        _redis = std::make_unique<TestServers::RedisServer>();
        // A failed ASSERT here leaves SetUp at once, and GoogleTest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(_redis->running()) << "redis-server is not installed or did not start (scripts/setup installs it)";
        _redisUrl = _redis->url();
        directory = ConnectWithin(_redisUrl, std::chrono::seconds(5));
        ASSERT_TRUE(directory) << "redis-server did not answer on " << _redisUrl;
        for (auto& node : nodes) {
            ServerSettings settings;
            settings.ioThreads = 2;
            node = std::make_unique<RoomServer>(settings, [](std::string_view) {});
            // Each node gets its own directory connection and a port picked by the system. Start
            // answers with a problem text, empty on success.
            ASSERT_EQ(node->Start({"127.0.0.1", 0}, ConnectWithin(_redisUrl, std::chrono::seconds(1))), "");
        }
    }

    void TearDown() override {
        // Stops the nodes while Redis still runs. After a SetUp that failed early the pointers are
        // null and reset() does nothing.
        for (auto& node : nodes) node.reset();
    }

    std::string UrlOf(uint16_t port) const { return ServiceAddress{"127.0.0.1", port}.ToUrl(); }

    std::unique_ptr<NetTestPlayer> ConnectTo(const std::string& url) {
        auto player = std::make_unique<NetTestPlayer>(Engine::MakeRoomServiceClient());
        Engine::NetworkSettings settings;
        settings.serverAddress = url;
        (**player).ConnectUsingSettings(settings, "2.0");
        auto* p = player.get();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; a player that failed to connect is still returned.
        EXPECT_TRUE(PumpUntil({p}, [p] { return p->Heard("connected"); })) << url;
        return player;
    }
    std::unique_ptr<NetTestPlayer> ConnectTo(size_t node) { return ConnectTo(UrlOf(nodes[node]->port())); }

    std::string _redisUrl;
    std::unique_ptr<TestServers::RedisServer> _redis;
    std::shared_ptr<RedisDirectory> directory;
    std::array<std::unique_ptr<RoomServer>, 2> nodes;
};

TEST_F(ScaleOutTest, FriendsOnDifferentNodesMeetThroughTheLobby) {
    auto kim = ConnectTo(0);
    auto bob = ConnectTo(1);
    (**bob).JoinLobby();
    ASSERT_TRUE(PumpUntil({bob.get()}, [&] { return bob->Heard("lobby"); }));
    (**kim).CreateRoom("kim-bob", GameRoomOptions(), kFriendType);
    ASSERT_TRUE(PumpUntil({kim.get(), bob.get()}, [&] {
        // Having heard "lobby" does not say which rooms are listed, so this waits until the room
        // made on node 0 shows up in the list bob got from node 1.
        return std::ranges::find((**bob).RoomList(), std::string("kim-bob"), &LobbyRoomInfo::name) != (**bob).RoomList().end();
    }));
    (**bob).JoinRoom("kim-bob");
    ASSERT_TRUE(PumpUntil({kim.get(), bob.get()}, [&] { return bob->Heard("joined") && kim->Heard("entered:2"); }));
    EXPECT_EQ(bob->Count("connected"), 1) << "the move to the other node is not a new connection to the game";
    (**bob).RaiseEvent(10, std::string("1&50&bob"));
    ASSERT_TRUE(PumpUntil({kim.get(), bob.get()}, [&] { return kim->events.size() == 1; }));
    EXPECT_EQ(kim->events[0].sender, 2);

    // Random matchmaking spans the nodes too.
    auto ann = ConnectTo(0);
    auto zed = ConnectTo(1);
    (**ann).CreateRoom("", GameRoomOptions(), kRandomType);
    ASSERT_TRUE(PumpUntil({ann.get()}, [&] { return ann->Heard("joined"); }));
    (**zed).JoinRandomRoom(kRandomType, 2);
    ASSERT_TRUE(PumpUntil({ann.get(), zed.get()}, [&] { return zed->Heard("joined") && ann->Heard("entered:2"); }));
    // The room was created with an empty name, so the test cannot know its name beforehand and
    // compares what both players report.
    EXPECT_EQ((**zed).CurrentRoom()->name, (**ann).CurrentRoom()->name);
    // ann and zed fill the two places of the only random room, so nothing is left for a third
    // player.
    auto late = ConnectTo(1);
    (**late).JoinRandomRoom(kRandomType, 2);
    ASSERT_TRUE(PumpUntil({late.get()}, [&] { return late->Heard("randomFailed:4"); }));
}

TEST_F(ScaleOutTest, AHundredClientsRacingForOneFriendRoomMakeOneRoomOfTwo) {
    constexpr int kClients = 100;
    std::vector<std::unique_ptr<NetTestPlayer>> crowd;
    for (int i = 0; i < kClients; ++i) crowd.push_back(ConnectTo(static_cast<size_t>(i % 2)));
    // Each does what the game does: join the room, create it when there is none, look again when
    // someone else created it first; a full room ends its try.
    for (auto& player : crowd) (**player).JoinRoom("race-room");
    // How much each client had heard when it last asked: anything after that is the answer.
    std::vector<size_t> asked(kClients);
    for (int i = 0; i < kClients; ++i) asked[i] = crowd[i]->heard.size();
    // Looks through everything the client has heard, so a client once settled stays settled.
    auto settled = [&](const NetTestPlayer& p) { return p.Heard("joined") || p.Heard("joinFailed:2"); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        bool all = true;
        for (int i = 0; i < kClients; ++i) {
            auto& player = *crowd[i];
            (*player).Service();
            // Service() has already run above, so settled clients are still served while the
            // others race.
            if (settled(player)) continue;
            all = false;
            if (player.heard.size() == asked[i]) continue;  // still waiting for the answer
            // Noted before the next request goes out. For example, a client that has heard one
            // line and then hears "joinFailed:1" goes from 1 to 2 and sends CreateRoom; only a
            // third line, such as "createFailed:5", makes it act again. Without this it would
            // repeat its request every round.
            asked[i] = player.heard.size();
            // Any other line, such as "created" arriving before "joined", matches neither case,
            // and the client simply waits on.
            const std::string& last = player.heard.back();
            if (last == "joinFailed:1") (*player).CreateRoom("race-room", GameRoomOptions(), kFriendType);
            if (last == "createFailed:5") (*player).JoinRoom("race-room");
        }
        if (all) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    int joined = 0;
    int created = 0;
    for (auto& player : crowd) {
        ASSERT_TRUE(settled(*player)) << "a client never settled: " << player->heard.back();
        joined += player->Heard("joined");
        created += player->Heard("created");
        if (player->Heard("joined")) {
            EXPECT_EQ((**player).CurrentRoom()->name, "race-room");
        }
    }
    EXPECT_EQ(created, 1);
    // The creator counts as joined too, so the other 98 clients must have ended on "joinFailed:2".
    EXPECT_EQ(joined, 2);
    EXPECT_EQ(directory->Locate("race-room")->players, 2);
}

TEST_F(ScaleOutTest, ANodeKilledOutrightLosesItsRoomsAndNothingElse) {
    // The port is chosen before the start because the test has to know where to reach the child.
    const uint16_t port = FreeLoopbackPort();
    Child doomedNode({ZONKO_ROOMS_BINARY, "--listen", "127.0.0.1:" + std::to_string(port), "--redis", _redisUrl});
    ASSERT_TRUE(doomedNode.started());
    std::unique_ptr<NetTestPlayer> doomed;
    // The child needs time to start listening, so up to 50 attempts are made, each after a 50 ms
    // pause. Every attempt uses a new player, so an earlier "disconnected:1049" cannot end the
    // next wait at once.
    for (int attempt = 0; attempt < 50 && !(doomed && doomed->Heard("connected")); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        doomed = std::make_unique<NetTestPlayer>(Engine::MakeRoomServiceClient());
        Engine::NetworkSettings settings;
        settings.serverAddress = UrlOf(port);
        (**doomed).ConnectUsingSettings(settings, "2.0");
        auto* p = doomed.get();
        PumpUntil({p}, [p] { return p->Heard("connected") || p->Heard("disconnected:1049"); });
    }
    ASSERT_TRUE(doomed && doomed->Heard("connected"));
    (**doomed).CreateRoom("doomed-room", GameRoomOptions(), kFriendType);
    auto a = ConnectTo(0);
    auto b = ConnectTo(1);
    (**a).CreateRoom("safe-room", GameRoomOptions(), kFriendType);
    ASSERT_TRUE(PumpUntil({doomed.get(), a.get()}, [&] { return doomed->Heard("joined") && a->Heard("joined"); }));
    (**b).JoinRoom("safe-room");
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Heard("joined"); }));
    // Shows that the entry was there before the kill; otherwise its absence later would prove
    // nothing.
    ASSERT_TRUE(directory->Locate("doomed-room"));

    // SIGKILL cannot be caught, so the node gets no chance to remove its entry or say goodbye to
    // its player.
    doomedNode.Kill();
    ASSERT_TRUE(PumpUntil({doomed.get()}, [&] { return doomed->Heard("connectionFailed:1048"); }));
    // Its entry runs out; the other nodes' rooms and players go on.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return !directory->Locate("doomed-room"); },
                          RedisDirectory::kEntryTtl + std::chrono::seconds(2)));
    EXPECT_TRUE(directory->Locate("safe-room"));
    (**a).RaiseEvent(0, 5);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->events.size() == 1; }));
    auto again = ConnectTo(1);
    (**again).JoinRoom("doomed-room");
    // The same answer as for a room that never existed, after which the name can be used for a new
    // room.
    ASSERT_TRUE(PumpUntil({again.get()}, [&] { return again->Heard("joinFailed:1"); }));
    (**again).CreateRoom("doomed-room", GameRoomOptions(), kFriendType);
    ASSERT_TRUE(PumpUntil({again.get()}, [&] { return again->Heard("joined"); }));
}

}  // namespace
}  // namespace Zonko::Rooms::Testing
