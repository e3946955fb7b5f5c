#pragma once
// The room service's wire format (docs/room-protocol.md): one WebSocket binary message per frame,
//   [u8 service][u8 version][u8 op][body]
// with integers big-endian and texts as a u16 byte count followed by UTF-8. The service byte keeps the
// room messages apart from the leaderboard's, which the same server will carry later.
//
// Writer builds a frame; Reader takes one apart and turns every overrun into `ok() == false`, so a
// truncated or hostile frame can never read past its end.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zonko::Rooms {

enum class WireService : uint8_t { Rooms = 1, Leaderboard = 2 };
inline constexpr uint8_t kRoomProtocolVersion = 1;
inline constexpr size_t kHeaderSize = 3;
inline constexpr size_t kMaxTextBytes = 1024;

// Requests (client to server).
enum class Op : uint8_t {
    Hello = 0x01,       // str applicationId, str gameVersion, str userId, str nickname
    JoinLobby = 0x02,
    LeaveLobby = 0x03,
    CreateRoom = 0x04,  // str name (empty: the server names it), options, properties
    JoinRoom = 0x05,    // str name
    JoinRandom = 0x06,  // u8 maxPlayers (0: any), properties (the filter)
    LeaveRoom = 0x07,
    SetOpen = 0x08,     // u8 open
    RaiseEvent = 0x09,  // u8 code, payload
    Bye = 0x0A,

    // Answers and callbacks (server to client).
    Welcome = 0x81,         // str node
    Refused = 0x82,         // u16 cause, str reason; the server closes next
    LobbyJoined = 0x83,     // u16 count, lobby rooms
    LobbyRoom = 0x84,       // one lobby room, added or changed
    LobbyRoomGone = 0x85,   // str name
    LobbyLeft = 0x86,
    RoomCreated = 0x87,     // room state
    RoomJoined = 0x88,      // room state
    OpFailed = 0x89,        // u8 op, u16 code, str message
    PlayerEntered = 0x8A,   // u8 actor, str nickname
    PlayerLeft = 0x8B,      // u8 actor, u8 inactive
    MasterChanged = 0x8C,   // u8 actor
    RoomLeft = 0x8D,
    Event = 0x8E,           // u8 sender, u8 code, payload
    RoomOpenChanged = 0x8F, // u8 open
    Disconnect = 0x90,      // u16 cause, str reason; the server closes next
    Error = 0x91,           // u16 code, str message; the connection stays
};

// Why a room request failed (OpFailed, Error).
enum class RoomError : uint16_t {
    RoomNotFound = 1,
    RoomFull = 2,
    RoomClosed = 3,
    NoMatchFound = 4,
    RoomExists = 5,
    TooManyRooms = 6,
    BadRequest = 7,
    NotInRoom = 8,
    AlreadyInRoom = 9,
};

// Why a connection was refused or ended (Refused, Disconnect). 1041 and 1042 are the numbers the game
// knows from its service's documentation.
enum class DisconnectCause : uint16_t {
    None = 0,
    ClientRequest = 1,
    ServerTimeout = 1041,
    MaxUsers = 1042,
    VersionMismatch = 1043,
    UnknownApplication = 1044,
    ProtocolError = 1045,
    Flood = 1046,
    ServerShutdown = 1047,
    ConnectionLost = 1048,
    ServerUnreachable = 1049,
};

std::string_view ToString(RoomError error);
std::string_view ToString(DisconnectCause cause);

// An event's payload: nothing, a boxed 32-bit integer, or a text.
using EventPayload = std::variant<std::monostate, int32_t, std::string>;
using Properties = std::vector<std::pair<std::string, std::string>>;

inline constexpr uint8_t kMaxPlayersLimit = 16;

struct RoomOptions {
    uint8_t maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    uint32_t playerTtlMs = 0;     // how long a player who left or dropped keeps its place
    uint32_t emptyRoomTtlMs = 0;  // how long a room without active players lives on
    bool operator==(const RoomOptions&) const = default;
};

struct LobbyRoomInfo {
    std::string name;
    bool isOpen = true;
    uint8_t playerCount = 0;
    uint8_t maxPlayers = 0;
    bool operator==(const LobbyRoomInfo&) const = default;
};

struct RoomPlayer {
    uint8_t actorNumber = 0;
    std::string nickname;
    bool isActive = true;
    bool operator==(const RoomPlayer&) const = default;
};

struct RoomState {
    std::string name;
    RoomOptions options;
    Properties properties;
    uint8_t localActor = 0;
    uint8_t masterActor = 0;
    std::vector<RoomPlayer> players;
};

using Frame = std::vector<uint8_t>;

class Writer {
public:
    Writer(Op op, WireService service = WireService::Rooms);

    Writer& u8(uint8_t value);
    Writer& u16(uint16_t value);
    Writer& u32(uint32_t value);
    Writer& i32(int32_t value) { return u32(static_cast<uint32_t>(value)); }
    // Texts longer than kMaxTextBytes are cut there (at a byte, callers keep names short).
    Writer& str(std::string_view text);
    Writer& payload(const EventPayload& payload);
    Writer& properties(const Properties& properties);
    Writer& options(const RoomOptions& options);
    Writer& lobbyRoom(const LobbyRoomInfo& room);
    Writer& roomState(const RoomState& room);

    Frame take() { return std::move(_bytes); }

private:
    Frame _bytes;
};

class Reader {
public:
    // Reads the header; a frame of another service or version reads as not ok.
    explicit Reader(std::span<const uint8_t> frame, WireService service = WireService::Rooms);

    bool ok() const { return _ok; }
    // True when every byte was read and nothing overran.
    bool done() const { return _ok && _at == _bytes.size(); }
    Op op() const { return _op; }

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    std::string str();
    EventPayload payload();
    Properties properties();
    RoomOptions options();
    LobbyRoomInfo lobbyRoom();
    RoomState roomState();

private:
    bool Need(size_t count);

    std::span<const uint8_t> _bytes;
    size_t _at = 0;
    bool _ok = true;
    Op _op{};
};

}  // namespace Zonko::Rooms
