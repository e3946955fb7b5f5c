/*
 * Turns leaderboard messages into bytes and back on top of the room protocol's Writer and Reader.
 * Each write function has a read function that takes the same fields in the same order, so the two
 * must change together. The readers return plain values, so a caller learns of a short frame only
 * by asking the Reader.
 */
#include "leaderboard/BoardProtocol.h"

#include <algorithm>

namespace Zonko::Leaderboard {

using Rooms::Reader;
using Rooms::Writer;

std::string_view ToString(BoardRefusal refusal) {
    switch (refusal) {
        case BoardRefusal::BadIdentity: return "the player's id and secret are not valid here";
        case BoardRefusal::NotSignedIn: return "not signed in";
        case BoardRefusal::Implausible: return "not a score the game can reach";
        case BoardRefusal::TooOften: return "too many scores in one minute";
        case BoardRefusal::UnknownBoard: return "no leaderboard of that name";
        case BoardRefusal::Malformed: return "a frame broke the protocol";
        case BoardRefusal::Flood: return "too many messages per second";
    }
    // Reached by a number cast from the wire that names no enumerator.
    return "unknown refusal";
}

Writer BoardWriter(BoardOp op) { return Writer(static_cast<Rooms::Op>(op), Rooms::WireService::Leaderboard); }

Reader BoardReader(std::span<const uint8_t> frame) { return Reader(frame, Rooms::WireService::Leaderboard); }

// High half first: 5,000,000,000 travels as 1, then 705,032,704. Going through uint64_t keeps a
// negative score's bit pattern.
void WriteI64(Writer& out, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    out.u32(static_cast<uint32_t>(bits >> 32)).u32(static_cast<uint32_t>(bits));
}

int64_t ReadI64(Reader& in) {
    // Read in its own statement, because the operands of | have no fixed order.
    const uint64_t high = in.u32();
    return static_cast<int64_t>((high << 32) | in.u32());
}

namespace {

void WriteLine(Writer& out, const BoardLine& line) {
    out.u32(line.rank).str(line.nickname);
    WriteI64(out, line.score);
    out.u8(line.isOwn ? 1 : 0);
}

BoardLine ReadLine(Reader& in) {
    BoardLine line;
    line.rank = in.u32();
    line.nickname = in.str();
    line.score = ReadI64(in);
    line.isOwn = in.u8() != 0;
    return line;
}

}  // namespace

void WriteStanding(Writer& out, const BoardStanding& standing) {
    // The count is one byte; a bare cast would turn 300 lines into 44.
    const size_t count = std::min<size_t>(standing.top.size(), UINT8_MAX);
    out.str(standing.board).u8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) WriteLine(out, standing.top[i]);
    out.u8(standing.own ? 1 : 0);
    if (standing.own) WriteLine(out, *standing.own);
}

BoardStanding ReadStanding(Reader& in) {
    BoardStanding standing;
    standing.board = in.str();
    const size_t count = in.u8();
    // Testing ok() ends the loop early when the count promises more lines than the frame holds.
    for (size_t i = 0; i < count && in.ok(); ++i) standing.top.push_back(ReadLine(in));
    if (in.u8() != 0) standing.own = ReadLine(in);
    return standing;
}

}  // namespace Zonko::Leaderboard
