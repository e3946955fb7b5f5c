#pragma once
// The engine's room-based networking service, as the two-player mode uses it: connect with settings and
// a game version, a lobby with its room list, random and named matchmaking, rooms of a few players with
// a master client, and events relayed to the other players of the room.
//
// Every operation is called on the main thread and answers later through the callbacks below, which are
// raised on the main thread inside Service() (the frame loop calls it through the Network system, before
// the behaviours' Update). Data a getter returns stays valid until the next Service() or operation.
// Operations made while they cannot apply (not connected, not in a room) return false and do nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "rooms/Protocol.h"

namespace Engine {

using Zonko::Rooms::DisconnectCause;
using Zonko::Rooms::EventPayload;
using Zonko::Rooms::LobbyRoomInfo;
using Zonko::Rooms::Properties;
using Zonko::Rooms::RoomError;
using Zonko::Rooms::RoomOptions;

inline constexpr std::string_view kDefaultServiceAddress = "ws://127.0.0.1:7370";

// The build's connection settings.
struct NetworkSettings {
    std::string serverAddress{kDefaultServiceAddress};
    std::string applicationId = "zonko-test";
    // When nothing answers at a loopback address, start the room service inside this process there.
    bool allowEmbeddedServer = false;
    std::string nickName;  // shown to the other players' services (log lines); may stay empty
};

struct NetPlayer {
    int actorNumber = 0;
    std::string nickName;
    bool isLocal = false;
    bool isInactive = false;
};

struct NetRoom {
    std::string name;
    RoomOptions options;  // isOpen follows SetRoomOpen and the other players' changes
    Properties customProperties;
    int masterClientId = 0;
    std::vector<NetPlayer> players;  // inactive players included

    int playerCount() const { return static_cast<int>(players.size()); }
    const NetPlayer* Player(int actorNumber) const;
};

class INetworkService {
public:
    virtual ~INetworkService() = default;

    // Operations.
    // Starts connecting; OnConnectedToMaster or OnConnectFailed follows.
    virtual bool ConnectUsingSettings(const NetworkSettings& settings, std::string_view gameVersion) = 0;
    // Connected to the service (in the lobby, in a room, or between them).
    virtual bool IsConnected() const = 0;
    virtual bool JoinLobby() = 0;
    // The lobby's visible rooms (name, open flag, player count), kept current while in the lobby.
    virtual const std::vector<LobbyRoomInfo>& RoomList() const = 0;
    // An open room holding every (key, value) of `filter`, of `expectedMaxPlayers` places (0: any).
    virtual bool JoinRandomRoom(const Properties& filter, uint8_t expectedMaxPlayers) = 0;
    virtual bool JoinRoom(std::string_view roomName) = 0;
    // An empty name lets the service name the room. OnCreatedRoom and then OnJoinedRoom follow.
    virtual bool CreateRoom(std::string_view roomName, const RoomOptions& options, const Properties& customProperties) = 0;
    // Leaves the room (the player stays inactive in it for its player time-to-live); OnLeftRoom and then
    // OnConnectedToMaster follow.
    virtual bool LeaveRoom() = 0;
    virtual void Disconnect() = 0;
    // The room the local player is in, or nullptr.
    virtual const NetRoom* CurrentRoom() const = 0;
    virtual bool SetRoomOpen(bool open) = 0;
    virtual bool IsMasterClient() const = 0;
    virtual int LocalActorNumber() const = 0;
    // Sends an event to the other players of the room (never back to the sender), in order.
    virtual bool RaiseEvent(uint8_t eventCode, const EventPayload& payload) = 0;
    // Raises the callbacks that arrived since the last call. The frame loop calls it.
    virtual void Service() = 0;

    // Callbacks, raised inside Service().
    Event<> OnConnectedToMaster;
    Event<> OnJoinedLobby;
    Event<> OnLeftLobby;
    Event<> OnRoomListUpdate;
    Event<> OnCreatedRoom;
    Event<int, const std::string&> OnCreateRoomFailed;  // a RoomError number and its text
    Event<> OnJoinedRoom;
    Event<int, const std::string&> OnJoinRoomFailed;
    Event<int, const std::string&> OnJoinRandomFailed;
    Event<> OnLeftRoom;
    Event<const NetPlayer&> OnPlayerEnteredRoom;
    Event<const NetPlayer&> OnPlayerLeftRoom;
    Event<const NetPlayer&> OnMasterClientSwitched;
    // Connecting did not succeed: a DisconnectCause number (1041 time-out, 1042 user limit, …).
    Event<int> OnConnectFailed;
    // An established connection ended without Disconnect(): a DisconnectCause number.
    Event<int> OnConnectionFailed;
    // After every end of a connection, asked for or not.
    Event<int> OnDisconnected;
    // An event from another player of the room: code, payload, the sender's actor number (set by the
    // service, never by the sender).
    Event<uint8_t, const EventPayload&, int> OnEvent;
};

}  // namespace Engine
