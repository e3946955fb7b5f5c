/*
 * Turns room messages into bytes and back. Writer appends each field to one growing buffer behind
 * a three-byte header, and Reader walks a span with a cursor, so the compound methods on both
 * sides must name the same fields in the same order. Reader's failure is sticky: after the first
 * bad field the numbers read as 0 and the texts as empty, which lets callers decode a whole
 * message and check ok() or done() once at the end.
 */
#include "rooms/Protocol.h"

#include <algorithm>

namespace Zonko::Rooms {

namespace {
// The tag byte written before a payload; its values are part of the wire format.
enum class PayloadKind : uint8_t { None = 0, Int32 = 1, Text = 2 };
constexpr uint8_t kOpenFlag = 1;
constexpr uint8_t kVisibleFlag = 2;
// Writer and Reader share this bound, so a frame from Writer never exceeds what Reader accepts.
constexpr uint8_t kMaxProperties = 16;
}  // namespace

std::string_view ToString(RoomError error) {
    switch (error) {
        case RoomError::RoomNotFound: return "no room of that name";
        case RoomError::RoomFull: return "the room is full";
        case RoomError::RoomClosed: return "the room is closed";
        case RoomError::NoMatchFound: return "no open room matches";
        case RoomError::RoomExists: return "a room of that name exists";
        case RoomError::TooManyRooms: return "the server holds its most rooms";
        case RoomError::BadRequest: return "the request is not valid";
        case RoomError::NotInRoom: return "not in a room";
        case RoomError::AlreadyInRoom: return "already in a room";
    }
    // An enum can hold a number that no case names; such a value ends up here.
    return "unknown room error";
}

std::string_view ToString(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "none";
        case DisconnectCause::ClientRequest: return "the client disconnected";
        case DisconnectCause::ServerTimeout: return "the server did not answer in time";
        case DisconnectCause::MaxUsers: return "the server holds its most users";
        case DisconnectCause::VersionMismatch: return "another game version";
        case DisconnectCause::UnknownApplication: return "unknown application";
        case DisconnectCause::ProtocolError: return "a frame broke the protocol";
        case DisconnectCause::Flood: return "too many messages per second";
        case DisconnectCause::ServerShutdown: return "the server is shutting down";
        case DisconnectCause::ConnectionLost: return "the connection was lost";
        case DisconnectCause::ServerUnreachable: return "nothing answers at the service address";
    }
    return "unknown cause";
}

Writer::Writer(Op op, WireService service) {
    _bytes.reserve(32);
    u8(static_cast<uint8_t>(service)).u8(kRoomProtocolVersion).u8(static_cast<uint8_t>(op));
}

Writer& Writer::u8(uint8_t value) {
    _bytes.push_back(value);
    return *this;
}

Writer& Writer::u16(uint16_t value) {
    // High byte first: 0x1234 goes out as 0x12, 0x34, the second cast dropping the upper bits.
    return u8(static_cast<uint8_t>(value >> 8)).u8(static_cast<uint8_t>(value));
}

Writer& Writer::u32(uint32_t value) {
    return u16(static_cast<uint16_t>(value >> 16)).u16(static_cast<uint16_t>(value));
}

Writer& Writer::str(std::string_view text) {
    // Cutting before the size is written keeps the count equal to the bytes that follow and within
    // what Reader::str accepts.
    text = text.substr(0, kMaxTextBytes);
    u16(static_cast<uint16_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
    return *this;
}

Writer& Writer::payload(const EventPayload& payload) {
    if (const auto* number = std::get_if<int32_t>(&payload)) return u8(uint8_t(PayloadKind::Int32)).i32(*number);
    if (const auto* text = std::get_if<std::string>(&payload)) return u8(uint8_t(PayloadKind::Text)).str(*text);
    return u8(uint8_t(PayloadKind::None));
}

Writer& Writer::properties(const Properties& properties) {
    // Properties past the sixteenth are dropped, and the count written is that of the ones kept.
    const size_t count = std::min<size_t>(properties.size(), kMaxProperties);
    u8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) str(properties[i].first).str(properties[i].second);
    return *this;
}

Writer& Writer::options(const RoomOptions& options) {
    // An open but hidden room gives 1, an open and visible one 3.
    const uint8_t flags = (options.isOpen ? kOpenFlag : 0) | (options.isVisible ? kVisibleFlag : 0);
    return u8(options.maxPlayers).u8(flags).u32(options.playerTtlMs).u32(options.emptyRoomTtlMs);
}

Writer& Writer::lobbyRoom(const LobbyRoomInfo& room) {
    return str(room.name).u8(room.isOpen ? 1 : 0).u8(room.playerCount).u8(room.maxPlayers);
}

Writer& Writer::roomState(const RoomState& room) {
    str(room.name).options(room.options).properties(room.properties).u8(room.localActor).u8(room.masterActor);
    u8(static_cast<uint8_t>(room.players.size()));
    for (const auto& player : room.players) u8(player.actorNumber).str(player.nickname).u8(player.isActive ? 1 : 0);
    return *this;
}

Reader::Reader(std::span<const uint8_t> frame, WireService service) : _bytes(frame) {
    // Need comes first so that a frame shorter than the header is never indexed.
    if (!Need(kHeaderSize) || _bytes[0] != static_cast<uint8_t>(service) || _bytes[1] != kRoomProtocolVersion) {
        _ok = false;
        return;
    }
    _op = static_cast<Op>(_bytes[2]);
    _at = kHeaderSize;
}

bool Reader::Need(size_t count) {
    // _at never passes the end, so the subtraction cannot wrap, whereas _at + count could for a
    // huge count. Once _ok is false it stays so.
    if (!_ok || _bytes.size() - _at < count) _ok = false;
    return _ok;
}

// On failure the cursor stays where it is and the value is 0.
uint8_t Reader::u8() { return Need(1) ? _bytes[_at++] : 0; }

uint16_t Reader::u16() {
    // The high byte is read in a statement of its own because the operands of | have no fixed
    // evaluation order; u32 does the same with its halves.
    const uint16_t high = u8();
    return static_cast<uint16_t>(high << 8 | u8());
}

uint32_t Reader::u32() {
    const uint32_t high = u16();
    return high << 16 | u16();
}

std::string Reader::str() {
    const uint16_t size = u16();
    // A count above the limit fails even when the bytes are there. If the count itself could not
    // be read it is 0, and Need still reports the earlier failure.
    if (size > kMaxTextBytes || !Need(size)) {
        _ok = false;
        return {};
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), size);
    _at += size;
    return text;
}

EventPayload Reader::payload() {
    switch (static_cast<PayloadKind>(u8())) {
        case PayloadKind::None: return std::monostate{};
        case PayloadKind::Int32: return i32();
        case PayloadKind::Text: return str();
    }
    // A tag that names no kind fails the frame, since the length of what follows is unknown.
    _ok = false;
    return std::monostate{};
}

Properties Reader::properties() {
    const uint8_t count = u8();
    // A count of 17 fails the frame before any pair is read.
    if (count > kMaxProperties) _ok = false;
    Properties properties;
    for (uint8_t i = 0; i < count && _ok; ++i) {
        // The key is read first on its own: as two arguments of one call, key and value could be
        // read in either order.
        auto key = str();
        properties.emplace_back(std::move(key), str());
    }
    return properties;
}

RoomOptions Reader::options() {
    RoomOptions options;
    options.maxPlayers = u8();
    const uint8_t flags = u8();
    // Bits other than the two flags are ignored.
    options.isOpen = flags & kOpenFlag;
    options.isVisible = flags & kVisibleFlag;
    options.playerTtlMs = u32();
    options.emptyRoomTtlMs = u32();
    return options;
}

LobbyRoomInfo Reader::lobbyRoom() {
    LobbyRoomInfo room;
    room.name = str();
    room.isOpen = u8() != 0;
    room.playerCount = u8();
    room.maxPlayers = u8();
    return room;
}

RoomState Reader::roomState() {
    RoomState room;
    room.name = str();
    room.options = options();
    room.properties = properties();
    room.localActor = u8();
    room.masterActor = u8();
    const uint8_t count = u8();
    // Testing _ok stops the loop at the first overrun, so a short frame that claims 255 players
    // does not add 255 empty ones. The player being read at that moment is still added, so the
    // result counts only if ok() holds.
    for (uint8_t i = 0; i < count && _ok; ++i) {
        RoomPlayer player;
        player.actorNumber = u8();
        player.nickname = str();
        player.isActive = u8() != 0;
        room.players.push_back(std::move(player));
    }
    return room;
}

}  // namespace Zonko::Rooms
