/*
 * Reads the frames a client sent from a byte buffer, unmasking them in place, and writes the
 * server's unmasked frames. Next returns one message or control frame a call and counts the bytes
 * it consumed in used. A message in a single frame is returned as a view of the caller's buffer; a
 * fragmented one is gathered in the reader, across calls if need be, and returned as a view of
 * that store.
 */
#include "rooms/WebSocketFrames.h"

namespace Zonko::Rooms {

namespace {
constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kReservedBits = 0x70;
constexpr uint8_t kOpcodeBits = 0x0F;
constexpr uint8_t kMaskedBit = 0x80;
constexpr uint8_t kLengthBits = 0x7F;
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;
constexpr size_t kMaskBytes = 4;
constexpr uint64_t kMostControlPayload = 125;

// Opcodes 0 to 2 are data frames and 8 to 10 control frames; the rest are reserved by the
// protocol.
bool IsKnown(uint8_t opcode) { return opcode <= 0x2 || (opcode >= 0x8 && opcode <= 0xA); }
bool IsControl(WsOpcode opcode) { return static_cast<uint8_t>(opcode) >= 0x8; }

uint64_t BigEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (const uint8_t b : bytes) value = value << 8 | b;
    return value;
}
}  // namespace

ClientFrame ClientFrameReader::Next(std::span<uint8_t> bytes) {
    ClientFrame result;
    auto ended = [&result](ClientFrame::Kind kind, std::string_view fault = {}) {
        result.kind = kind;
        result.fault = fault;
        return result;
    };
    // Whole fragments are put aside and the loop goes on to the next frame.
    for (;;) {
        const std::span<uint8_t> rest = bytes.subspan(result.used);
        // An incomplete frame is left untouched and out of used, so the caller must keep its bytes
        // and offer them again with more. Fragments taken earlier in this call are already
        // counted.
        if (rest.size() < 2) return result;
        if (rest[0] & kReservedBits) return ended(ClientFrame::Kind::Broken, "a frame with a reserved bit set");
        if (!IsKnown(rest[0] & kOpcodeBits)) return ended(ClientFrame::Kind::Broken, "a frame of an unknown kind");
        if (!(rest[1] & kMaskedBit)) return ended(ClientFrame::Kind::Broken, "an unmasked frame");
        const bool final = rest[0] & kFinal;
        const auto opcode = static_cast<WsOpcode>(rest[0] & kOpcodeBits);

        size_t header = 2;
        uint64_t length = rest[1] & kLengthBits;
        if (length == kLength16) header += 2;
        if (length == kLength64) header += 8;
        if (rest.size() < header) return result;
        if (header > 2) length = BigEndian(rest.subspan(2, header - 2));
        // The protocol keeps the top bit zero; refusing it also keeps the size sum below from
        // overflowing.
        if (length >> 63) return ended(ClientFrame::Kind::Broken, "a frame length out of range");

        if (IsControl(opcode)) {
            if (!final || length > kMostControlPayload)
                return ended(ClientFrame::Kind::Broken, "a control frame in fragments or longer than 125 bytes");
        } else if (opcode == WsOpcode::Continuation) {
            if (!_fragmented) return ended(ClientFrame::Kind::Broken, "a continuation frame outside a message");
            // The subtraction cannot wrap, because the gathered part never exceeds the limit. With
            // a limit of 4096 and 4000 bytes gathered, a fragment of up to 96 fits.
            if (length > _maxMessageBytes - _message.size()) return ended(ClientFrame::Kind::TooBig);
        } else {
            if (_fragmented) return ended(ClientFrame::Kind::Broken, "a new message inside a fragmented one");
            if (opcode == WsOpcode::Text) return ended(ClientFrame::Kind::Text);
            // Judged from the header alone, so an oversized message is refused before its payload
            // arrives.
            if (length > _maxMessageBytes) return ended(ClientFrame::Kind::TooBig);
        }
        // Unmasking waits for the whole frame, so that it happens once: a second XOR would bring
        // the masked bytes back.
        if (rest.size() - header < kMaskBytes + length) return result;

        const uint8_t* mask = rest.data() + header;
        uint8_t* payload = rest.data() + header + kMaskBytes;
        for (size_t i = 0; i < length; ++i) payload[i] ^= mask[i % kMaskBytes];
        result.used += header + kMaskBytes + length;
        const std::span<const uint8_t> body(payload, length);

        // Control frames may come between fragments; they return without touching the message
        // being gathered.
        switch (opcode) {
            case WsOpcode::Ping: result.payload = body; return ended(ClientFrame::Kind::Ping);
            case WsOpcode::Pong: result.payload = body; return ended(ClientFrame::Kind::Pong);
            case WsOpcode::Close: result.payload = body; return ended(ClientFrame::Kind::Close);
            case WsOpcode::Binary:
                if (final) {
                    result.payload = body;
                    return ended(ClientFrame::Kind::Message);
                }
                _fragmented = true;
                _message.assign(body.begin(), body.end());
                continue;
            default:  // a continuation
                _message.insert(_message.end(), body.begin(), body.end());
                if (!final) continue;
                _fragmented = false;
                // This view points into the reader's own store, which the next fragmented message
                // overwrites, so use it before calling Next again.
                result.payload = _message;
                return ended(ClientFrame::Kind::Message);
        }
    }
}

// The shortest length form is chosen: 125 takes one byte, 300 is written as 126, 0x01, 0x2C, and
// 65536 as 127 and eight bytes.
void AppendServerFrame(std::vector<uint8_t>& out, WsOpcode opcode, std::span<const uint8_t> payload) {
    const uint64_t length = payload.size();
    out.push_back(kFinal | static_cast<uint8_t>(opcode));
    if (length < kLength16) {
        out.push_back(static_cast<uint8_t>(length));
    } else {
        const int lengthBytes = length <= 0xFFFF ? 2 : 8;
        out.push_back(lengthBytes == 2 ? kLength16 : kLength64);
        for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(length >> shift));
    }
    out.insert(out.end(), payload.begin(), payload.end());
}

// High byte first: code 1000 becomes 0x03, 0xE8.
std::vector<uint8_t> ClosePayload(uint16_t code) { return {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)}; }

}  // namespace Zonko::Rooms
