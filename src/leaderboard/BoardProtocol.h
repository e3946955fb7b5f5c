#pragma once
// The leaderboard's messages on the room service's connections (docs/room-protocol.md, "The
// leaderboard"): frames of service byte 2 in the room protocol's framing and versioning, so one server
// and one address carry both. Every request carries a number of the client's choosing that its answer
// repeats; requests on one connection are answered in order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/Protocol.h"

namespace Zonko::Leaderboard {

enum class BoardOp : uint8_t {
    // Requests (client to server).
    SignIn = 0x01,         // u32 request, str playerId, str secret, str nickname
    ReportScore = 0x02,    // u32 request, str board, i64 score
    FetchStanding = 0x03,  // u32 request, str board

    // Answers (server to client).
    SignedIn = 0x81,    // u32 request, u8 registered (1: the id was new to the service)
    ScoreTaken = 0x82,  // u32 request
    StandingIs = 0x83,  // u32 request, standing
    Refused = 0x84,     // u32 request, u8 op, u16 reason, str text; the connection stays
    Dropped = 0x85,     // u16 reason, str text; the server closes next
};

// Why a request was refused or a connection dropped.
enum class BoardRefusal : uint16_t {
    BadIdentity = 1,   // sign-in: a malformed id or secret, or a known id with another secret
    NotSignedIn = 2,
    Implausible = 3,   // a score the game cannot reach
    TooOften = 4,      // more reports than a player makes in a minute
    UnknownBoard = 5,
    Malformed = 6,     // dropped: a frame that breaks the protocol
    Flood = 7,         // dropped: too many frames per second
};

std::string_view ToString(BoardRefusal refusal);

// The leaderboards the game has.
inline const std::vector<std::string> kGameBoards{"zonko.highscore", "zonko.bananas"};

// One line of a standing as it travels: u32 rank, str nickname, i64 score, u8 own.
struct BoardLine {
    uint32_t rank = 0;
    std::string nickname;
    int64_t score = 0;
    bool isOwn = false;
    bool operator==(const BoardLine&) const = default;
};

// str board, u8 count, count lines, u8 hasOwn, [line].
struct BoardStanding {
    std::string board;
    std::vector<BoardLine> top;
    std::optional<BoardLine> own;
    bool operator==(const BoardStanding&) const = default;
};

// A frame of the leaderboard's service.
Rooms::Writer BoardWriter(BoardOp op);
// Reads a frame's header as the leaderboard's; not ok for a frame of another service or version.
Rooms::Reader BoardReader(std::span<const uint8_t> frame);
inline BoardOp OpOf(const Rooms::Reader& in) { return static_cast<BoardOp>(in.op()); }

void WriteI64(Rooms::Writer& out, int64_t value);
int64_t ReadI64(Rooms::Reader& in);
// At most 255 lines travel: the first of a longer list.
void WriteStanding(Rooms::Writer& out, const BoardStanding& standing);
BoardStanding ReadStanding(Rooms::Reader& in);

}  // namespace Zonko::Leaderboard
