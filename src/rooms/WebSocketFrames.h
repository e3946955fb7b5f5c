#pragma once
// The node's side of the WebSocket framing (RFC 6455) once a connection is upgraded: a client's frames
// come masked, in pieces as TCP hands them over, maybe split into fragments with control frames between
// them; the node's own frames go out unmasked. The node negotiates no extension, so a reserved bit is a
// fault, and it plays binary messages only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Zonko::Rooms {

enum class WsOpcode : uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// What the front of a connection's unread bytes held.
struct ClientFrame {
    enum class Kind {
        Incomplete,  // not a whole frame yet: read more (the fragments already whole are used up)
        Message,     // a whole binary message
        Ping,
        Pong,
        Close,
        Text,    // a text message, which this service does not speak
        TooBig,  // a message longer than the limit, found from its header alone
        Broken,  // not the protocol: `fault` says how
    };
    Kind kind = Kind::Incomplete;
    // Message, Ping, Pong, Close: valid until the reader's next call or until the bytes move.
    std::span<const uint8_t> payload;
    size_t used = 0;  // bytes used up from the front of the input, whatever the kind
    std::string_view fault;
};

// Reads one connection's frames; it keeps a fragmented message's parts between calls.
class ClientFrameReader {
public:
    explicit ClientFrameReader(size_t maxMessageBytes) : _maxMessageBytes(maxMessageBytes) {}

    // The next frame from the front of `bytes`, unmasked in place. Call again after every kind but
    // Incomplete, on the bytes after `used`; after TooBig, Text or Broken the connection is done.
    ClientFrame Next(std::span<uint8_t> bytes);

private:
    size_t _maxMessageBytes;
    bool _fragmented = false;      // a binary message's first fragment has come, its last not yet
    std::vector<uint8_t> _message;  // the fragments so far, or the last message put together
};

// Appends one unmasked frame of the node's, with the shortest length that fits.
void AppendServerFrame(std::vector<uint8_t>& out, WsOpcode opcode, std::span<const uint8_t> payload);

// The payload of a close frame: its status code (1000 a normal close), without a reason.
std::vector<uint8_t> ClosePayload(uint16_t code);

}  // namespace Zonko::Rooms
