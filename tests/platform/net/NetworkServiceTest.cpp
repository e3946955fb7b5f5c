// The engine's networking service as the game meets it: callbacks inside the frame, the in-process
// service of a new world, and the embedded service a first window starts for the second.

#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/net/EmbeddedRoomServer.h"
#include "platform/net/NetTestPlayer.h"
#include "platform/net/Network.h"
#include "rooms/RoomServer.h"
#include "servers/LoopbackServers.h"

namespace Engine::Testing {
namespace {

using Zonko::Rooms::Properties;

// Serves both as the properties of a created room and as the filter of a random join, so the two
// sides match.
const Properties kRandom{{"type", "random"}};
const RoomOptions kGameRoom{2, true, true, 1000, 0};


// Builds a loopback address only. Port 0 is passed on as it stands, for the service to interpret.
NetworkSettings SettingsFor(uint16_t port, bool allowEmbedded) {
    NetworkSettings settings;
    settings.serverAddress = "ws://127.0.0.1:" + std::to_string(port);
    settings.allowEmbeddedServer = allowEmbedded;
    return settings;
}

TEST(NetworkServiceTest, ANewWorldsServiceAnswersInsideTheFrame) {
    World world;
    auto& network = world.System<Network>();
    // The opponent comes from the same Network, which is how it meets the world's service in one
    // process. RunFrame drives the world's own service, while the test has to pump the opponent by
    // hand.
    NetTestPlayer opponent(network.NewInProcessClient());
    std::vector<std::string> heard;
    auto& service = network.service();
    service.OnConnectedToMaster.Subscribe([&] { heard.push_back("connected"); });
    service.OnJoinedRoom.Subscribe([&] { heard.push_back("joined"); });
    service.OnPlayerEnteredRoom.Subscribe([&](const NetPlayer& p) { heard.push_back("entered:" + std::to_string(p.actorNumber)); });
    service.OnEvent.Subscribe([&](uint8_t code, const EventPayload& payload, int sender) {
        // The payload must hold an int32_t, or std::get throws; the opponent's 120 arrives as one.
        heard.push_back("event:" + std::to_string(code) + ":" + std::to_string(std::get<int32_t>(payload)) + ":" +
                        std::to_string(sender));
    });

    service.ConnectUsingSettings({}, "2.0");
    EXPECT_TRUE(heard.empty()) << "nothing is raised outside the frame";
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"connected"}));

    service.CreateRoom("", kGameRoom, kRandom);
    // This frame carries the room creation forward before the opponent goes looking for a random
    // room to join.
    world.RunFrame(1.0f / 60);
    opponent->ConnectUsingSettings({}, "2.0");
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.Heard("connected"); }));
    opponent->JoinRandomRoom(kRandom, 2);
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.Heard("joined"); }));
    opponent->RaiseEvent(0, 120);
    opponent->Service();
    world.RunFrame(1.0f / 60);
    // Comparing the whole list checks order and repeats too: the opponent is announced before its
    // event. The last line reads code 0, payload 120, sender 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"connected", "joined", "entered:2", "event:0:120:2"}));
}

TEST(NetworkServiceTest, LeavingARoomComesBackToTheMasterServerAndDisconnectIsHeard) {
    World world;
    NetTestPlayer player(world.System<Network>().NewInProcessClient());
    player->ConnectUsingSettings({}, "2.0");
    // ConnectUsingSettings only begins the connection; until Service has been pumped, a room
    // request is turned down with false.
    EXPECT_FALSE(player->CreateRoom("kim-bob", kGameRoom, {{"type", "friend"}})) << "not connected yet";
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("connected"); }));
    player->CreateRoom("kim-bob", kGameRoom, {{"type", "friend"}});
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("joined"); }));
    player->LeaveRoom();
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("left"); }));
    // The wait above ends in the round that brings "left", so the second "connected", from the
    // return to the master server, has to arrive in that same Service call.
    EXPECT_EQ(player.heard, (std::vector<std::string>{"connected", "created", "joined", "left", "connected"}));
    EXPECT_EQ(player->CurrentRoom(), nullptr);
    EXPECT_FALSE(player->RaiseEvent(0, 1)) << "no room, no event";

    player->Disconnect();
    // The state changes at once, while the callback is heard only after further pumping.
    EXPECT_FALSE(player->IsConnected());
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("disconnected:1"); }));
    EXPECT_FALSE(player.Heard("connectionFailed:1")) << "a disconnect asked for is no failure";
}

TEST(NetworkServiceTest, NothingAtTheAddressFailsTheConnectUnlessTheEmbeddedServiceMayStart) {
    const uint16_t port = TestServers::FreeLoopbackPort();
    // This client does have an embedded server at hand, so the failure shows that the setting
    // alone keeps it from starting.
    NetTestPlayer alone(MakeRoomServiceClient(std::make_shared<EmbeddedRoomServer>()));
    alone->ConnectUsingSettings(SettingsFor(port, false), "2.0");
    ASSERT_TRUE(PumpUntil({&alone}, [&] { return alone.Heard("disconnected:1049"); }));
    EXPECT_TRUE(alone.Heard("connectFailed:1049"));

    // The first window starts the service; the second finds it there and both meet.
    auto embedded = std::make_shared<EmbeddedRoomServer>();
    NetTestPlayer first(MakeRoomServiceClient(embedded));
    // Has an embedded server of its own and may not start it, so it can connect only by finding
    // the first client's service at the shared port.
    NetTestPlayer second(MakeRoomServiceClient(std::make_shared<EmbeddedRoomServer>()));
    first->ConnectUsingSettings(SettingsFor(port, true), "2.0");
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.Heard("connected"); }));
    EXPECT_TRUE(embedded->running());
    second->ConnectUsingSettings(SettingsFor(port, false), "2.0");
    ASSERT_TRUE(PumpUntil({&second}, [&] { return second.Heard("connected"); }));
    first->CreateRoom("", kGameRoom, kRandom);
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.Heard("joined"); }));
    second->JoinRandomRoom(kRandom, 2);
    // Both players are pumped, because the first hears of the newcomer only through its own
    // Service calls.
    ASSERT_TRUE(PumpUntil({&first, &second}, [&] { return second.Heard("joined") && first.Heard("entered:2"); }));
}

// A headless run's own service: port 0 is the embedded service's free port, started by the first
// connection that needs it, and every client of the process meets in that one service.
TEST(NetworkServiceTest, PortZeroIsTheEmbeddedServiceStartedByTheFirstConnection) {
    NetTestPlayer refused(MakeRoomServiceClient(std::make_shared<EmbeddedRoomServer>()));
    refused->ConnectUsingSettings(SettingsFor(0, false), "2.0");
    ASSERT_TRUE(PumpUntil({&refused}, [&] { return refused.Heard("disconnected:1049"); }))
        << "without the embedded service allowed, port 0 is no address";

    // Unlike separate windows, both clients share this one object, which is where port 0 gets its
    // real port number.
    auto embedded = std::make_shared<EmbeddedRoomServer>();
    NetTestPlayer first(MakeRoomServiceClient(embedded));
    NetTestPlayer second(MakeRoomServiceClient(embedded));
    EXPECT_FALSE(embedded->running()) << "nothing starts before a connection needs it";
    first->ConnectUsingSettings(SettingsFor(0, true), "2.0");
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.Heard("connected"); }));
    ASSERT_TRUE(embedded->running());
    const uint16_t port = embedded->port();
    // Asks for port 0 and may start a service as well, so an unchanged port shows that the running
    // one was reused.
    second->ConnectUsingSettings(SettingsFor(0, true), "2.0");
    ASSERT_TRUE(PumpUntil({&second}, [&] { return second.Heard("connected"); }));
    EXPECT_EQ(embedded->port(), port) << "one service for the process";
    first->CreateRoom("", kGameRoom, kRandom);
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.Heard("joined"); }));
    second->JoinRandomRoom(kRandom, 2);
    ASSERT_TRUE(PumpUntil({&first, &second}, [&] { return second.Heard("joined") && first.Heard("entered:2"); }));
}

TEST(NetworkServiceTest, TheEmbeddedServiceOnlyEverListensOnLoopback) {
    EmbeddedRoomServer embedded;
    // Uses a free port so that the refusal cannot be blamed on one already taken. This host is the
    // wildcard for every interface, and the next is an ordinary private network address; neither
    // may leave a server running.
    EXPECT_FALSE(embedded.EnsureRunning({"0.0.0.0", TestServers::FreeLoopbackPort()}, "zonko-test", "2.0"));
    EXPECT_FALSE(embedded.EnsureRunning({"192.168.1.20", TestServers::FreeLoopbackPort()}, "zonko-test", "2.0"));
    EXPECT_FALSE(embedded.running());
}

}  // namespace
}  // namespace Engine::Testing
