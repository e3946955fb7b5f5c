#pragma once
// The rooms of one node, apart from any transport: the lobby and its room list, rooms of a few players
// with a master client, random and named matchmaking, and the relay of events between the players of a
// room. A WebSocket session (RoomServer) or an in-process link attaches as a peer, hands in every frame
// it receives and is told when to close; the hub answers through the peer.
//
// Every call is thread-safe (one lock); peers are called with it held, so IPeer must only queue.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "rooms/Protocol.h"
#include "rooms/RoomDirectory.h"
#include "rooms/ServerSettings.h"

namespace Zonko::Rooms {

using Clock = std::chrono::steady_clock;
using PeerId = uint64_t;
using SharedFrame = std::shared_ptr<const Frame>;

// One connection as the hub sees it.
class IPeer {
public:
    virtual ~IPeer() = default;
    // Queues a frame for the client; never blocks.
    virtual void Deliver(SharedFrame frame) = 0;
    // Closes the connection after the frames already queued.
    virtual void Close() = 0;
    // The players of a room are best served by one thread: the transport may move this connection
    // to the thread that serves `other`, keeping its frames in order. Never blocks.
    virtual void ShareThreadWith(IPeer& /*other*/) {}
};

class RoomHub {
public:
    explicit RoomHub(ServerSettings settings, LogSink log = StandardErrorLog(),
                     std::function<Clock::time_point()> now = Clock::now);

    // Shares this node's rooms through `directory` as the node at `nodeUrl` (before any connection):
    // a client asking for a room of another node is sent there.
    void UseDirectory(std::shared_ptr<IRoomDirectory> directory, std::string nodeUrl);

    // A new connection; its frames go to Receive under the returned id.
    PeerId Attach(std::shared_ptr<IPeer> peer);
    // One frame from a connection. A frame that breaks the protocol, or a flood, drops the connection.
    void Receive(PeerId peer, std::span<const uint8_t> frame);
    // The connection is gone: its player drops out of its room (inactive for the room's time-to-live).
    void Detach(PeerId peer);
    // Drops a connection for a reason the transport found (an oversized frame, say), with a log line.
    void Drop(PeerId peer, DisconnectCause cause, std::string_view reason);
    // Frees the places of players whose time-to-live ran out and removes rooms left empty long enough.
    void Sweep();
    // Tells every player the node is going away, closes every connection and every room.
    void Shutdown();

    size_t userCount() const;
    size_t roomCount() const;
    const ServerSettings& settings() const { return _settings; }

private:
    struct Member {
        std::string userId;
        std::string nickname;
        uint8_t actor = 0;
        PeerId peer = 0;  // 0 while inactive
        Clock::time_point inactiveUntil{};
    };
    struct Room {
        std::string name;
        RoomOptions options;
        Properties properties;
        std::vector<Member> members;
        uint8_t master = 0;
        uint8_t nextActor = 1;
        Clock::time_point emptySince{};
    };
    struct Peer {
        std::shared_ptr<IPeer> link;
        bool welcomed = false;
        bool inLobby = false;
        std::string userId;
        std::string nickname;
        std::string room;  // empty when not in a room
        Clock::time_point windowStart{};
        int32_t messagesInWindow = 0;
    };

    void Handle(PeerId id, Peer& peer, Reader& in);
    void Hello(PeerId id, Peer& peer, Reader& in);
    void CreateRoom(PeerId id, Peer& peer, Reader& in);
    void JoinRoom(PeerId id, Peer& peer, const std::string& name);
    void JoinRandom(PeerId id, Peer& peer, Reader& in);
    void SetOpen(Peer& peer, bool open);
    void RaiseEvent(PeerId id, Peer& peer, Reader& in);
    void JoinLobby(PeerId id, Peer& peer);

    void Enter(PeerId id, Peer& peer, Room& room, Op answer);
    void ServeBeside(Peer& peer, const Room& room, PeerId id);
    // The peer's player leaves its room (it stays inactive for the room's time-to-live).
    void LeaveRoom(Peer& peer);
    void RemoveMember(Room& room, size_t index);
    void PassMaster(Room& room);
    void RemoveRoomIfDone(Room& room, Clock::time_point now);
    std::string NewRoomName();

    // The shared directory, when there is one.
    DirectoryEntry Entry(const Room& room) const;
    void Publish(const Room& room);
    void Redirect(Peer& peer, const DirectoryEntry& room, Op asked);
    std::vector<LobbyRoomInfo> LobbyRooms() const;
    void RefreshDirectory(Clock::time_point now);

    bool IsFlood(Peer& peer);
    // Takes a closing connection out of the counts and indexes.
    void Forget(PeerId id, const Peer& peer);
    void DropLocked(PeerId id, DisconnectCause cause, std::string_view reason);
    void Fail(Peer& peer, Op op, RoomError error);
    void Send(const Peer& peer, Frame frame) const;
    void SendToRoom(const Room& room, Frame frame, uint8_t exceptActor = 0) const;
    RoomState StateFor(const Room& room, uint8_t localActor) const;
    void UpdateJoinable(const Room& room);
    void AnnounceToLobby(const Room& room, bool gone = false);

    static size_t ActiveCount(const Room& room);
    static bool Matches(const Room& room, uint8_t maxPlayers, const Properties& filter);

    ServerSettings _settings;
    LogSink _log;
    std::function<Clock::time_point()> _now;
    mutable std::mutex _mutex;
    std::unordered_map<PeerId, Peer> _peers;
    std::unordered_map<std::string, PeerId> _peerByUser;  // welcomed connections
    std::map<std::string, Room, std::less<>> _rooms;
    std::set<std::string, std::less<>> _joinable;  // open rooms with a free place and someone in them
    std::set<std::string, std::less<>> _sweeping;  // rooms with a place kept for a player who left, or nobody in them
    std::set<PeerId> _lobby;
    PeerId _nextPeer = 1;
    uint64_t _nextRoomNumber = 1;
    size_t _welcomed = 0;
    bool _shutDown = false;
    std::shared_ptr<IRoomDirectory> _directory;
    std::string _nodeUrl;
    std::string _nodeTag;  // keeps the room names this node makes apart from other nodes'
    Clock::time_point _lastRefresh{};
    std::map<std::string, LobbyRoomInfo, std::less<>> _remoteLobby;  // other nodes' rooms, as last announced
};

}  // namespace Zonko::Rooms
