/*
 * Serves leaderboard requests arriving as frames from many connections. Receive takes the mutex,
 * finds the peer's Connection, counts the frame against the flood limit, checks its header and
 * passes it to Handle, which calls the desk and sends one answer. Handle returning false makes
 * Receive drop the connection. The sign-in lives in the Connection, so it ends with Drop or
 * Detach, while scores stay in the store.
 */
#include "leaderboard/DeskService.h"

#include <fmt/format.h>

#include "leaderboard/BoardProtocol.h"

namespace Zonko::Leaderboard {

using Rooms::IPeer;
using Rooms::PeerId;
using Rooms::Reader;
using Rooms::Writer;

namespace {

constexpr auto kFloodWindow = std::chrono::seconds(1);

void Send(IPeer& link, Writer& out) { link.Deliver(std::make_shared<Rooms::Frame>(out.take())); }

// Repeats the request number and the op, so the client can tell which of its requests failed.
void Refuse(IPeer& link, uint32_t request, BoardOp op, BoardRefusal why) {
    Writer out = BoardWriter(BoardOp::Refused);
    out.u32(request).u8(static_cast<uint8_t>(op)).u16(static_cast<uint16_t>(why)).str(ToString(why));
    Send(link, out);
}

// Call it only for a report that was not taken: Taken would come out as UnknownBoard.
BoardRefusal RefusalOf(ReportResult result) {
    switch (result) {
        case ReportResult::NotSignedIn: return BoardRefusal::NotSignedIn;
        case ReportResult::Implausible: return BoardRefusal::Implausible;
        case ReportResult::TooOften: return BoardRefusal::TooOften;
        case ReportResult::UnknownBoard:
        case ReportResult::Taken: break;
    }
    return BoardRefusal::UnknownBoard;
}

// An empty optional never equals a string, so a connection that has not signed in gets no line
// marked as its own.
BoardLine LineOf(const ScoreEntry& entry, const DeskSession& session) {
    return {static_cast<uint32_t>(entry.rank), entry.nickname, entry.score, entry.playerId == session.playerId};
}

}  // namespace

// The desk keeps a reference to the store, so _store must stay declared before _desk: it is then
// built first and destroyed last.
DeskService::DeskService(std::unique_ptr<IScoreStore> store, Limits limits, Rooms::LogSink log,
                         std::function<Clock::time_point()> now, std::vector<std::string> boards)
    : _store(std::move(store)),
      _desk(*_store, limits.desk, std::move(boards)),
      _limits(limits),
      _log(std::move(log)),
      _now(std::move(now)) {}

void DeskService::Receive(PeerId peer, IPeer& link, std::span<const uint8_t> frame) {
    std::lock_guard lock(_mutex);
    // Creates the entry on a peer's first frame. Drop erases it, so the reference must not be used
    // after that call.
    Connection& connection = _connections[peer];
    // Counted before parsing, so the limit covers frames of every kind.
    if (IsFlood(connection, _now())) return Drop(peer, link, BoardRefusal::Flood);
    Reader in = BoardReader(frame);
    if (!in.ok()) return Drop(peer, link, BoardRefusal::Malformed);
    if (!Handle(connection, link, in)) Drop(peer, link, BoardRefusal::Malformed);
}

// Each request is read whole before it is served: a malformed one is left unanswered.
bool DeskService::Handle(Connection& connection, IPeer& link, Reader& in) {
    const uint32_t request = in.u32();
    switch (OpOf(in)) {
        case BoardOp::SignIn: {
            // The initialisers run left to right, which matches the order of the fields in the
            // frame.
            const std::string playerId = in.str(), secret = in.str(), nickname = in.str();
            // Checked before the desk is called, so a malformed sign-in leaves the session as it
            // was.
            if (!in.done()) return false;
            const SignInResult result = _desk.SignIn(connection.session, playerId, secret, nickname);
            if (result == SignInResult::Refused) {
                Refuse(link, request, BoardOp::SignIn, BoardRefusal::BadIdentity);
                return true;
            }
            Writer out = BoardWriter(BoardOp::SignedIn);
            out.u32(request).u8(result == SignInResult::Registered ? 1 : 0);
            Send(link, out);
            return true;
        }
        case BoardOp::ReportScore: {
            const std::string board = in.str();
            const int64_t score = ReadI64(in);
            if (!in.done()) return false;
            const ReportResult result = _desk.ReportScore(connection.session, board, score, _now());
            if (result != ReportResult::Taken) {
                Refuse(link, request, BoardOp::ReportScore, RefusalOf(result));
                return true;
            }
            Writer out = BoardWriter(BoardOp::ScoreTaken);
            out.u32(request);
            Send(link, out);
            return true;
        }
        case BoardOp::FetchStanding: {
            const std::string board = in.str();
            if (!in.done()) return false;
            // Asked first because StandingOf returns an empty standing for an unknown board, which
            // would look like a board without scores.
            if (!_desk.HasBoard(board)) {
                Refuse(link, request, BoardOp::FetchStanding, BoardRefusal::UnknownBoard);
                return true;
            }
            const Standing standing = _desk.StandingOf(connection.session, board);
            BoardStanding sent{board, {}, {}};
            for (const auto& entry : standing.top) sent.top.push_back(LineOf(entry, connection.session));
            if (standing.own) sent.own = LineOf(*standing.own, connection.session);
            Writer out = BoardWriter(BoardOp::StandingIs);
            out.u32(request);
            WriteStanding(out, sent);
            Send(link, out);
            return true;
        }
        // Answer ops and unknown numbers end here, and Receive drops the connection as Malformed.
        default: return false;
    }
}

// Counts in fixed windows: the first frame a second or more after windowStart opens a new one.
// With a limit of 20, the 21st frame inside one window is the flood.
bool DeskService::IsFlood(Connection& connection, Clock::time_point now) const {
    if (now - connection.windowStart >= kFloodWindow) {
        connection.windowStart = now;
        connection.framesInWindow = 0;
    }
    return ++connection.framesInWindow > _limits.framesPerSecond;
}

// Runs with _mutex held by Receive. The reason is sent before Close, so that the client can be
// told why.
void DeskService::Drop(PeerId peer, IPeer& link, BoardRefusal why) {
    _log(fmt::format("leaderboard: dropped connection {}: {}", peer, ToString(why)));
    Writer out = BoardWriter(BoardOp::Dropped);
    out.u16(static_cast<uint16_t>(why)).str(ToString(why));
    Send(link, out);
    link.Close();
    _connections.erase(peer);
}

// Does nothing for a peer that Drop has already erased. The desk's record of recent reports is
// kept by player, so reconnecting does not reset it.
void DeskService::Detach(PeerId peer) {
    std::lock_guard lock(_mutex);
    _connections.erase(peer);
}

std::shared_ptr<DeskService> OpenDeskService(const std::string& scoreFile, const std::string& redisUrl,
                                             Rooms::LogSink log, std::string& error) {
    auto store = redisUrl.empty() ? OpenSqliteScoreStore(scoreFile, error) : OpenRedisScoreStore(redisUrl, error);
    // The store's opener has filled `error` by now; the caller must check for null.
    if (!store) return nullptr;
    return std::make_shared<DeskService>(std::move(store), DeskService::Limits{}, std::move(log));
}

}  // namespace Zonko::Leaderboard
