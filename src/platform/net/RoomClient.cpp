/*
 * Turns the room protocol's frames into client state and callbacks. Operations write a request
 * frame to the transport, and answers wait in the inbox until Service() takes them, updates the
 * room or lobby list and raises the matching event. A connection goes from Connecting to Connected
 * on Welcome, then in and out of a room as the service reports it. Disconnecting locally resets
 * the state at once, but its callback still comes through the inbox.
 */
#include "platform/net/RoomClient.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

namespace Engine {

using namespace Zonko::Rooms;

namespace {

std::string RandomUserId() {
    std::random_device entropy;
    // Each 32-bit draw is padded to eight hex digits, so 0x2a becomes "0000002a" and the id is 32
    // characters long.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

// The pointer refers into the player list, so it must not be kept across a change to that list; an
// unknown actor gives null.
const NetPlayer* NetRoom::Player(int actorNumber) const {
    const auto it = std::ranges::find(players, actorNumber, &NetPlayer::actorNumber);
    return it == players.end() ? nullptr : &*it;
}

RoomClient::RoomClient(TransportFactory transports) : _transports(std::move(transports)), _userId(RandomUserId()) {}

RoomClient::~RoomClient() {
    if (_transport) _transport->Close();
}

bool RoomClient::ConnectUsingSettings(const NetworkSettings& settings, std::string_view gameVersion) {
    if (_state != State::Disconnected) return false;
    _settings = settings;
    _gameVersion = std::string(gameVersion);
    _closeCause = DisconnectCause::None;
    // An existing inbox is kept on purpose: after Disconnect() it may still hold the goodbye,
    // which is then handled before the new connection's Opened.
    if (!_inbox) _inbox = std::make_shared<Inbox>();
    _transport = _transports(settings, _gameVersion);
    _state = State::Connecting;
    _transport->Open(_inbox);
    return true;
}

bool RoomClient::Send(Frame frame) {
    // The comparison relies on the order of the State enumerators: Connected and InRoom pass,
    // Disconnected and Connecting do not.
    if (_state < State::Connected || !_transport) return false;
    _transport->Send(std::move(frame));
    return true;
}

bool RoomClient::JoinLobby() { return Send(Writer(Op::JoinLobby).take()); }

bool RoomClient::JoinRandomRoom(const Properties& filter, uint8_t expectedMaxPlayers) {
    return _state == State::Connected && Send(Writer(Op::JoinRandom).u8(expectedMaxPlayers).properties(filter).take());
}

bool RoomClient::JoinRoom(std::string_view roomName) {
    return _state == State::Connected && Send(Writer(Op::JoinRoom).str(roomName).take());
}

bool RoomClient::CreateRoom(std::string_view roomName, const RoomOptions& options, const Properties& customProperties) {
    return _state == State::Connected &&
           Send(Writer(Op::CreateRoom).str(roomName).options(options).properties(customProperties).take());
}

bool RoomClient::LeaveRoom() { return _state == State::InRoom && Send(Writer(Op::LeaveRoom).take()); }

void RoomClient::Disconnect() {
    if (_state == State::Disconnected) return;
    // Bye is queued before closing because Close() still lets queued frames go out.
    if (_state >= State::Connected) _transport->Send(Writer(Op::Bye).take());
    _transport->Close();
    _transport.reset();
    _state = State::Disconnected;
    _room = {};
    _roomList.clear();
    _localActor = 0;
    // What the old connection still delivers is dropped with its inbox; the new one only says goodbye.
    _inbox = std::make_shared<Inbox>();
    _inbox->Push({Incoming::Kind::Closed, {}, DisconnectCause::ClientRequest});
}

bool RoomClient::SetRoomOpen(bool open) {
    if (_state != State::InRoom) return false;
    // The local copy changes without waiting for the service, so CurrentRoom() shows the new flag
    // immediately.
    _room.options.isOpen = open;
    return Send(Writer(Op::SetOpen).u8(open ? 1 : 0).take());
}

bool RoomClient::IsMasterClient() const { return _state == State::InRoom && _room.masterClientId == _localActor; }

bool RoomClient::RaiseEvent(uint8_t eventCode, const EventPayload& payload) {
    return _state == State::InRoom && Send(Writer(Op::RaiseEvent).u8(eventCode).payload(payload).take());
}

void RoomClient::Service() {
    if (_transport) _transport->Poll();
    // What the handling sends may be answered at once (in-process): a few passes deliver those answers
    // in the same frame, and the bound keeps a chatty peer from holding the frame.
    constexpr int kPasses = 4;
    // For example, pass one may take Opened and send Hello, and pass two can already take the
    // Welcome. Before the first connection there is no inbox and the loop does not run.
    for (int pass = 0; pass < kPasses && _inbox; ++pass) {
        // A callback may disconnect and so replace the inbox: the rest of this batch belongs to the old one.
        auto inbox = _inbox;
        auto items = inbox->TakeAll();
        if (items.empty()) return;
        for (auto& item : items) {
            if (inbox != _inbox) break;
            Handle(item);
        }
    }
}

void RoomClient::Handle(Incoming& item) {
    switch (item.kind) {
        case Incoming::Kind::Opened:
            // Hello goes directly to the transport, since Send() refuses frames while the state is
            // still Connecting.
            if (_transport)
                _transport->Send(
                Writer(Op::Hello).str(_settings.applicationId).str(_gameVersion).str(_userId).str(_settings.nickName).take());
            return;
        case Incoming::Kind::Closed:
            // Disconnect() has already reset everything, and a new connection may have begun
            // since. Going through Closed() here would tear that one down, so only the callback is
            // raised.
            if (item.cause == DisconnectCause::ClientRequest) return OnDisconnected(static_cast<int>(item.cause));
            // A reason the service gave earlier wins over the transport's own guess: a Refused
            // frame with 1042 followed by ConnectionLost is reported as 1042.
            return Closed(_closeCause != DisconnectCause::None ? _closeCause : item.cause);
        case Incoming::Kind::Frame: {
            Reader in(item.frame);
            if (in.ok()) HandleFrame(in);
            return;
        }
    }
}

void RoomClient::HandleFrame(Reader& in) {
    switch (in.op()) {
        case Op::Welcome:
            _state = State::Connected;
            OnConnectedToMaster();
            return;
        case Op::Refused:
        case Op::Disconnect:
            // Only the reason is stored; the state changes and callbacks run when the transport's
            // Closed item arrives.
            _closeCause = static_cast<DisconnectCause>(in.u16());
            return;
        case Op::LobbyJoined: {
            const uint16_t count = in.u16();
            _roomList.clear();
            // Checking the reader on each turn stops a list that is shorter than its count from
            // adding further entries.
            for (uint16_t i = 0; i < count && in.ok(); ++i) _roomList.push_back(in.lobbyRoom());
            OnJoinedLobby();
            OnRoomListUpdate();
            return;
        }
        case Op::LobbyRoom:
            UpsertLobbyRoom(in.lobbyRoom());
            OnRoomListUpdate();
            return;
        case Op::LobbyRoomGone: {
            const std::string name = in.str();
            std::erase_if(_roomList, [&](const LobbyRoomInfo& room) { return room.name == name; });
            OnRoomListUpdate();
            return;
        }
        case Op::LobbyLeft:
            _roomList.clear();
            OnLeftLobby();
            return;
        case Op::RoomCreated:
            EnterRoom(in.roomState());
            OnCreatedRoom();
            OnJoinedRoom();
            return;
        case Op::RoomJoined:
            EnterRoom(in.roomState());
            OnJoinedRoom();
            return;
        case Op::OpFailed: {
            const auto op = static_cast<Op>(in.u8());
            const int code = in.u16();
            const std::string message = in.str();
            // The failed operation's code, sent back in the frame, picks the callback; a failure
            // of any other operation raises nothing.
            if (op == Op::CreateRoom) OnCreateRoomFailed(code, message);
            if (op == Op::JoinRoom) OnJoinRoomFailed(code, message);
            if (op == Op::JoinRandom) OnJoinRandomFailed(code, message);
            return;
        }
        case Op::PlayerEntered: {
            const int actor = in.u8();
            std::string nickName = in.str();
            // The entry is added or refreshed before the callback runs, so a handler already finds
            // the player in the room.
            if (_state == State::InRoom) OnPlayerEnteredRoom(AddPlayer(actor, std::move(nickName), true));
            return;
        }
        case Op::PlayerLeft: {
            const int actor = in.u8();
            const bool inactive = in.u8() != 0;
            auto it = std::ranges::find(_room.players, actor, &NetPlayer::actorNumber);
            if (_state != State::InRoom || it == _room.players.end()) return;
            // The handler gets this copy, because erasing the entry below would invalidate a
            // reference into the list.
            NetPlayer left = *it;
            left.isInactive = inactive;
            // An inactive player keeps its place (and its count) until its time-to-live runs out.
            if (inactive)
                it->isInactive = true;
            else
                _room.players.erase(it);
            OnPlayerLeftRoom(left);
            return;
        }
        case Op::MasterChanged:
            _room.masterClientId = in.u8();
            // The new master's number is stored even if that player is not listed, but the
            // callback needs an entry to pass.
            if (const NetPlayer* master = _room.Player(_room.masterClientId); master && _state == State::InRoom)
                OnMasterClientSwitched(*master);
            return;
        case Op::RoomOpenChanged:
            _room.options.isOpen = in.u8() != 0;
            return;
        case Op::RoomLeft:
            // The state returns to Connected before the callbacks, so a handler may join or create
            // another room straight away.
            _state = State::Connected;
            _room = {};
            _localActor = 0;
            OnLeftRoom();
            // Like the component engines' services: after a room the client is back on the master server.
            OnConnectedToMaster();
            return;
        case Op::Event: {
            const int sender = in.u8();
            const uint8_t code = in.u8();
            const EventPayload payload = in.payload();
            // The event is raised only if the reader reports itself done after the payload, and
            // only while in a room.
            if (in.done() && _state == State::InRoom) OnEvent(code, payload, sender);
            return;
        }
        default: return;
    }
}

void RoomClient::EnterRoom(RoomState room) {
    _state = State::InRoom;
    _roomList.clear();
    // This must be set before the players are added, because AddPlayer compares against it. With
    // local actor 2 and players 1 and 2, only the second is marked local.
    _localActor = room.localActor;
    _room = {std::move(room.name), room.options, std::move(room.properties), room.masterActor, {}};
    for (auto& player : room.players) AddPlayer(player.actorNumber, std::move(player.nickname), player.isActive);
}

// Updates the entry with this actor number or appends one, so a returning player takes its old
// entry back instead of appearing twice. The returned reference holds until the player list next
// changes.
NetPlayer& RoomClient::AddPlayer(int actor, std::string nickName, bool active) {
    auto it = std::ranges::find(_room.players, actor, &NetPlayer::actorNumber);
    if (it == _room.players.end()) it = _room.players.insert(_room.players.end(), NetPlayer{actor, {}, false, false});
    it->nickName = std::move(nickName);
    it->isLocal = actor == _localActor;
    it->isInactive = !active;
    return *it;
}

// Rooms are matched by name: a known one is replaced whole in its place, a new one goes to the
// end.
void RoomClient::UpsertLobbyRoom(LobbyRoomInfo room) {
    auto it = std::ranges::find(_roomList, room.name, &LobbyRoomInfo::name);
    if (it == _roomList.end())
        _roomList.push_back(std::move(room));
    else
        *it = std::move(room);
}

void RoomClient::Closed(DisconnectCause cause) {
    // The old state is remembered because it decides the callback below. An end before Welcome
    // counts as a failed connect, a later one as a lost connection, and OnDisconnected follows
    // both. Everything is reset first, so handlers see a disconnected client with no room.
    const State was = _state;
    _state = State::Disconnected;
    _room = {};
    _roomList.clear();
    _localActor = 0;
    if (_transport) _transport->Close();
    _transport.reset();
    if (was == State::Connecting)
        OnConnectFailed(static_cast<int>(cause));
    else
        OnConnectionFailed(static_cast<int>(cause));
    OnDisconnected(static_cast<int>(cause));
}

}  // namespace Engine
