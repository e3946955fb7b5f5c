// Hostile and broken leaderboard frames: the desk drops the offender with a reason, answers everyone
// else as before, and never falls over.

#include <gtest/gtest.h>

#include <random>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "leaderboard/BoardProtocol.h"
#include "leaderboard/DeskService.h"
#include "rooms/RoomServer.h"

namespace {

using namespace Zonko::Leaderboard;
using Zonko::Rooms::Frame;
using Zonko::Rooms::IPeer;
using Zonko::Rooms::Reader;
using Zonko::Rooms::SharedFrame;

// Sends broken requests to the leaderboard desk and checks who gets dropped. The first two tests
// call DeskService::Receive directly, with a RecordingPeer in place of the connection; the third
// goes over a websocket through the room server. SignIn, Report and Fetch build the valid
// requests, which FuzzFrame also uses as material to mangle.
constexpr const char* kId = "0123456789abcdef0123456789abcdef";
constexpr const char* kSecret = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

Frame SignIn(const char* id = kId) { return BoardWriter(BoardOp::SignIn).u32(1).str(id).str(kSecret).str("Kim").take(); }
Frame Report(int64_t score) {
    auto out = BoardWriter(BoardOp::ReportScore);
    out.u32(2).str("zonko.highscore");
    WriteI64(out, score);
    return out.take();
}
Frame Fetch() { return BoardWriter(BoardOp::FetchStanding).u32(3).str("zonko.highscore").take(); }

// Keeps the ops of what the desk sends, and whether it closed.
class RecordingPeer final : public IPeer {
public:
    void Deliver(SharedFrame frame) override {
        const Reader in = BoardReader(*frame);
        // A frame the reader rejects is kept as a zero op, so the list still has one entry per
        // delivered frame.
        ops.push_back(in.ok() ? OpOf(in) : BoardOp{});
    }
    void Close() override { closed = true; }
    std::vector<BoardOp> ops;
    bool closed = false;
};

// Random bytes, a leaderboard header before random bytes, or a real request cut short or with a bit flipped.
Frame FuzzFrame(std::mt19937& random) {
    static const std::vector<Frame> samples = {SignIn(), Report(40), Fetch()};
    // Kinds 0 and 1 are up to 47 random bytes, kind 1 with three header bytes in front; kind 2
    // cuts a sample and kind 3 flips one bit.
    const auto kind = random() % 4;
    if (kind < 2) {
        Frame frame(random() % 48);
        for (auto& byte : frame) byte = static_cast<uint8_t>(random());
        if (kind == 1) frame.insert(frame.begin(), {2, Zonko::Rooms::kRoomProtocolVersion, static_cast<uint8_t>(random())});
        return frame;
    }
    Frame frame = samples[random() % samples.size()];
    // The new length runs from 0 to the full size, so now and then a whole valid request gets
    // through.
    if (kind == 2)
        frame.resize(random() % (frame.size() + 1));
    else
        frame[random() % frame.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    return frame;
}

TEST(BoardBadInput, AHundredThousandMangledFramesLeaveTheDeskServing) {
    std::string error;
    int drops = 0;
    DeskService::Limits limits;
    // Raised far above the load, so that drops come from the frames' content and not from their
    // rate.
    limits.framesPerSecond = 1'000'000;
    limits.desk.reportsPerMinute = 1'000'000;
    DeskService desk(OpenSqliteScoreStore(":memory:", error), limits,
                     [&](std::string_view line) { drops += line.find("dropped connection") != std::string_view::npos; });
    // A fixed seed gives the same frames on each run, so a failure can be repeated.
    std::mt19937 random(20261225);

    auto honest = std::make_shared<RecordingPeer>();
    desk.Receive(1, *honest, SignIn());
    Zonko::Rooms::PeerId fuzzId = 2;
    auto fuzzer = std::make_shared<RecordingPeer>();
    for (int i = 0; i < 100'000; ++i) {
        if (fuzzer->closed) {
            // A closed peer is replaced by a new connection under the next id; id 1 stays with the
            // honest player throughout.
            desk.Detach(fuzzId++);
            fuzzer = std::make_shared<RecordingPeer>();
        }
        desk.Receive(fuzzId, *fuzzer, FuzzFrame(random));
    }
    // Guards against a fuzz so mild that the desk was hardly tested.
    EXPECT_GT(drops, 1000);

    desk.Receive(1, *honest, Report(70));
    desk.Receive(1, *honest, Fetch());
    EXPECT_EQ(honest->ops, (std::vector{BoardOp::SignedIn, BoardOp::ScoreTaken, BoardOp::StandingIs}));
    EXPECT_FALSE(honest->closed);
}

TEST(BoardBadInput, AFloodDropsTheConnection) {
    std::string error;
    // The clock always returns the same instant, so no time passes that could restore an
    // allowance; 30 frames bound the loop.
    DeskService desk(OpenSqliteScoreStore(":memory:", error), DeskService::Limits{}, [](std::string_view) {},
                     [] { return DeskService::Clock::time_point{}; });
    RecordingPeer flooder;
    for (int i = 0; i < 30 && !flooder.closed; ++i) desk.Receive(1, flooder, Fetch());
    EXPECT_TRUE(flooder.closed);
    EXPECT_EQ(flooder.ops.back(), BoardOp::Dropped);
}

// Over a socket: a malformed frame reaches the desk through the node, which drops only its sender.
TEST(BoardBadInput, TheNodeDropsAMalformedFrameWithItsReason) {
    namespace net = boost::asio;
    namespace beast = boost::beast;
    // Declared before the server, as is the mutex, so both outlive its thread, which calls the
    // sink.
    std::vector<std::string> log;
    std::mutex logMutex;
    auto sink = [&](std::string_view line) {
        std::lock_guard lock(logMutex);
        log.emplace_back(line);
    };
    Zonko::Rooms::ServerSettings settings;
    settings.ioThreads = 1;
    Zonko::Rooms::RoomServer server(settings, sink);
    std::string error;
    server.Serve(Zonko::Rooms::WireService::Leaderboard, OpenDeskService(":memory:", "", sink, error));
    // Port 0 lets the system pick a free port, which server.port() then reports.
    ASSERT_EQ(server.Start({"127.0.0.1", 0}), "");

    net::io_context context;
    beast::websocket::stream<beast::tcp_stream> ws(context);
    ws.next_layer().connect({net::ip::make_address("127.0.0.1"), server.port()});
    ws.handshake("127.0.0.1", "/");
    ws.binary(true);
    Frame truncated = SignIn();
    // The name is written last, so the cut falls inside it.
    truncated.resize(truncated.size() - 3);
    ws.write(net::buffer(truncated));
    beast::flat_buffer buffer;
    beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(3));
    ws.read(buffer);
    const auto data = buffer.cdata();
    Reader in = BoardReader({static_cast<const uint8_t*>(data.data()), data.size()});
    ASSERT_EQ(OpOf(in), BoardOp::Dropped);
    EXPECT_EQ(static_cast<BoardRefusal>(in.u16()), BoardRefusal::Malformed);
    beast::error_code closed;
    // The node closes after giving the reason, so this read must fail; the error_code overload
    // reports that instead of throwing.
    ws.read(buffer, closed);
    EXPECT_TRUE(closed);
    // Declared after the server, so it is released before the server is torn down and may log
    // again.
    std::lock_guard lock(logMutex);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& line) { return line.find("a frame broke the protocol") != std::string::npos; }));
}

}  // namespace
