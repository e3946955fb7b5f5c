/*
 * Runs the rooms of one node: it admits connections, moves players between lobby and rooms, relays
 * events and keeps the shared directory up to date. Receive checks a frame and passes it to
 * Handle, whose handlers change _peers and _rooms and answer through the peers' links. The public
 * calls take _mutex, and the private methods expect it to be held. A Peer names its room and a
 * Member names its connection, where 0 means the player is away with the place kept. After a
 * change of members or of the open flag, _joinable, the lobby and the directory are brought in
 * line. Sweep ends kept places and empty rooms when their time is up.
 */
#include "rooms/RoomHub.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

namespace Zonko::Rooms {

namespace {
// IsFlood counts messages per window of this length, so another value would change what
// maxMessagesPerSecond means.
constexpr auto kFloodWindow = std::chrono::seconds(1);
// Half the directory's time-to-live, so one late refresh never loses a room.
constexpr auto kRefreshEvery = std::chrono::milliseconds(1000);
// The directory sorts rooms with a free place by this property, so a random join that filters on
// it alone can be decided there.
constexpr std::string_view kTypeProperty = "type";

// Takes the first property with that key; a room without one gets "", which the directory treats
// as a type like the others.
std::string TypeOf(const Properties& properties) {
    const auto it = std::ranges::find(properties, kTypeProperty, &std::pair<std::string, std::string>::first);
    return it == properties.end() ? std::string() : it->second;
}
}  // namespace

// Call it before rooms are created, since rooms that already exist are not claimed here. nodeUrl
// must be the address other nodes send clients to, and it is also how this node recognises its own
// entries.
void RoomHub::UseDirectory(std::shared_ptr<IRoomDirectory> directory, std::string nodeUrl) {
    std::lock_guard lock(_mutex);
    _directory = std::move(directory);
    _nodeUrl = std::move(nodeUrl);
    // The tag becomes part of generated room names, so two nodes that both count from the same
    // number do not propose the same name. It is padded to eight hex digits: 42 gives 0000002a.
    std::random_device entropy;
    _nodeTag = fmt::format("{:08x}", entropy());
}

// Time is read through the function passed in, so flood windows, kept places and refreshes all
// follow the same clock.
RoomHub::RoomHub(ServerSettings settings, LogSink log, std::function<Clock::time_point()> now)
    : _settings(std::move(settings)), _log(std::move(log)), _now(std::move(now)) {}

PeerId RoomHub::Attach(std::shared_ptr<IPeer> peer) {
    std::lock_guard lock(_mutex);
    // An id must not be 0, because Member::peer uses 0 for a player who is away.
    const PeerId id = _nextPeer++;
    // After a shutdown the peer is told and closed but not stored, so later calls with its id find
    // nothing and return.
    if (_shutDown) {
        peer->Deliver(std::make_shared<Frame>(Writer(Op::Refused)
                                                  .u16(uint16_t(DisconnectCause::ServerShutdown))
                                                  .str(ToString(DisconnectCause::ServerShutdown))
                                                  .take()));
        peer->Close();
        return id;
    }
    _peers[id].link = std::move(peer);
    return id;
}

void RoomHub::Receive(PeerId id, std::span<const uint8_t> frame) {
    std::lock_guard lock(_mutex);
    auto it = _peers.find(id);
    // A frame can still arrive for a connection that was dropped a moment ago; it is ignored.
    if (it == _peers.end()) return;
    Peer& peer = it->second;
    // Counted before the frame is parsed, so malformed frames use up the limit too. DropLocked
    // erases the peer, so `peer` must not be touched after it.
    if (IsFlood(peer))
        return DropLocked(id, DisconnectCause::Flood,
                          fmt::format("more than {} messages in one second", _settings.maxMessagesPerSecond));
    Reader in(frame);
    if (!in.ok()) return DropLocked(id, DisconnectCause::ProtocolError, "a frame of another service or version");
    if (!peer.welcomed && in.op() != Op::Hello)
        return DropLocked(id, DisconnectCause::ProtocolError, "a request before the hello");
    Handle(id, peer, in);
}

// Requests are read to the end and checked with done() before they change anything, so a malformed
// one leaves no half-made change. After broken() the peer no longer exists, hence the return at
// each use.
void RoomHub::Handle(PeerId id, Peer& peer, Reader& in) {
    auto broken = [&] { DropLocked(id, DisconnectCause::ProtocolError, fmt::format("a malformed request {:#04x}", uint8_t(in.op()))); };
    switch (in.op()) {
        case Op::Hello:
            // A second hello would count the connection twice in _welcomed and could give it
            // another user id.
            if (peer.welcomed) return broken();
            return Hello(id, peer, in);
        case Op::JoinLobby:
            if (!in.done()) return broken();
            return JoinLobby(id, peer);
        case Op::LeaveLobby:
            if (!in.done()) return broken();
            // The flag and the _lobby set describe the same thing and must change together.
            // Leaving a lobby one is not in is harmless and still answered.
            peer.inLobby = false;
            _lobby.erase(id);
            return Send(peer, Writer(Op::LobbyLeft).take());
        case Op::CreateRoom: return CreateRoom(id, peer, in);
        case Op::JoinRoom: {
            const std::string name = in.str();
            if (!in.done()) return broken();
            return JoinRoom(id, peer, name);
        }
        case Op::JoinRandom: return JoinRandom(id, peer, in);
        case Op::LeaveRoom:
            if (!in.done()) return broken();
            if (peer.room.empty()) return Fail(peer, Op::LeaveRoom, RoomError::NotInRoom);
            LeaveRoom(peer);
            return Send(peer, Writer(Op::RoomLeft).take());
        case Op::SetOpen: {
            const bool open = in.u8() != 0;
            if (!in.done()) return broken();
            return SetOpen(peer, open);
        }
        case Op::RaiseEvent: return RaiseEvent(id, peer, in);
        case Op::Bye:
            if (!in.done()) return broken();
            // Only the link is closed here; the peer and its place in a room stay until Detach.
            peer.link->Close();
            return;
        default: return broken();
    }
}

// The checks run in the order application, version, capacity, and the first that fails is the
// reason sent. A refused peer stays unwelcomed and is not counted in _welcomed.
void RoomHub::Hello(PeerId id, Peer& peer, Reader& in) {
    const std::string application = in.str();
    const std::string version = in.str();
    std::string userId = in.str();
    std::string nickname = in.str();
    if (!in.done()) return DropLocked(id, DisconnectCause::ProtocolError, "a malformed hello");
    auto refuse = [&](DisconnectCause cause, const std::string& reason) {
        Send(peer, Writer(Op::Refused).u16(uint16_t(cause)).str(reason).take());
        peer.link->Close();
    };
    if (application != _settings.applicationId)
        return refuse(DisconnectCause::UnknownApplication,
                      fmt::format("application \"{}\" is not served here", application));
    if (version != _settings.gameVersion)
        return refuse(DisconnectCause::VersionMismatch,
                      fmt::format("game version \"{}\" cannot play here: this service plays version \"{}\"", version,
                                  _settings.gameVersion));
    if (_welcomed >= size_t(_settings.maxUsers))
        return refuse(DisconnectCause::MaxUsers, fmt::format("the service holds its most players ({})", _settings.maxUsers));
    // Connection 12 becomes guest-12. A guest who connects again gets a new id and so cannot take
    // back a kept place.
    if (userId.empty()) userId = fmt::format("guest-{}", id);
    // A player whose old connection has not been noticed as gone yet takes its place over.
    if (const auto old = _peerByUser.find(userId); old != _peerByUser.end())
        DropLocked(old->second, DisconnectCause::ConnectionLost, "the same player connected again");
    // Set after the old connection is dropped, so that the lookup above finds that one and not
    // this one. `peer` is still used here although another entry of _peers was erased, so the
    // container must keep references to the rest valid.
    _peerByUser[userId] = id;
    peer.welcomed = true;
    peer.userId = std::move(userId);
    peer.nickname = std::move(nickname);
    // Forget takes this back for welcomed peers, so the two must stay paired.
    ++_welcomed;
    Send(peer, Writer(Op::Welcome).str("rooms").take());
}

void RoomHub::JoinLobby(PeerId id, Peer& peer) {
    if (_directory) RefreshDirectory(_now());
    _lobby.insert(id);
    peer.inLobby = true;
    const auto listed = LobbyRooms();
    Writer out(Op::LobbyJoined);
    // The count travels as 16 bits, so count and loop both stop at 65535 and the client reads as
    // many rooms as it was told.
    out.u16(static_cast<uint16_t>(std::min<size_t>(listed.size(), UINT16_MAX)));
    for (size_t i = 0; i < listed.size() && i < UINT16_MAX; ++i) out.lobbyRoom(listed[i]);
    Send(peer, out.take());
}

void RoomHub::CreateRoom(PeerId id, Peer& peer, Reader& in) {
    std::string name = in.str();
    RoomOptions options = in.options();
    Properties properties = in.properties();
    if (!in.done()) return DropLocked(id, DisconnectCause::ProtocolError, "a malformed create");
    if (!peer.room.empty()) return Fail(peer, Op::CreateRoom, RoomError::AlreadyInRoom);
    if (options.maxPlayers == 0 || options.maxPlayers > kMaxPlayersLimit)
        return Fail(peer, Op::CreateRoom, RoomError::BadRequest);
    if (_rooms.size() >= size_t(_settings.maxRooms)) return Fail(peer, Op::CreateRoom, RoomError::TooManyRooms);
    if (name.empty()) {
        // A client may have picked a name of the generated form itself, so numbers are tried until
        // one is free on this node.
        do name = NewRoomName();
        while (_rooms.contains(name));
    } else if (_rooms.contains(name)) {
        return Fail(peer, Op::CreateRoom, RoomError::RoomExists);
    }
    // Starts without members; Enter adds the creator once the name is secured.
    Room created{name, options, std::move(properties), {}, 0, 1, {}};
    if (_directory) {
        DirectoryEntry entry = Entry(created);
        // Entry sees no member yet and gives a closed room with 0 players. The creator is counted
        // here, and the Publish at the end of Enter opens the room to matchmaking.
        entry.players = 1;
        // Two nodes asked for the same name at once: Redis lets exactly one have it.
        if (!_directory->Claim(entry)) return Fail(peer, Op::CreateRoom, RoomError::RoomExists);
    }
    // The reference must point into _rooms and not at `created`, because Enter changes the stored
    // room.
    Room& room = _rooms[name] = std::move(created);
    Enter(id, peer, room, Op::RoomCreated);
}

void RoomHub::JoinRoom(PeerId id, Peer& peer, const std::string& name) {
    if (!peer.room.empty()) return Fail(peer, Op::JoinRoom, RoomError::AlreadyInRoom);
    auto it = _rooms.find(name);
    // The directory is asked only when the room is not here. An entry that names this very node is
    // not followed, since the client would be sent back to where it already is.
    if (it == _rooms.end()) {
        if (auto remote = _directory ? _directory->Locate(name) : std::nullopt; remote && remote->node != _nodeUrl)
            return Redirect(peer, *remote, Op::JoinRoom);
        return Fail(peer, Op::JoinRoom, RoomError::RoomNotFound);
    }
    Room& room = it->second;
    // A returning player already holds a place, so neither the closed flag nor a full room keeps
    // it out.
    const bool rejoining = std::ranges::any_of(room.members, [&](const Member& m) { return m.userId == peer.userId; });
    if (!rejoining && !room.options.isOpen) return Fail(peer, Op::JoinRoom, RoomError::RoomClosed);
    // Kept places count as taken: with 3 players present and 1 away, a room for 4 is full for
    // newcomers.
    if (!rejoining && room.members.size() >= room.options.maxPlayers) return Fail(peer, Op::JoinRoom, RoomError::RoomFull);
    Enter(id, peer, room, Op::RoomJoined);
}

void RoomHub::JoinRandom(PeerId id, Peer& peer, Reader& in) {
    const uint8_t maxPlayers = in.u8();
    const Properties filter = in.properties();
    if (!in.done()) return DropLocked(id, DisconnectCause::ProtocolError, "a malformed random join");
    if (!peer.room.empty()) return Fail(peer, Op::JoinRandom, RoomError::AlreadyInRoom);
    // The directory lists free rooms by type and size, so it can answer only when exactly these
    // two are given. Other filters, or a size of 0 for "whatever size", look at this node's rooms
    // alone.
    if (_directory && filter.size() == 1 && filter[0].first == kTypeProperty && maxPlayers != 0) {
        // One decision in Redis over every node's rooms; the place it hands out is this client's.
        const auto reserved = _directory->ReserveRandom(filter[0].second, maxPlayers);
        if (!reserved) return Fail(peer, Op::JoinRandom, RoomError::NoMatchFound);
        if (reserved->node != _nodeUrl) return Redirect(peer, *reserved, Op::JoinRandom);
        auto local = _rooms.find(reserved->name);
        // The directory's count and this node's state can differ for a moment. Enter does not
        // check for room, so the hub's own _joinable has the last word.
        if (local == _rooms.end() || !_joinable.contains(reserved->name))
            return Fail(peer, Op::JoinRandom, RoomError::NoMatchFound);
        return Enter(id, peer, local->second, Op::RoomJoined);
    }
    for (const auto& name : _joinable) {
        // The result of find is used unchecked: a name in _joinable must have its room in _rooms,
        // which is why both are erased together.
        Room& room = _rooms.find(name)->second;
        // Must return at once, since Enter updates _joinable and may erase the very name the loop
        // stands on.
        if (Matches(room, maxPlayers, filter)) return Enter(id, peer, room, Op::RoomJoined);
    }
    Fail(peer, Op::JoinRandom, RoomError::NoMatchFound);
}

bool RoomHub::Matches(const Room& room, uint8_t maxPlayers, const Properties& filter) {
    if (maxPlayers != 0 && room.options.maxPlayers != maxPlayers) return false;
    // Each wanted pair must be there with the same key and value; further properties of the room
    // do not matter. An empty filter matches every room.
    return std::ranges::all_of(filter, [&](const auto& wanted) {
        return std::ranges::find(room.properties, wanted) != room.properties.end();
    });
}

// The caller has already checked that the player may come in. A user who is still a member gets
// the old entry back, with its actor number.
void RoomHub::Enter(PeerId id, Peer& peer, Room& room, Op answer) {
    auto member = std::ranges::find_if(room.members, [&](const Member& m) { return m.userId == peer.userId; });
    if (member == room.members.end()) {
        room.members.push_back({peer.userId, peer.nickname, room.nextActor++, id, {}});
        // push_back may move the members, so the iterator is taken anew.
        member = room.members.end() - 1;
    }
    // Set for newcomers and returning players alike; for the latter it ends the absence, and Sweep
    // no longer removes them.
    member->peer = id;
    member->nickname = peer.nickname;
    // 0 means that no master was chosen yet, so the first to enter becomes it.
    if (room.master == 0) room.master = member->actor;
    peer.room = room.name;
    if (peer.inLobby) {
        peer.inLobby = false;
        _lobby.erase(id);
    }
    // The newcomer gets the whole state, itself included, before the others hear of it, and is
    // left out of the PlayerEntered that follows.
    Send(peer, Writer(answer).roomState(StateFor(room, member->actor)).take());
    SendToRoom(room, Writer(Op::PlayerEntered).u8(member->actor).str(member->nickname).take(), member->actor);
    ServeBeside(peer, room, id);
    UpdateJoinable(room);
    AnnounceToLobby(room);
    Publish(room);
}

// The newcomer's events then reach the player already there without a hand-over between threads.
void RoomHub::ServeBeside(Peer& peer, const Room& room, PeerId id) {
    for (const auto& member : room.members) {
        // Looks for the first other member who is connected; one is enough, and with none the link
        // is left as it is.
        if (member.peer == 0 || member.peer == id) continue;
        if (const auto other = _peers.find(member.peer); other != _peers.end()) return peer.link->ShareThreadWith(*other->second.link);
    }
}

void RoomHub::LeaveRoom(Peer& peer) {
    // Looked up before peer.room is cleared, since that is the key.
    auto it = _rooms.find(peer.room);
    peer.room.clear();
    if (it == _rooms.end()) return;
    Room& room = it->second;
    const auto now = _now();
    for (size_t i = 0; i < room.members.size(); ++i) {
        Member& member = room.members[i];
        if (member.userId != peer.userId) continue;
        // Cleared before PlayerLeft goes out, so the leaver is not among its receivers. The second
        // byte of that message is 1 when the place is kept, 0 when the player is gone for good.
        member.peer = 0;
        member.inactiveUntil = now + std::chrono::milliseconds(room.options.playerTtlMs);
        SendToRoom(room, Writer(Op::PlayerLeft).u8(member.actor).u8(room.options.playerTtlMs > 0 ? 1 : 0).take());
        // `member` is dangling after this, and the indexes behind it have shifted, so the loop
        // ends here.
        if (room.options.playerTtlMs == 0) RemoveMember(room, i);
        break;
    }
    // The empty-room time runs from the moment the last connected player leaves, not from when the
    // last kept place expires.
    if (ActiveCount(room) == 0) room.emptySince = now;
    // Sweep looks at no other rooms, so without this neither the kept place nor the empty room
    // would run out.
    _sweeping.insert(room.name);
    PassMaster(room);
    UpdateJoinable(room);
    // With nobody connected the lobby is told that the room is gone, although it may live on for
    // players who return.
    AnnounceToLobby(room, ActiveCount(room) == 0);
    Publish(room);
    // Comes last because it may erase the room, after which `room` is no longer valid.
    RemoveRoomIfDone(room, now);
}

void RoomHub::RemoveMember(Room& room, size_t index) {
    room.members.erase(room.members.begin() + static_cast<std::ptrdiff_t>(index));
}

// The master client is the creator while it stays; then the active player who came in first.
void RoomHub::PassMaster(Room& room) {
    const auto master = std::ranges::find_if(room.members, [&](const Member& m) { return m.actor == room.master; });
    // A master who is away loses the role at once, even while the place is kept.
    if (master != room.members.end() && master->peer != 0) return;
    // Enter appends and removals keep the order, so the first connected member is the one whose
    // entry is oldest.
    const auto next = std::ranges::find_if(room.members, [](const Member& m) { return m.peer != 0; });
    if (next == room.members.end()) return;
    room.master = next->actor;
    SendToRoom(room, Writer(Op::MasterChanged).u8(room.master).take());
}

// A kept place holds the room open, however long it has been empty. With an emptyRoomTtlMs of 5000
// and the last player gone at second 10, it can go from second 15 on. The lobby needs no message,
// since LeaveRoom sent it when that player left.
void RoomHub::RemoveRoomIfDone(Room& room, Clock::time_point now) {
    if (ActiveCount(room) > 0 || !room.members.empty()) return;
    if (now < room.emptySince + std::chrono::milliseconds(room.options.emptyRoomTtlMs)) return;
    // Entry reads the room, so the directory is told before the room is erased.
    if (_directory) _directory->Remove(Entry(room));
    _joinable.erase(room.name);
    _rooms.erase(room.name);
}

void RoomHub::SetOpen(Peer& peer, bool open) {
    auto it = _rooms.find(peer.room);
    // Outside a room peer.room is "", which no room is called, because CreateRoom replaces an
    // empty name.
    if (it == _rooms.end()) return Fail(peer, Op::SetOpen, RoomError::NotInRoom);
    Room& room = it->second;
    room.options.isOpen = open;
    SendToRoom(room, Writer(Op::RoomOpenChanged).u8(open ? 1 : 0).take());
    UpdateJoinable(room);
    AnnounceToLobby(room);
    Publish(room);
}

// The sender is the hub's own record of the connection, never a number the client wrote.
void RoomHub::RaiseEvent(PeerId id, Peer& peer, Reader& in) {
    const uint8_t code = in.u8();
    const EventPayload payload = in.payload();
    if (!in.done()) return DropLocked(id, DisconnectCause::ProtocolError, "a malformed event");
    auto it = _rooms.find(peer.room);
    if (it == _rooms.end()) return Fail(peer, Op::RaiseEvent, RoomError::NotInRoom);
    const Room& room = it->second;
    // The result is used unchecked: while peer.room names a room, the user is a member there.
    // Enter sets both, and Sweep removes only members without a connection.
    const auto sender = std::ranges::find_if(room.members, [&](const Member& m) { return m.userId == peer.userId; });
    SendToRoom(room, Writer(Op::Event).u8(sender->actor).u8(code).payload(payload).take(), sender->actor);
}

// For a connection that has ended, so nothing is sent to it. If DropLocked came first, the id is
// unknown by now and nothing happens twice.
void RoomHub::Detach(PeerId id) {
    std::lock_guard lock(_mutex);
    auto it = _peers.find(id);
    if (it == _peers.end()) return;
    if (!it->second.room.empty()) LeaveRoom(it->second);
    Forget(id, it->second);
    _peers.erase(it);
}

void RoomHub::Drop(PeerId id, DisconnectCause cause, std::string_view reason) {
    std::lock_guard lock(_mutex);
    DropLocked(id, cause, reason);
}

// For callers that already hold the lock. The peer is told first, then closed, then taken out of
// its room, and erased last because the steps before still use it. The same reason goes to the log
// and to the client.
void RoomHub::DropLocked(PeerId id, DisconnectCause cause, std::string_view reason) {
    auto it = _peers.find(id);
    if (it == _peers.end()) return;
    Peer& peer = it->second;
    _log(fmt::format("dropped connection {} ({}): {}", id, peer.userId.empty() ? "before its hello" : peer.userId, reason));
    Send(peer, Writer(Op::Disconnect).u16(uint16_t(cause)).str(reason).take());
    peer.link->Close();
    if (!peer.room.empty()) LeaveRoom(peer);
    Forget(id, peer);
    _peers.erase(it);
}

void RoomHub::Forget(PeerId id, const Peer& peer) {
    if (peer.welcomed) {
        --_welcomed;
        // When the user has connected again, the entry may belong to the newer connection and must
        // then stay.
        if (const auto it = _peerByUser.find(peer.userId); it != _peerByUser.end() && it->second == id) _peerByUser.erase(it);
    }
    _lobby.erase(id);
}

// Only the rooms someone left are looked at: a node full of playing rooms sweeps in no time, and its
// relays never wait long on the lock.
void RoomHub::Sweep() {
    std::lock_guard lock(_mutex);
    const auto now = _now();
    for (auto it = _sweeping.begin(); it != _sweeping.end();) {
        const auto found = _rooms.find(*it);
        // LeaveRoom puts the name on the list even when it removes the room right after, so
        // missing rooms are normal here.
        if (found == _rooms.end()) {
            it = _sweeping.erase(it);
            continue;
        }
        Room& room = found->second;
        const size_t before = room.members.size();
        // A place kept until second 60 is given up by the first sweep at or after second 60.
        std::erase_if(room.members, [&](const Member& m) { return m.peer == 0 && m.inactiveUntil <= now; });
        if (room.members.size() != before) {
            UpdateJoinable(room);
            // With nobody connected the room is already off the lobby's list, and announcing it
            // would put it back.
            if (ActiveCount(room) > 0) AnnounceToLobby(room);
            Publish(room);
        }
        // Worked out before RemoveRoomIfDone, which may erase `room`. A room with everyone present
        // has nothing left to run out and leaves the list.
        const bool waiting = std::ranges::any_of(room.members, [](const Member& m) { return m.peer == 0; }) ||
                             ActiveCount(room) == 0;
        RemoveRoomIfDone(room, now);
        it = waiting && _rooms.contains(*it) ? std::next(it) : _sweeping.erase(it);
    }
    if (_directory && now - _lastRefresh >= kRefreshEvery) RefreshDirectory(now);
}

void RoomHub::Shutdown() {
    std::lock_guard lock(_mutex);
    // Stays set, so Attach turns away connections that come later.
    _shutDown = true;
    const auto bye = std::make_shared<Frame>(Writer(Op::Disconnect)
                                                 .u16(uint16_t(DisconnectCause::ServerShutdown))
                                                 .str(ToString(DisconnectCause::ServerShutdown))
                                                 .take());
    // Taken before the maps are cleared, for the log line at the end.
    const size_t players = _peers.size();
    const size_t rooms = _rooms.size();
    for (auto& [id, peer] : _peers) {
        peer.link->Deliver(bye);
        peer.link->Close();
    }
    // Takes the rooms out of the directory now instead of leaving them listed until they expire.
    // It must run before _rooms is cleared.
    if (_directory)
        for (const auto& [name, room] : _rooms) _directory->Remove(Entry(room));
    _peers.clear();
    _peerByUser.clear();
    _rooms.clear();
    _joinable.clear();
    _sweeping.clear();
    _lobby.clear();
    _welcomed = 0;
    _log(fmt::format("shut down: told {} connections, closed {} rooms", players, rooms));
}

// Counts connections that completed their hello, not those merely attached.
size_t RoomHub::userCount() const {
    std::lock_guard lock(_mutex);
    return _welcomed;
}

size_t RoomHub::roomCount() const {
    std::lock_guard lock(_mutex);
    return _rooms.size();
}

bool RoomHub::IsFlood(Peer& peer) {
    const auto now = _now();
    // The window starts with the first message after the last one ran out. With a limit of 100,
    // the 101st message inside one window is the flood.
    if (now - peer.windowStart >= kFloodWindow) {
        peer.windowStart = now;
        peer.messagesInWindow = 0;
    }
    return ++peer.messagesInWindow > _settings.maxMessagesPerSecond;
}

void RoomHub::Fail(Peer& peer, Op op, RoomError error) {
    // A failed create or join names its request in the answer; other failures go out as a plain
    // Error. A full room gives OpFailed, JoinRoom, RoomFull and its text, while SetOpen outside a
    // room gives Error, NotInRoom and its text.
    const bool roomRequest = op == Op::CreateRoom || op == Op::JoinRoom || op == Op::JoinRandom;
    Writer out(roomRequest ? Op::OpFailed : Op::Error);
    if (roomRequest) out.u8(uint8_t(op));
    Send(peer, out.u16(uint16_t(error)).str(ToString(error)).take());
}

void RoomHub::Send(const Peer& peer, Frame frame) const { peer.link->Deliver(std::make_shared<Frame>(std::move(frame))); }

void RoomHub::SendToRoom(const Room& room, Frame frame, uint8_t exceptActor) const {
    SharedFrame shared;
    for (const auto& member : room.members) {
        if (member.peer == 0 || member.actor == exceptActor) continue;
        auto peer = _peers.find(member.peer);
        if (peer == _peers.end()) continue;
        // Built for the first receiver and shared by the rest, so the frame is moved once and an
        // audience of none costs no allocation. A link must not change what it is given.
        if (!shared) shared = std::make_shared<Frame>(std::move(frame));
        peer->second.link->Deliver(shared);
    }
}

RoomState RoomHub::StateFor(const Room& room, uint8_t localActor) const {
    RoomState state{room.name, room.options, room.properties, localActor, room.master, {}};
    // Players who are away are listed too, marked as not connected, so the client knows their
    // places are kept.
    for (const auto& member : room.members) state.players.push_back({member.actor, member.nickname, member.peer != 0});
    return state;
}

// Random matchmaking only looks at these, so a room whose players all left (their places kept) is not
// among them: a newcomer there would find nobody.
void RoomHub::UpdateJoinable(const Room& room) {
    if (room.options.isOpen && room.members.size() < room.options.maxPlayers && ActiveCount(room) > 0)
        _joinable.insert(room.name);
    else
        _joinable.erase(room.name);
}

void RoomHub::AnnounceToLobby(const Room& room, bool gone) {
    // Hidden rooms send nothing, so their open flag and player count do not reach the lobby this
    // way.
    if (_lobby.empty() || !room.options.isVisible) return;
    Frame frame = gone ? Writer(Op::LobbyRoomGone).str(room.name).take()
                       : Writer(Op::LobbyRoom)
                             .lobbyRoom({room.name, room.options.isOpen, uint8_t(room.members.size()), room.options.maxPlayers})
                             .take();
    const auto shared = std::make_shared<Frame>(std::move(frame));
    for (const PeerId id : _lobby)
        if (auto peer = _peers.find(id); peer != _peers.end()) peer->second.link->Deliver(shared);
}

size_t RoomHub::ActiveCount(const Room& room) {
    return static_cast<size_t>(std::ranges::count_if(room.members, [](const Member& m) { return m.peer != 0; }));
}

std::string RoomHub::NewRoomName() {
    const uint64_t number = _nextRoomNumber++;
    // Gives room-7 without a directory and, for example, room-0000002a-7 with one.
    return _nodeTag.empty() ? fmt::format("room-{}", number) : fmt::format("room-{}-{}", _nodeTag, number);
}

// Open in the directory means a newcomer would find someone there: a room whose players all left is
// not offered to random matchmaking while their places are kept.
DirectoryEntry RoomHub::Entry(const Room& room) const {
    return {room.name,
            _nodeUrl,
            TypeOf(room.properties),
            room.options.isOpen && ActiveCount(room) > 0,
            room.options.isVisible,
            static_cast<int>(room.members.size()),
            room.options.maxPlayers};
}

void RoomHub::Publish(const Room& room) {
    // Update overwrites the directory's count with the members here, so a place reserved there
    // becomes an ordinary member once the player has entered.
    if (_directory && !room.members.empty()) _directory->Update(Entry(room));
}

// The client reconnects to the hosting node and asks there, without the game noticing.
void RoomHub::Redirect(Peer& peer, const DirectoryEntry& room, Op asked) {
    Send(peer, Writer(Op::Redirect).str(room.node).str(room.name).u8(uint8_t(asked)).take());
}

std::vector<LobbyRoomInfo> RoomHub::LobbyRooms() const {
    std::vector<LobbyRoomInfo> listed;
    // Own rooms come from _rooms and those of other nodes from _remoteLobby, which leaves this
    // node's out, so none is listed twice.
    for (const auto& [name, room] : _rooms)
        if (room.options.isVisible && ActiveCount(room) > 0)
            listed.push_back({name, room.options.isOpen, uint8_t(room.members.size()), room.options.maxPlayers});
    for (const auto& [name, room] : _remoteLobby) listed.push_back(room);
    return listed;
}

// Keeps this node's rooms in the directory and tells the lobby what changed on the other nodes.
void RoomHub::RefreshDirectory(Clock::time_point now) {
    _lastRefresh = now;
    std::vector<std::string> names;
    names.reserve(_rooms.size());
    for (const auto& [name, room] : _rooms) names.push_back(name);
    _directory->Refresh(names);
    if (_lobby.empty()) return;
    std::map<std::string, LobbyRoomInfo, std::less<>> remote;
    // This node's rooms are skipped, because AnnounceToLobby reports them as they change.
    for (const auto& entry : _directory->VisibleRooms())
        if (entry.node != _nodeUrl)
            remote[entry.name] = {entry.name, entry.isOpen, uint8_t(entry.players), uint8_t(entry.maxPlayers)};
    // Only differences are sent. If the old list held a and b, and the new one holds a changed b
    // and a new c, the lobby gets LobbyRoom for b and c and LobbyRoomGone for a.
    std::vector<Frame> changes;
    for (const auto& [name, room] : remote)
        if (auto old = _remoteLobby.find(name); old == _remoteLobby.end() || !(old->second == room))
            changes.push_back(Writer(Op::LobbyRoom).lobbyRoom(room).take());
    for (const auto& [name, room] : _remoteLobby)
        if (!remote.contains(name)) changes.push_back(Writer(Op::LobbyRoomGone).str(name).take());
    // Replaced after both comparisons, which need the old and the new list side by side.
    _remoteLobby = std::move(remote);
    for (auto& frame : changes) {
        const auto shared = std::make_shared<Frame>(std::move(frame));
        for (const PeerId id : _lobby)
            if (auto peer = _peers.find(id); peer != _peers.end()) peer->second.link->Deliver(shared);
    }
}

}  // namespace Zonko::Rooms
