// The wire format and the node's settings: what goes in comes out, and nothing reads past a frame.

#include <gtest/gtest.h>

#include "rooms/Protocol.h"
#include "rooms/ServerSettings.h"
#include "rooms/ServiceAddress.h"

namespace Zonko::Rooms {
namespace {

// Round-trips frames through Writer and Reader, then hands Reader cut, foreign and malformed
// frames that it must refuse. A Reader remembers a failed read, so the tests read first and ask
// ok() or done() afterwards. The last two tests give text to the address and settings parsers,
// which answer bad input with nullopt or a problem text.
RoomState SampleRoom() {
    return {"kim-bob", {2, false, true, 1000, 0}, {{"type", "friend"}}, 2, 1, {{1, "Kim", true}, {2, "bob", false}}};
}

TEST(ProtocolTest, ARoomStateAndAPayloadComeBackAsTheyWent) {
    const Frame frame = Writer(Op::RoomJoined).roomState(SampleRoom()).payload(std::string("3&120&Kim")).payload(int32_t{-5}).take();
    Reader in(frame);
    ASSERT_EQ(in.op(), Op::RoomJoined);
    const RoomState room = in.roomState();
    EXPECT_EQ(in.payload(), EventPayload{std::string("3&120&Kim")});
    EXPECT_EQ(in.payload(), EventPayload{int32_t{-5}});
    EXPECT_TRUE(in.done());
    const RoomState expected = SampleRoom();
    EXPECT_EQ(room.name, expected.name);
    EXPECT_EQ(room.options, expected.options);
    EXPECT_EQ(room.properties, expected.properties);
    EXPECT_EQ(room.localActor, 2);
    EXPECT_EQ(room.masterActor, 1);
    EXPECT_EQ(room.players, expected.players);
}

TEST(ProtocolTest, EveryCutOfAFrameReadsAsBroken) {
    const Frame frame = Writer(Op::RoomJoined).roomState(SampleRoom()).take();
    // Starts at 0 and stops one byte short of the whole frame, so cuts inside the header are tried
    // as well as cuts inside the room.
    for (size_t size = 0; size < frame.size(); ++size) {
        Reader in(std::span(frame.data(), size));
        in.roomState();
        EXPECT_FALSE(in.done()) << "cut at " << size;
    }
}

TEST(ProtocolTest, ForeignHeadersAndImpossibleLengthsAreRefused) {
    const Frame leaderboard = Writer(Op::Hello, WireService::Leaderboard).take();
    EXPECT_FALSE(Reader(leaderboard).ok());
    EXPECT_TRUE(Reader(leaderboard, WireService::Leaderboard).ok());
    // The two 0xFF bytes stand where the text's length belongs and no text follows, so str() must
    // fail instead of reading past the end.
    const Frame longText{1, kRoomProtocolVersion, uint8_t(Op::JoinRoom), 0xFF, 0xFF};
    Reader in(longText);
    in.str();
    EXPECT_FALSE(in.ok());
    // u8() takes the 0, so payload() starts at the 9 with nothing behind it.
    const Frame badPayload{1, kRoomProtocolVersion, uint8_t(Op::RaiseEvent), 0, 9};
    Reader event(badPayload);
    event.u8();
    event.payload();
    EXPECT_FALSE(event.ok());
}

TEST(ProtocolTest, ServiceAddressesAreReadStrictly) {
    EXPECT_EQ(ParseServiceAddress("ws://127.0.0.1:7370"), (ServiceAddress{"127.0.0.1", 7370}));
    EXPECT_EQ(ParseServiceAddress("ws://[::1]:80"), (ServiceAddress{"::1", 80}));
    // The two extra arguments let through a bare host:port with port 0; the default call refuses
    // both, as the list below shows.
    EXPECT_EQ(ParseServiceAddress("127.0.0.1:0", false, true), (ServiceAddress{"127.0.0.1", 0}));
    // 70000 is above 65535 and would turn into 4464 if it were merely cut to 16 bits.
    for (const char* bad : {"127.0.0.1:7370", "ws://127.0.0.1", "ws://:7370", "ws://host:70000", "ws://host:0",
                            "ws://ho st:1", "ws://a;rm:1", "http://host:1", "ws://::1:80"})
        EXPECT_EQ(ParseServiceAddress(bad), std::nullopt) << bad;
    EXPECT_EQ((ServiceAddress{"::1", 7370}).ToUrl(), "ws://[::1]:7370");
}

TEST(ProtocolTest, ServerSettingsNameTheFieldThatIsWrong) {
    const auto good = ParseServerSettings("rooms.json", R"({"maxUsers": 10, "gameVersion": "2.1"})");
    ASSERT_TRUE(good.settings);
    EXPECT_EQ(good.settings->maxUsers, 10);
    EXPECT_EQ(good.settings->gameVersion, "2.1");
    // A field the JSON leaves out keeps its default.
    EXPECT_EQ(good.settings->maxRooms, ServerSettings{}.maxRooms);
    EXPECT_EQ(ParseServerSettings("rooms.json", R"({"maxUser": 10})").problem, "rooms.json: field maxUser: is not a known field");
    EXPECT_EQ(ParseServerSettings("rooms.json", R"({"maxUsers": 0})").problem,
              "rooms.json: field maxUsers: must be a whole number from 1 to 1000000");
    EXPECT_EQ(ParseServerSettings("rooms.json", "[").problem, "rooms.json: is not a JSON object");
}

}  // namespace
}  // namespace Zonko::Rooms
