// A node's connections as a WebSocket peer sees them: what the client sends with its upgrade request,
// fragments, pings and the close handshake; and a room's newcomer, moved to its partner's I/O thread,
// keeps every event in order both ways.

#include <array>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "rooms/RawSocket.h"
#include "rooms/RoomServerFixture.h"

namespace Zonko::Rooms::Testing {
namespace {

using NodeConnectionTest = RoomServerFixture;

// The bytes of one masked client frame, written by hand.
std::vector<uint8_t> MaskedFrame(const Frame& payload) {
    const uint8_t mask[4] = {0xa1, 0x02, 0x5c, 0xee};
    std::vector<uint8_t> frame{0x82, static_cast<uint8_t>(0x80 | payload.size()), mask[0], mask[1], mask[2], mask[3]};
    for (size_t i = 0; i < payload.size(); ++i) frame.push_back(payload[i] ^ mask[i % 4]);
    return frame;
}

TEST_F(NodeConnectionTest, AHelloSentWithTheUpgradeRequestIsAnswered) {
    net::io_context context;
    net::ip::tcp::socket socket(context);
    socket.connect({net::ip::make_address("127.0.0.1"), server->port()});
    // The example key of the WebSocket standard, so the answer is known.
    std::string request =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    const auto hello = MaskedFrame(Hello());
    request.append(hello.begin(), hello.end());
    net::write(socket, net::buffer(request));

    net::streambuf received;
    const size_t headerBytes = net::read_until(socket, received, "\r\n\r\n");
    const std::string header(net::buffers_begin(received.data()), net::buffers_begin(received.data()) + static_cast<std::ptrdiff_t>(headerBytes));
    EXPECT_TRUE(header.starts_with("HTTP/1.1 101")) << header;
    EXPECT_NE(header.find("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="), std::string::npos) << header;
    received.consume(headerBytes);

    if (received.size() < 2) net::read(socket, received, net::transfer_at_least(2 - received.size()));
    const auto* bytes = static_cast<const uint8_t*>(received.data().data());
    ASSERT_EQ(bytes[0], 0x82);  // one unmasked binary frame
    const size_t length = bytes[1];
    ASSERT_LT(length, 126u);
    if (received.size() < 2 + length) net::read(socket, received, net::transfer_at_least(2 + length - received.size()));
    bytes = static_cast<const uint8_t*>(received.data().data());
    Reader welcome({bytes + 2, length});
    EXPECT_EQ(welcome.op(), Op::Welcome);
}

TEST_F(NodeConnectionTest, FragmentsPingsAndTheCloseHandshakeAreSpokenAsAClientExpects) {
    auto partner = Connect();
    (*partner)->CreateRoom("frames", GameRoomOptions(0), kFriendType);
    ASSERT_TRUE(PumpUntil({partner.get()}, [&] { return partner->Heard("joined"); }));

    RawSocket client(server->port());
    client.Fragment(8);  // every request below goes in several fragments
    ASSERT_TRUE(client.Send(Hello()));
    ASSERT_TRUE(client.ReadUntil(Op::Welcome));
    ASSERT_TRUE(client.Send(Writer(Op::JoinRoom).str("frames").take()));
    ASSERT_TRUE(client.Ping());
    ASSERT_TRUE(client.ReadUntil(Op::RoomJoined));
    EXPECT_EQ(client.pongs(), 1);
    ASSERT_TRUE(client.Send(Writer(Op::RaiseEvent).u8(3).payload(std::string("a long enough text")).take()));
    ASSERT_TRUE(PumpUntil({partner.get()}, [&] { return partner->events.size() == 1; }));
    EXPECT_EQ(partner->events[0].payload, EventPayload{std::string("a long enough text")});

    EXPECT_TRUE(client.CloseCleanly());
    EXPECT_TRUE(PumpUntil({partner.get()}, [&] { return partner->Heard("playerLeft:2"); }));
}

// The numbers of the events `socket` hears until it has `count` of them (fewer if the node stops).
std::vector<int32_t> HeardNumbers(RawSocket& socket, size_t count) {
    std::vector<int32_t> numbers;
    socket.ReadUntil([&](Reader& in) {
        if (in.op() != Op::Event) return false;
        in.u8();
        in.u8();
        numbers.push_back(std::get<int32_t>(in.payload()));
        return numbers.size() == count;
    });
    return numbers;
}

// Idle times are settings, so that this takes a second rather than the default's twenty.
TEST_F(NodeConnectionTest, AClientThatAnswersPingsStaysWhileASilentOneIsClosed) {
    ServerSettings settings;
    settings.idleTimeoutMilliseconds = 300;
    StartServer(settings);
    auto player = Connect();
    RawSocket silent(server->port());
    ASSERT_TRUE(silent.Send(Hello()));
    ASSERT_TRUE(silent.ReadUntil(Op::Welcome));

    // Three idle times in which the player sends nothing of its own: its client answers the pings.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
    PumpUntil({player.get()}, [&] { return std::chrono::steady_clock::now() >= until; });
    for (const auto& line : player->heard) EXPECT_FALSE(line.starts_with("disconnected")) << line;

    // The silent socket read nothing meanwhile, so it answered no ping: the node has closed it.
    EXPECT_TRUE(silent.ClosedWithin(std::chrono::milliseconds(500)));
}

// The upgrade is read on the listener's thread, before any I/O thread's idle check knows the client.
TEST_F(NodeConnectionTest, AClientThatNeverFinishesItsUpgradeIsClosedAfterTheIdleTime) {
    ServerSettings settings;
    settings.idleTimeoutMilliseconds = 300;
    StartServer(settings);
    net::io_context context;
    net::ip::tcp::socket halfway(context);
    halfway.connect({net::ip::make_address("127.0.0.1"), server->port()});
    net::write(halfway, net::buffer(std::string_view("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")));
    auto player = Connect();

    bool closed = false;
    std::array<char, 64> unread{};
    halfway.async_read_some(net::buffer(unread), [&](boost::system::error_code error, size_t) { closed = bool(error); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (!closed && std::chrono::steady_clock::now() < until) {
        context.run_for(std::chrono::milliseconds(20));
        (*player)->Service();
    }
    EXPECT_TRUE(closed);
    // A player who did finish stays.
    for (const auto& line : player->heard) EXPECT_FALSE(line.starts_with("disconnected")) << line;
}

TEST_F(NodeConnectionTest, ANewcomerMovedToItsPartnersThreadKeepsTheOrderOfEvents) {
    ServerSettings settings;
    settings.maxMessagesPerSecond = 100'000;
    StartServer(settings);
    // Two I/O threads take connections in turn, so these two start on different threads.
    RawSocket creator(server->port());
    RawSocket newcomer(server->port());
    ASSERT_TRUE(creator.Send(Hello()));
    ASSERT_TRUE(creator.Send(Writer(Op::CreateRoom).str("order").options(GameRoomOptions()).properties(kFriendType).take()));
    ASSERT_TRUE(creator.ReadUntil(Op::RoomCreated));
    ASSERT_TRUE(newcomer.Send(Hello()));
    ASSERT_TRUE(newcomer.ReadUntil(Op::Welcome));

    // The newcomer's events follow its join at once, so the node reads them before, while and after
    // the connection moves; the creator's start as soon as it hears the newcomer enter.
    constexpr int32_t kEvents = 2000;
    std::thread pouring([&] {
        newcomer.Send(Writer(Op::JoinRoom).str("order").take());
        for (int32_t i = 1; i <= kEvents; ++i) newcomer.Send(Writer(Op::RaiseEvent).u8(0).payload(i).take());
    });
    ASSERT_TRUE(creator.ReadUntil(Op::PlayerEntered));
    for (int32_t i = 1; i <= kEvents; ++i) ASSERT_TRUE(creator.Send(Writer(Op::RaiseEvent).u8(0).payload(i).take()));
    pouring.join();

    std::vector<int32_t> inOrder(kEvents);
    for (int32_t i = 0; i < kEvents; ++i) inOrder[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(HeardNumbers(creator, kEvents), inOrder);
    EXPECT_EQ(HeardNumbers(newcomer, kEvents), inOrder);
}

// Far more than the kernel's buffers hold for a client with a small window: the node waits until its
// socket can take more, then goes on where it stopped.
TEST_F(NodeConnectionTest, APlayerWhoReadsLateGetsEveryEventInOrder) {
    ServerSettings settings;
    settings.maxMessagesPerSecond = 100'000;
    StartServer(settings);
    RawSocket sender(server->port());
    RawSocket late(server->port(), 4096);
    ASSERT_NO_FATAL_FAILURE(BareClientsMeet(sender, late, "late"));

    constexpr int kEvents = 3000;
    for (int i = 1; i <= kEvents; ++i)
        ASSERT_TRUE(sender.Send(Writer(Op::RaiseEvent).u8(0).payload(fmt::format("{:06}{}", i, std::string(994, 'z'))).take()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    int next = 1;
    late.ReadUntil([&](Reader& in) {
        if (in.op() != Op::Event) return false;
        in.u8();
        in.u8();
        const auto text = std::get<std::string>(in.payload());
        EXPECT_EQ(std::stoi(text.substr(0, 6)), next);
        ++next;
        return next > kEvents;
    });
    EXPECT_EQ(next, kEvents + 1);
}

TEST_F(NodeConnectionTest, ANodeThatPollsBeforeSleepingRelaysAndStops) {
    ServerSettings settings;
    settings.pollMicroseconds = 2000;
    StartServer(settings);
    auto a = Connect();
    auto b = Connect();
    ASSERT_NO_FATAL_FAILURE(MeetInFriendRoom(*a, *b, "polling"));
    (*b)->RaiseEvent(2, 5);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->events.size() == 1; }));
    server->Stop();
    EXPECT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->heard.back().starts_with("disconnected"); }));
}

}  // namespace
}  // namespace Zonko::Rooms::Testing
