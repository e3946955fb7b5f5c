// The room service as the two-player mode uses it, on a real node over loopback WebSockets.

#include "rooms/RoomServerFixture.h"

namespace Zonko::Rooms::Testing {
namespace {

// Adds the random matchmaking steps to the shared fixture. The tests act through a client, pump
// the players involved until the expected callback has been recorded, and only then look at the
// room state, because answers come over the network. The number after a colon in a record is a
// player number or a cause code, depending on the callback.
class MatchmakingTest : public RoomServerFixture {
protected:
    // A random room as the game makes one: ask for a random room, and create one when there is none.
    void FindRandom(NetTestPlayer& player) {
        player->JoinRandomRoom(kRandomType, 2);
        // Records stay for the player's whole life, so this helper suits only a player with no
        // earlier join or failed search. A failed ASSERT leaves just this helper, and the calling
        // test runs on.
        ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("joined") || player.Heard("randomFailed:4"); }));
        if (player.Heard("joined")) return;
        player->CreateRoom("", GameRoomOptions(), kRandomType);
        ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Heard("joined"); }));
    }
};

TEST_F(MatchmakingTest, TwoPlayersMeetInARandomRoom) {
    auto a = Connect();
    auto b = Connect();
    // The first player must be finished before the second starts searching; otherwise both could
    // find no room and each create one.
    FindRandom(*a);
    EXPECT_TRUE(a->Heard("randomFailed:4"));
    EXPECT_TRUE(a->Heard("created"));
    EXPECT_TRUE((*a)->IsMasterClient());
    FindRandom(*b);
    // Player 2 is b, numbered by order of entry. Waiting for a to hear of the entry also makes
    // sure that a's copy of the room is up to date before it is compared.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->Heard("entered:2"); }));
    EXPECT_FALSE(b->Heard("created"));
    EXPECT_EQ((*a)->CurrentRoom()->name, (*b)->CurrentRoom()->name);
    EXPECT_EQ((*b)->CurrentRoom()->playerCount(), 2);
    EXPECT_EQ((*b)->CurrentRoom()->customProperties, kRandomType);
    EXPECT_FALSE((*b)->IsMasterClient());
}

TEST_F(MatchmakingTest, RandomMatchmakingKeepsToTheFilterAndThePlayerCount) {
    auto host = Connect();
    (*host)->CreateRoom("", GameRoomOptions(), kFriendType);
    auto other = Connect();
    // The room must exist before the search starts, or the search would fail for lack of any room
    // and prove nothing about the filter.
    ASSERT_TRUE(PumpUntil({host.get()}, [&] { return host->Heard("joined"); }));
    (*other)->JoinRandomRoom(kRandomType, 2);
    ASSERT_TRUE(PumpUntil({other.get()}, [&] { return other->Heard("randomFailed:4"); }));
    (*other)->JoinRandomRoom(kFriendType, 3);
    // Now the type fits and only the player count is wrong, 3 against a room for 2. The first
    // failure is still on record, so the wait is for a count of two.
    ASSERT_TRUE(PumpUntil({other.get()}, [&] { return other->Count("randomFailed:4") == 2; }));
}

TEST_F(MatchmakingTest, FriendsMeetInANamedRoomListedInTheLobby) {
    auto kim = Connect();
    auto bob = Connect();
    (*bob)->JoinLobby();
    // Bob is in the lobby before the room is made, so the room has to reach him as an update and
    // not as part of the first list.
    ASSERT_TRUE(PumpUntil({bob.get()}, [&] { return bob->Heard("lobby"); }));
    (*kim)->CreateRoom("kim-bob", GameRoomOptions(), kFriendType);
    ASSERT_TRUE(PumpUntil({kim.get(), bob.get()}, [&] { return (*bob)->RoomList().size() == 1; }));
    // After the name come the open flag, the one player inside and the limit of two.
    EXPECT_EQ((*bob)->RoomList()[0], (LobbyRoomInfo{"kim-bob", true, 1, 2}));
    (*bob)->JoinRoom("kim-bob");
    ASSERT_TRUE(PumpUntil({kim.get(), bob.get()}, [&] { return bob->Heard("joined") && kim->Heard("entered:2"); }));
    EXPECT_EQ((*bob)->CurrentRoom()->name, "kim-bob");
    // Kim created the room and so is player 1, and Bob's entry does not change who is master.
    EXPECT_EQ((*bob)->CurrentRoom()->masterClientId, 1);
}

TEST_F(MatchmakingTest, AFullOrClosedRoomRefusesANewPlayer) {
    auto a = Connect();
    auto b = Connect();
    auto c = Connect();
    MeetInFriendRoom(*a, *b, "full-room");
    (*c)->JoinRoom("full-room");
    (*c)->JoinRandomRoom({}, 0);
    // Asked for by name, the full room answers with 2. The random search passes over it and, with
    // no other room on the node, reports 4 as when there is none.
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Heard("joinFailed:2") && c->Heard("randomFailed:4"); }));

    (*c)->JoinLobby();
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Heard("lobby"); }));
    auto d = Connect();
    (*d)->CreateRoom("closed-room", GameRoomOptions(), kFriendType);
    // Looks the room up afresh on each call, because pumping can change the list. Use the pointer
    // at once and do not keep it over a PumpUntil; it is null while the room is not listed.
    const auto listed = [&]() -> const LobbyRoomInfo* {
        const auto& list = (*c)->RoomList();
        const auto it = std::ranges::find(list, std::string("closed-room"), &LobbyRoomInfo::name);
        return it == list.end() ? nullptr : &*it;
    };
    ASSERT_TRUE(PumpUntil({c.get(), d.get()}, [&] { return d->Heard("joined") && listed(); }));
    (*d)->SetRoomOpen(false);
    // A closed room stays in the list with its flag cleared, which is why the result can be
    // dereferenced here without a null check.
    ASSERT_TRUE(PumpUntil({c.get(), d.get()}, [&] { return !listed()->isOpen; })) << "the lobby hears of the closing";
    (*c)->JoinRoom("closed-room");
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Heard("joinFailed:3"); }));
    (*c)->CreateRoom("closed-room", GameRoomOptions(), kFriendType);
    // Closing a room does not free its name: creating another with the same one fails with 5,
    // while joining it failed with 3.
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Heard("createFailed:5"); }));
}

TEST_F(MatchmakingTest, APlayerWhoLeftTakesItsPlaceBackInsideTheTimeToLive) {
    auto a = Connect();
    auto b = Connect();
    // The last argument is the time-to-live in milliseconds. It must be long enough for the
    // refusal and the return below to happen inside it.
    MeetInFriendRoom(*a, *b, "ttl-room", 300);
    (*b)->LeaveRoom();
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->Heard("playerLeft:2") && b->Heard("left"); }));
    EXPECT_EQ(b->Count("connected"), 2) << "after a room the client is back on the master server";
    // The player who left is still in the room's list, only marked inactive, and that entry is
    // what holds the place.
    EXPECT_TRUE((*a)->CurrentRoom()->Player(2)->isInactive);

    // Its place is kept: nobody else gets in, but it does, under its own number.
    auto c = Connect();
    (*c)->JoinRoom("ttl-room");
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Heard("joinFailed:2"); }));
    (*b)->JoinRoom("ttl-room");
    // Both callbacks were already heard once when the players met, so the second round has to be
    // counted.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Count("joined") == 2 && a->Count("entered:2") == 2; }));
    EXPECT_EQ((*b)->LocalActorNumber(), 2);

    // Once the time-to-live has run out the place is free for someone else.
    (*b)->LeaveRoom();
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Count("left") == 2; }));
    // 400 ms outlasts the time-to-live of 300 ms with some margin; change the two together.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    (*c)->JoinRoom("ttl-room");
    // The newcomer becomes player 3: the place is free again, but the number 2 is not given out a
    // second time.
    ASSERT_TRUE(PumpUntil({a.get(), c.get()}, [&] { return c->Heard("joined") && a->Heard("entered:3"); }));
}

TEST_F(MatchmakingTest, TheMasterClientIsPassedOnWhenTheCreatorLeaves) {
    auto a = Connect();
    auto b = Connect();
    MeetInFriendRoom(*a, *b, "master-room");
    EXPECT_TRUE((*a)->IsMasterClient());
    (*a)->LeaveRoom();
    // The number is that of the new master, so b learns of its own promotion.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Heard("master:2"); }));
    EXPECT_TRUE((*b)->IsMasterClient());
}

TEST_F(MatchmakingTest, EventsArriveInOrderAndOnlyAtTheOtherPlayer) {
    auto a = Connect();
    auto b = Connect();
    auto c = Connect();
    auto d = Connect();
    MeetInFriendRoom(*a, *b, "match");
    // A second match on the same node is there to show that events do not cross from one room to
    // another.
    MeetInFriendRoom(*c, *d, "other-match");
    constexpr int kScores = 150;
    for (int score = 0; score < kScores; ++score) (*a)->RaiseEvent(0, score);
    (*a)->RaiseEvent(10, std::string("3&120&Kim"));
    (*b)->RaiseEvent(4, std::monostate{});
    // b expects 150 scores and one text, 151 events, and a only the one from b, so a sender does
    // not get its own events back. c and d are pumped too, so that a stray event would be noticed.
    ASSERT_TRUE(PumpUntil({a.get(), b.get(), c.get(), d.get()},
                          [&] { return b->events.size() == kScores + 1 && a->events.size() == 1; }));
    // The fields are the event code, the payload and the sender's player number. Comparing by
    // index checks the order as well as the content.
    for (int score = 0; score < kScores; ++score) EXPECT_EQ(b->events[score], (Engine::Testing::ReceivedEvent{0, score, 1}));
    EXPECT_EQ(b->events.back(), (Engine::Testing::ReceivedEvent{10, std::string("3&120&Kim"), 1}));
    EXPECT_EQ(a->events[0], (Engine::Testing::ReceivedEvent{4, std::monostate{}, 2}));
    EXPECT_TRUE(c->events.empty());
    EXPECT_TRUE(d->events.empty());
}

TEST_F(MatchmakingTest, AnotherGameVersionIsRefusedWithItsCause) {
    auto old = Connect("1.9");
    // Connect hands back a player even when the node refuses it, and the cause 1043 arrives in
    // both callbacks.
    EXPECT_TRUE(old->Heard("connectFailed:1043"));
    EXPECT_TRUE(old->Heard("disconnected:1043"));
    EXPECT_FALSE((*old)->IsConnected());
}

TEST_F(MatchmakingTest, AFullServerAnswersWithTheUserLimitCause) {
    ServerSettings settings;
    settings.maxUsers = 2;
    StartServer(settings);
    auto a = Connect();
    auto b = Connect();
    auto c = Connect();
    EXPECT_TRUE(a->Heard("connected"));
    EXPECT_TRUE(b->Heard("connected"));
    EXPECT_TRUE(c->Heard("connectFailed:1042"));
    // A place that frees up is taken again.
    (*a)->Disconnect();
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->Heard("disconnected:1"); }));
    // The client can know of its disconnect before the node has counted it out, so connecting d
    // without this wait could still meet a full server.
    ASSERT_TRUE(PumpUntil({}, [&] { return server->hub().userCount() == 1; }));
    auto d = Connect();
    EXPECT_TRUE(d->Heard("connected"));
}

TEST_F(MatchmakingTest, StoppingTheNodeTellsEveryPlayerAndClosesTheRooms) {
    auto a = Connect();
    auto b = Connect();
    MeetInFriendRoom(*a, *b, "last-room");
    server->Stop();
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        return a->Heard("connectionFailed:1047") && b->Heard("connectionFailed:1047");
    }));
    // The hub can still be asked after Stop, and the room is gone although neither player left it.
    EXPECT_EQ(server->hub().roomCount(), 0u);
    EXPECT_TRUE(LogHas("closed 1 rooms"));
    EXPECT_EQ((*a)->CurrentRoom(), nullptr);
}

}  // namespace
}  // namespace Zonko::Rooms::Testing
