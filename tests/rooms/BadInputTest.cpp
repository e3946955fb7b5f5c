// Hostile and broken input: the node keeps serving everyone else, drops the offender with a reason in
// its log, and never falls over.

#include <filesystem>
#include <functional>
#include <random>
#include <utility>

#include <sys/resource.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "rooms/RawSocket.h"
#include "rooms/RoomServerFixture.h"

namespace Zonko::Rooms::Testing {
namespace {

namespace net = boost::asio;

// The requests a client may send, well formed, to be cut and mangled.
std::vector<Frame> SampleRequests() {
    return {
        Hello(),
        Writer(Op::JoinLobby).take(),
        Writer(Op::CreateRoom).str("fuzz").options({2, true, true, 1000, 0}).properties(kFriendType).take(),
        Writer(Op::CreateRoom).str("").options({2, true, true, 1000, 0}).properties(kRandomType).take(),
        Writer(Op::JoinRoom).str("fuzz").take(),
        Writer(Op::JoinRandom).u8(2).properties(kRandomType).take(),
        Writer(Op::RaiseEvent).u8(0).payload(int32_t{7}).take(),
        Writer(Op::RaiseEvent).u8(10).payload(std::string("1&2&Zed")).take(),
        Writer(Op::SetOpen).u8(0).take(),
        Writer(Op::LeaveRoom).take(),
        Writer(Op::LeaveLobby).take(),
    };
}

// One frame of the fuzz: random bytes, a valid header before random bytes, or a real request cut short
// or with a byte flipped.
Frame FuzzFrame(std::mt19937& random, const std::vector<Frame>& samples) {
    std::uniform_int_distribution<int> byte(0, 255);
    const int kind = static_cast<int>(random() % 4);
    Frame frame;
    if (kind == 0) {
        frame.resize(random() % 48);
        for (auto& b : frame) b = static_cast<uint8_t>(byte(random));
    } else if (kind == 1) {
        frame = {1, kRoomProtocolVersion, static_cast<uint8_t>(byte(random))};
        const size_t extra = random() % 40;
        for (size_t i = 0; i < extra; ++i) frame.push_back(static_cast<uint8_t>(byte(random)));
    } else {
        frame = samples[random() % samples.size()];
        if (kind == 2)
            frame.resize(random() % (frame.size() + 1));
        else if (!frame.empty())
            frame[random() % frame.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    }
    return frame;
}

// Counts what the hub sends and whether it closed.
class CountingPeer final : public IPeer {
public:
    void Deliver(SharedFrame) override { ++delivered; }
    void Close() override { closed = true; }
    int delivered = 0;
    bool closed = false;
};

using BadInputTest = RoomServerFixture;

TEST_F(BadInputTest, AHundredThousandMangledFramesLeaveTheHubServing) {
    ServerSettings settings;
    settings.maxMessagesPerSecond = 1'000'000;
    int drops = 0;
    RoomHub hub(settings, [&](std::string_view line) { drops += line.find("dropped connection") != std::string_view::npos; });
    const auto samples = SampleRequests();
    std::mt19937 random(20261225);

    // Two honest players in a room of their own.
    auto a = std::make_shared<CountingPeer>();
    auto b = std::make_shared<CountingPeer>();
    const PeerId idA = hub.Attach(a);
    const PeerId idB = hub.Attach(b);
    hub.Receive(idA, Hello());
    hub.Receive(idB, Hello());
    hub.Receive(idA, Writer(Op::CreateRoom).str("honest").options({2, true, true, 1000, 0}).properties(kFriendType).take());
    hub.Receive(idB, Writer(Op::JoinRoom).str("honest").take());

    constexpr int kFrames = 100'000;
    std::shared_ptr<CountingPeer> fuzzer;
    PeerId fuzzId = 0;
    for (int i = 0; i < kFrames; ++i) {
        if (!fuzzer || fuzzer->closed) {
            fuzzer = std::make_shared<CountingPeer>();
            fuzzId = hub.Attach(fuzzer);
            if (random() % 2) hub.Receive(fuzzId, Hello());
        }
        hub.Receive(fuzzId, FuzzFrame(random, samples));
        if (i % 1000 == 0) hub.Sweep();
    }
    EXPECT_GT(drops, 1000);

    const int before = b->delivered;
    hub.Receive(idA, Writer(Op::RaiseEvent).u8(0).payload(int32_t{42}).take());
    EXPECT_EQ(b->delivered, before + 1);
    EXPECT_FALSE(a->closed);
    EXPECT_FALSE(b->closed);
}

TEST_F(BadInputTest, OffendersAreDroppedWithAReasonWhileAMatchGoesOn) {
    ServerSettings settings;
    settings.maxMessageBytes = 256;
    settings.maxMessagesPerSecond = 100;
    StartServer(settings);
    auto a = Connect();
    auto b = Connect();
    ASSERT_NO_FATAL_FAILURE(MeetInFriendRoom(*a, *b, "busy"));

    struct Offence {
        const char* name;
        std::vector<Frame> frames;
        bool text = false;
        DisconnectCause cause;
        const char* logged;
    };
    std::vector<Frame> flood(150, Writer(Op::JoinLobby).take());
    flood.insert(flood.begin(), Hello());
    const std::vector<Offence> offences = {
        {"truncated hello", {Frame{1, 1, 1, 0, 9, 'z'}}, false, DisconnectCause::ProtocolError, "a malformed hello"},
        {"request before hello", {Writer(Op::JoinLobby).take()}, false, DisconnectCause::ProtocolError, "before the hello"},
        {"other version", {Frame{1, 9, 1}}, false, DisconnectCause::ProtocolError, "another service or version"},
        {"oversized", {Hello(), Frame(1000, 7)}, false, DisconnectCause::None, "more than 256 bytes"},
        {"text frame", {Hello(), Frame{'h', 'i'}}, true, DisconnectCause::None, "a text frame"},
        {"flood", flood, false, DisconnectCause::Flood, "more than 100 messages in one second"},
    };
    for (const auto& offence : offences) {
        SCOPED_TRACE(offence.name);
        RawSocket socket(server->port());
        for (const auto& frame : offence.frames)
            if (!socket.Send(frame, !offence.text)) break;
        const DisconnectCause cause = socket.ReadToClose();
        if (offence.cause != DisconnectCause::None) {
            EXPECT_EQ(cause, offence.cause);
        }
        // The close can overtake the log line by a moment.
        EXPECT_TRUE(PumpUntil({}, [&] { return LogHas(offence.logged); }));
    }

    // An event outside a room is refused, and the connection stays.
    RawSocket lonely(server->port());
    ASSERT_TRUE(lonely.Send(Hello()));
    ASSERT_TRUE(lonely.Send(Writer(Op::RaiseEvent).u8(0).payload(int32_t{1}).take()));

    (*a)->RaiseEvent(1, 77);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->events.size() == 1; }));
    EXPECT_EQ(b->events[0].payload, EventPayload{77});
    EXPECT_TRUE((*a)->IsConnected());
}

TEST_F(BadInputTest, APlayerWhoStopsReadingIsDroppedWhileTheOtherPlaysOn) {
    ServerSettings settings;
    settings.maxMessagesPerSecond = 1'000'000;
    StartServer(settings);
    RawSocket sender(server->port());
    // A small window, so that the node's queue fills soon after the kernel's buffers.
    RawSocket stalled(server->port(), 4096);
    ASSERT_NO_FATAL_FAILURE(BareClientsMeet(sender, stalled, "stall", GameRoomOptions(0)));

    // The stalled player reads nothing more: the kernel's buffers fill, then the node's queue for it.
    const Frame event = Writer(Op::RaiseEvent).u8(0).payload(std::string(1000, 'z')).take();
    bool dropped = false;
    for (int i = 1; i <= 400'000 && !dropped; ++i) {
        ASSERT_TRUE(sender.Send(event));
        if (i % 2000 == 0) dropped = LogHas("reads too slowly (its queue is full)");
    }
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(sender.ReadUntil(Op::PlayerLeft));
}

// The file descriptors this process has open.
size_t OpenFiles() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

TEST_F(BadInputTest, ANodeOutOfOpenFilesServesAgainOnceSomeClose) {
    // The crowd's own sockets are made first, so that only the node's accepts run out.
    net::io_context context;
    std::vector<net::ip::tcp::socket> crowd;
    for (int i = 0; i < 32; ++i) crowd.emplace_back(context).open(net::ip::tcp::v4());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = OpenFiles() + 8;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const net::ip::tcp::endpoint node(net::ip::make_address("127.0.0.1"), server->port());
    for (auto& socket : crowd) socket.connect(node);
    const bool outOfFiles = PumpUntil({}, [&] { return LogHas("cannot accept connections for now"); });
    crowd.clear();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_TRUE(outOfFiles);

    auto player = Connect();
    EXPECT_TRUE(player->Heard("connected"));
    const auto lines = LogLines();
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("cannot accept"); }), 1);
}

}  // namespace
}  // namespace Zonko::Rooms::Testing
