// The node's WebSocket framing: a client's masked frames read back whole however TCP cuts them, and
// every way a client can break the framing is refused before its payload is buffered.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rooms/WebSocketFrames.h"

namespace Zonko::Rooms {
namespace {

using Kind = ClientFrame::Kind;
using Bytes = std::vector<uint8_t>;

// The FIN bit, ORed onto an opcode in the low four bits. A data frame built without it leaves its
// message open, so the reader must expect continuation frames (opcode 0x0) after it.
constexpr uint8_t kFinal = 0x80;
// The four key bytes are all different and none is zero, so a payload unmasked at the wrong
// offset, or not unmasked at all, cannot compare equal by luck.
constexpr uint8_t kMask[4] = {0x37, 0xfa, 0x21, 0x3d};

// A client's frame: `first` is the FIN bit and opcode byte, the length as short as it fits unless
// `lengthBytes` asks for a longer form.
Bytes ClientBytes(uint8_t first, const Bytes& payload, bool masked = true) {
    Bytes frame{first};
    const uint64_t length = payload.size();
    const uint8_t maskBit = masked ? 0x80 : 0;
    if (length < 126) {
        frame.push_back(maskBit | static_cast<uint8_t>(length));
    } else {
        // A length above 125 moves into a field of its own: the marker 126 announces two bytes,
        // 127 announces eight. A payload of 300 bytes gives 0xFE (mask bit and 126), then 0x01,
        // 0x2C.
        const int lengthBytes = length <= 0xFFFF ? 2 : 8;
        frame.push_back(maskBit | (lengthBytes == 2 ? 126 : 127));
        // Highest byte first, as the protocol orders it. For two bytes the shift runs 8, 0; for
        // eight it starts at 56.
        for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) frame.push_back(static_cast<uint8_t>(length >> shift));
    }
    if (masked) frame.insert(frame.end(), std::begin(kMask), std::end(kMask));
    // XOR undoes itself, so the reader gets the payload back with the same key. The key index
    // starts at 0 in each frame, hence fragments are masked independently of each other.
    for (size_t i = 0; i < payload.size(); ++i) frame.push_back(masked ? payload[i] ^ kMask[i % 4] : payload[i]);
    return frame;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// The step of 7 shares no factor with 256, so the values repeat only after 256 positions (3, 10,
// 17, ...). A lost, doubled or shifted byte therefore shows up in a comparison.
Bytes Pattern(size_t length) {
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes PayloadOf(const ClientFrame& frame) { return {frame.payload.begin(), frame.payload.end()}; }

TEST(WebSocketFramesTest, AMaskedMessageReadsWholeOnlyOnceEveryByteHasCome) {
    // Each length form at its edges: 7 bits, 16 bits, 64 bits.
    for (const size_t length : {size_t{0}, size_t{125}, size_t{126}, size_t{65535}, size_t{65536}}) {
        SCOPED_TRACE(length);
        const Bytes payload = Pattern(length);
        const Bytes wire = ClientBytes(kFinal | 0x2, payload);
        // The limit of 1,048,576 bytes is far above the longest payload here, so size is never a
        // reason to refuse.
        ClientFrameReader reader(1 << 20);
        // Every cut short of the whole frame is incomplete and uses nothing up.
        for (const size_t cut : {size_t{0}, size_t{1}, size_t{3}, wire.size() / 2, wire.size() - 1}) {
            // The cuts fall in different parts of the frame. An empty payload makes 6 bytes (2 of
            // header, 4 of mask), cut at 0, 1, 3, 3 and 5; with 65536 bytes the cut at 3 lands
            // inside the eight-byte length.
            Bytes part(wire.begin(), wire.begin() + static_cast<std::ptrdiff_t>(cut));
            const ClientFrame frame = reader.Next(part);
            EXPECT_EQ(frame.kind, Kind::Incomplete) << cut;
            EXPECT_EQ(frame.used, 0u) << cut;
        }
        // A ping follows the message so that `used` is seen to stop at the frame's end, not at the
        // end of the buffer. The same reader has met five partial reads by now, and they must have
        // left nothing behind in it.
        Bytes whole = Concat({wire, ClientBytes(kFinal | 0x9, {})});
        const ClientFrame frame = reader.Next(whole);
        ASSERT_EQ(frame.kind, Kind::Message);
        EXPECT_EQ(frame.used, wire.size());
        EXPECT_EQ(PayloadOf(frame), payload);
        EXPECT_EQ(reader.Next(std::span(whole).subspan(frame.used)).kind, Kind::Ping);
    }
}

TEST(WebSocketFramesTest, FragmentsComeTogetherAroundTheControlFramesBetweenThem) {
    ClientFrameReader reader(64);
    Bytes wire = Concat({ClientBytes(0x2, Text("ab")), ClientBytes(kFinal | 0x9, Text("are you there")),
                         ClientBytes(0x0, Text("cd")), ClientBytes(kFinal | 0xA, {}), ClientBytes(kFinal | 0x0, Text("e"))});
    std::span<uint8_t> rest(wire);

    // This one call passes over the opening fragment and returns the ping, so `used` has to cover
    // both frames: 8 bytes for "ab" and 19 for the ping, 27 together. Otherwise the next call
    // would start in the middle of a frame.
    const ClientFrame ping = reader.Next(rest);
    ASSERT_EQ(ping.kind, Kind::Ping);
    EXPECT_EQ(PayloadOf(ping), Text("are you there"));
    rest = rest.subspan(ping.used);

    // The middle fragment is used up even though the message is not whole yet.
    const ClientFrame pong = reader.Next(rest);
    ASSERT_EQ(pong.kind, Kind::Pong);
    rest = rest.subspan(pong.used);

    const Bytes last(rest.begin(), rest.end());
    Bytes cut(last.begin(), last.end() - 1);
    EXPECT_EQ(reader.Next(cut).kind, Kind::Incomplete);
    // The frame is offered again from its first byte, because the incomplete call used nothing. A
    // fresh copy is passed since the reader takes writable bytes.
    Bytes lastCopy = last;
    const ClientFrame message = reader.Next(lastCopy);
    ASSERT_EQ(message.kind, Kind::Message);
    // Only "e" is in the bytes of this call, so "ab" and "cd" must have been kept by the reader
    // across the calls before.
    EXPECT_EQ(PayloadOf(message), Text("abcde"));
    EXPECT_EQ(message.used, last.size());
}

TEST(WebSocketFramesTest, ABrokenOrUnwantedFrameIsRefusedFromItsHeader) {
    struct Case {
        const char* name;
        Bytes wire;
        Kind kind;
    };
    const Bytes hundred = Pattern(100);
    // Each wire breaks one rule and is otherwise well formed, so the result can be put down to
    // that rule. The two size cases both total 65 bytes, one over the limit of 64; 40 and 25 would
    // each pass alone, which shows that the limit counts the whole message.
    const std::vector<Case> cases = {
        {"unmasked", ClientBytes(kFinal | 0x2, Text("hi"), false), Kind::Broken},
        {"reserved bit", ClientBytes(kFinal | 0x40 | 0x2, Text("hi")), Kind::Broken},
        {"unknown opcode", ClientBytes(kFinal | 0x3, Text("hi")), Kind::Broken},
        {"control frame in fragments", ClientBytes(0x9, Text("hi")), Kind::Broken},
        {"control frame of 126 bytes", ClientBytes(kFinal | 0x8, Pattern(126)), Kind::Broken},
        {"continuation outside a message", ClientBytes(kFinal | 0x0, Text("hi")), Kind::Broken},
        {"new message inside a fragmented one", Concat({ClientBytes(0x2, Text("a")), ClientBytes(kFinal | 0x2, Text("b"))}),
         Kind::Broken},
        {"length with its top bit set", Bytes{kFinal | 0x2, 0x80 | 127, 0x80, 0, 0, 0, 0, 0, 0, 1}, Kind::Broken},
        {"text", ClientBytes(kFinal | 0x1, Text("hi")), Kind::Text},
        {"one frame over the limit", ClientBytes(kFinal | 0x2, Pattern(65)), Kind::TooBig},
        {"fragments over the limit", Concat({ClientBytes(0x2, Pattern(40)), ClientBytes(kFinal | 0x0, Pattern(25))}),
         Kind::TooBig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientFrameReader reader(64);
        // Only the headers: none of these needs its payload to be refused.
        Bytes wire = c.wire;
        ClientFrame frame = reader.Next(wire);
        // A reader may stop after an accepted first fragment and report Incomplete with some bytes
        // used. The frame that gets refused is then the next one, so reading goes on behind the
        // used bytes.
        if (frame.kind == Kind::Incomplete && frame.used > 0) frame = reader.Next(std::span(wire).subspan(frame.used));
        EXPECT_EQ(frame.kind, c.kind);
        if (c.kind == Kind::Broken) EXPECT_FALSE(frame.fault.empty());
    }
    // A huge length is refused before its payload comes.
    ClientFrameReader reader(4096);
    // The eight length bytes spell 2^32, far over 4096. Only the mask key follows, so the answer
    // must be TooBig and not a wait for more bytes.
    Bytes header{kFinal | 0x2, 0x80 | 127, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(reader.Next(header).kind, Kind::TooBig);
}

TEST(WebSocketFramesTest, MangledBytesAreReadWithinTheirBoundsAndAlwaysMoveOn) {
    const std::vector<Bytes> samples = {
        ClientBytes(kFinal | 0x2, Pattern(20)), ClientBytes(kFinal | 0x2, Pattern(300)), ClientBytes(0x2, Pattern(5)),
        ClientBytes(kFinal | 0x0, Pattern(5)), ClientBytes(kFinal | 0x9, Pattern(4)), ClientBytes(kFinal | 0x8, Pattern(2))};
    // The seed is fixed, so every execution mangles the same bytes and a failure can be repeated.
    std::mt19937 random(1225);
    for (int run = 0; run < 20'000; ++run) {
        Bytes wire;
        for (int part = 0; part < 4; ++part) {
            Bytes piece = samples[random() % samples.size()];
            // The bit flip comes before the cut because the cut may leave the piece empty, and the
            // remainder by its size would then divide by zero. The samples themselves are at least
            // 8 bytes long.
            if (random() % 2) piece[random() % piece.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
            if (random() % 3 == 0) piece.resize(random() % piece.size());
            wire.insert(wire.end(), piece.begin(), piece.end());
        }
        ClientFrameReader reader(256);
        std::span<uint8_t> rest(wire);
        for (;;) {
            const ClientFrame frame = reader.Next(rest);
            // Must hold before the next line, as `subspan` with an offset past the end is
            // undefined behaviour.
            ASSERT_LE(frame.used, rest.size());
            rest = rest.subspan(frame.used);
            if (frame.kind == Kind::Incomplete || frame.kind == Kind::Text || frame.kind == Kind::TooBig ||
                frame.kind == Kind::Broken)
                break;
            // Any other kind lets the loop go on, so it must have used at least one byte; with
            // none used the same bytes would be read forever.
            ASSERT_GT(frame.used, 0u);
        }
    }
}

TEST(WebSocketFramesTest, TheNodesFramesAreUnmaskedWithTheShortestLength) {
    struct Case {
        size_t length;
        Bytes header;
    };
    const std::vector<Case> cases = {
        {0, {0x82, 0}},
        {125, {0x82, 125}},
        {126, {0x82, 126, 0, 126}},
        {65535, {0x82, 126, 0xff, 0xff}},
        {65536, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Bytes payload = Pattern(c.length);
        Bytes out{0xEE};  // what the connection already had queued stays in front
        AppendServerFrame(out, WsOpcode::Binary, payload);
        // Stops the test on a wrong size, because the slices below count on the header and payload
        // being there.
        ASSERT_EQ(out.size(), 1 + c.header.size() + c.length);
        EXPECT_EQ(out[0], 0xEE);
        EXPECT_EQ(Bytes(out.begin() + 1, out.begin() + 1 + static_cast<std::ptrdiff_t>(c.header.size())), c.header);
        EXPECT_EQ(Bytes(out.end() - static_cast<std::ptrdiff_t>(c.length), out.end()), payload);
    }
    Bytes close;
    AppendServerFrame(close, WsOpcode::Close, ClosePayload(1000));
    // 0x88 is FIN with opcode 8, 2 is the payload length, and 0x03E8 is 1000 with its high byte
    // first.
    EXPECT_EQ(close, (Bytes{0x88, 2, 0x03, 0xE8}));
}

}  // namespace
}  // namespace Zonko::Rooms
