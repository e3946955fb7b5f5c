/*
 * Keeps a player signed in to the leaderboard service over one connection, opened on demand, and
 * sends scores and fetches standings over it. Service must be run regularly: it polls the
 * transport, handles the inbox, applies the time limit and runs the postponed callbacks. The state
 * goes from Offline through Connecting and SigningIn to SignedIn, with Connected for an open
 * connection whose sign-in failed. Numbered requests tie answers to the callbacks and the showing
 * that wait for them.
 */
#include "platform/net/GamesServiceClient.h"

#include <algorithm>
#include <utility>

#include "leaderboard/BoardProtocol.h"
#include "platform/Diagnostics.h"
#include "platform/services/DataFolder.h"
#include "platform/services/GamesIdentity.h"

namespace Engine {

using namespace Zonko::Leaderboard;
using Zonko::Rooms::Frame;
using Zonko::Rooms::Reader;
using Zonko::Rooms::Writer;

namespace {

LeaderboardRow RowOf(const BoardLine& line) { return {line.rank, line.nickname, line.score, line.isOwn}; }

}  // namespace

GamesServiceClient::GamesServiceClient(TransportFactory transports, std::shared_ptr<IDataFolder> folder,
                                       NicknameSource nickname, std::function<Clock::time_point()> now)
    : _transports(std::move(transports)), _folder(std::move(folder)), _nickname(std::move(nickname)), _now(std::move(now)) {}

GamesServiceClient::~GamesServiceClient() {
    if (_transport) _transport->Close();
}

// While connecting or signing in, the callback just joins the queue and shares the answer under
// way. In the Connected state, left by a failed sign-in, it tries again on the open connection.
void GamesServiceClient::Authenticate(std::function<void(bool)> done) {
    if (_state == State::SignedIn) return Later([done = std::move(done)] { done(true); });
    _signInsWaiting.push_back(std::move(done));
    if (_state == State::Offline) return Connect();
    if (_state == State::Connected) SignIn();
}

// While a report awaits its answer, later ones for the same leaderboard merge into one held report
// with the highest score: with 100 in flight, 150 and then 120 go out as a single 150 that answers
// both callbacks.
void GamesServiceClient::ReportScore(int64_t score, std::string_view leaderboard, std::function<void(bool)> done) {
    if (_state != State::SignedIn) return Later([done = std::move(done)] { done(false); });
    if (_reportsWaiting.empty()) return SendReport(score, leaderboard, std::move(done));
    // A held report covers one leaderboard, so a score for another pushes it out at once, without
    // waiting for the answer.
    if (_heldReport && _heldReport->leaderboard != leaderboard) SendHeldReport();
    if (!_heldReport) _heldReport = HeldReport{score, std::string(leaderboard), {}};
    _heldReport->score = std::max(_heldReport->score, score);
    _heldReport->done.push_back(std::move(done));
}

void GamesServiceClient::SendHeldReport() {
    if (!_heldReport) return;
    HeldReport held = *std::exchange(_heldReport, std::nullopt);
    SendReport(held.score, held.leaderboard, [done = std::move(held.done)](bool taken) {
        for (const auto& each : done) each(taken);
    });
}

void GamesServiceClient::SendReport(int64_t score, std::string_view leaderboard, std::function<void(bool)> done) {
    RenameIfChanged();
    const uint32_t request = _nextRequest++;
    Writer out = BoardWriter(BoardOp::ReportScore);
    out.u32(request).str(leaderboard);
    WriteI64(out, score);
    _reportsWaiting[request] = std::move(done);
    Send(out.take());
}

void GamesServiceClient::ShowLeaderboardUI(std::string_view leaderboard) {
    _showing = LeaderboardShowing{.leaderboard = std::string(leaderboard)};
    _showingSince = _now();
    if (_state == State::SignedIn) {
        RenameIfChanged();
        return FetchShowing();
    }
    // Signed out: the fetch follows the sign-in this starts (or is shown unreachable when it fails).
    if (_state == State::Offline) Connect();
    if (_state == State::Connected) SignIn();
}

void GamesServiceClient::CloseShowing() {
    _showing.reset();
    // An answer still on its way then cannot fill a showing opened later.
    _standingRequest = 0;
}

std::string GamesServiceClient::OwnUserId(std::string_view) const {
    return _state == State::SignedIn ? _playerId : std::string();
}

// Postponed callbacks count too, so a caller that runs Service until this is false has had its
// answers.
bool GamesServiceClient::busy() const {
    const bool loading = _showing && _showing->state == LeaderboardShowing::State::Loading;
    return _state == State::Connecting || _state == State::SigningIn || !_reportsWaiting.empty() || _heldReport || loading ||
           !_later.empty();
}

void GamesServiceClient::Service() {
    if (_transport) _transport->Poll();
    if (_inbox) {
        // A handler may close the connection and so replace the inbox: the rest of the batch is the old one's.
        auto inbox = _inbox;
        for (auto& item : inbox->TakeAll()) {
            if (inbox != _inbox) break;
            if (item.kind == Incoming::Kind::Opened) {
                SignIn();
            } else if (item.kind == Incoming::Kind::Closed) {
                Closed();
            } else if (Reader in = BoardReader(item.frame); in.ok()) {
                HandleFrame(in);
            }
        }
    }
    // The limit counts from ShowLeaderboardUI, so connecting and signing in use up part of it.
    if (_showing && _showing->state == LeaderboardShowing::State::Loading && _now() - _showingSince >= kAnswerWithin) {
        _showing->state = LeaderboardShowing::State::Unreachable;
        // Clearing the number keeps a late answer from reviving the showing.
        _standingRequest = 0;
    }
    // The queue is swapped out first, so a callback may queue more; those run at the next Service.
    for (auto& call : std::exchange(_later, {})) call();
}

void GamesServiceClient::Connect() {
    // A fresh inbox per connection: what an old transport still delivers lands in one that Service
    // no longer reads.
    _inbox = std::make_shared<Inbox>();
    _transport = _transports();
    _state = State::Connecting;
    _transport->Open(_inbox);
}

// The identity is read (or made) at every sign-in, so a file damaged meanwhile gives a fresh player,
// never a failure.
void GamesServiceClient::SignIn() {
    const auto identity = LoadOrMakeGamesIdentity(*_folder);
    if (!identity) {
        Note("games service: the player's identity cannot be kept in the data folder; staying signed out");
        // The connection stays open, so a later Authenticate tries again without reconnecting.
        _state = State::Connected;
        return AnswerSignIns(false);
    }
    _playerId = identity->playerId;
    _state = State::SigningIn;
    SendSignIn(*identity);
}

void GamesServiceClient::SendSignIn(const GamesIdentity& identity) {
    _sentNickname = _nickname ? _nickname() : std::string();
    Writer out = BoardWriter(BoardOp::SignIn);
    out.u32(_nextRequest++).str(identity.playerId).str(identity.secret).str(_sentNickname);
    Send(out.take());
}

// A nickname the player chose after signing in reaches the leaderboard with their next request: the
// sign-in goes again first (the service answers requests in order).
void GamesServiceClient::RenameIfChanged() {
    if (!_nickname || _nickname() == _sentNickname) return;
    // The identity file may have been replaced since; signing in as another player would leave
    // `_playerId` naming the old one.
    if (const auto identity = LoadOrMakeGamesIdentity(*_folder); identity && identity->playerId == _playerId)
        SendSignIn(*identity);
}

void GamesServiceClient::Send(Frame frame) {
    if (_transport) _transport->Send(std::move(frame));
}

void GamesServiceClient::HandleFrame(Reader& in) {
    switch (OpOf(in)) {
        case BoardOp::SignedIn: {
            in.u32();
            const bool registered = in.u8() != 0;
            // The answer to a renaming sign-in arrives while already SignedIn and stops here, so
            // the fetch and the callbacks are not set off by it.
            if (!in.done() || _state != State::SigningIn) return;
            // The state changes before the callbacks run, so a score reported from one is sent
            // rather than refused.
            _state = State::SignedIn;
            Note(registered ? "games service: signed in as a new player" : "games service: signed in");
            if (_showing && _showing->state == LeaderboardShowing::State::Loading) FetchShowing();
            return AnswerSignIns(true);
        }
        case BoardOp::ScoreTaken: {
            const uint32_t request = in.u32();
            // Taken out of the map before it is called, so the callback may report again; with
            // nothing else waiting that report goes out at once and the held one waits for its
            // answer.
            if (auto waiting = _reportsWaiting.extract(request); !waiting.empty()) waiting.mapped()(true);
            if (_reportsWaiting.empty() && _state == State::SignedIn) SendHeldReport();
            return;
        }
        case BoardOp::StandingIs: {
            const uint32_t request = in.u32();
            const BoardStanding standing = ReadStanding(in);
            // Only the latest fetch counts: after a second ShowLeaderboardUI, the first one's
            // answer carries an old number and is dropped.
            if (!in.done() || !_showing || request != _standingRequest) return;
            _showing->state = LeaderboardShowing::State::Ready;
            _showing->top.clear();
            for (const auto& line : standing.top) _showing->top.push_back(RowOf(line));
            if (standing.own) _showing->own = RowOf(*standing.own);
            return;
        }
        case BoardOp::Refused: {
            const uint32_t request = in.u32();
            const uint8_t op = in.u8();
            const auto reason = static_cast<BoardRefusal>(in.u16());
            if (!in.ok()) return;
            Note(std::string("games service: a request was refused: ") + std::string(ToString(reason)));
            return Refused(request, op);
        }
        default: return;  // Dropped: the close that follows says the rest
    }
}

void GamesServiceClient::Refused(uint32_t request, uint8_t op) {
    switch (static_cast<BoardOp>(op)) {
        case BoardOp::SignIn:
            // A refused rename arrives in SignedIn and leaves that state alone: the player stays
            // signed in.
            if (_state == State::SigningIn) _state = State::Connected;
            if (_showing && _showing->state == LeaderboardShowing::State::Loading)
                _showing->state = LeaderboardShowing::State::Unreachable;
            return AnswerSignIns(false);
        case BoardOp::ReportScore:
            if (auto waiting = _reportsWaiting.extract(request); !waiting.empty()) waiting.mapped()(false);
            if (_reportsWaiting.empty() && _state == State::SignedIn) SendHeldReport();
            return;
        case BoardOp::FetchStanding:
            if (_showing && request == _standingRequest) _showing->state = LeaderboardShowing::State::Unreachable;
            return;
        default: return;
    }
}

// Whatever waited on the connection hears "no"; the next request connects again.
void GamesServiceClient::Closed() {
    if (_state == State::Connecting) Note("games service: nothing answers at the service address");
    // Offline is set before any callback runs, so one that asks to sign in again opens a new
    // connection.
    _state = State::Offline;
    if (_transport) _transport->Close();
    _transport.reset();
    _inbox.reset();
    if (_showing && _showing->state == LeaderboardShowing::State::Loading)
        _showing->state = LeaderboardShowing::State::Unreachable;
    _standingRequest = 0;
    // Sign-ins first: a refused report may ask for a new one, which must not hear this "no".
    AnswerSignIns(false);
    // A callback that reports again finds no signed-in state and gets its "no" through Later, so
    // the emptied map is not refilled here.
    for (auto& [request, done] : std::exchange(_reportsWaiting, {})) done(false);
    if (const auto held = std::exchange(_heldReport, std::nullopt))
        for (const auto& done : held->done) done(false);
}

void GamesServiceClient::FetchShowing() {
    _standingRequest = _nextRequest++;
    Writer out = BoardWriter(BoardOp::FetchStanding);
    out.u32(_standingRequest).str(_showing->leaderboard);
    Send(out.take());
}

// A callback may call Authenticate again; swapping the queue out first keeps its new entry for the
// next answer.
void GamesServiceClient::AnswerSignIns(bool signedIn) {
    for (auto& done : std::exchange(_signInsWaiting, {})) done(signedIn);
}

void GamesServiceClient::Note(std::string_view line) const {
    if (_debugLog) Inform("{}", line);
}

}  // namespace Engine
