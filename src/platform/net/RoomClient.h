#pragma once
// The networking service's client: the game's side of the room protocol over any transport. Its state
// (the room, the lobby list) lives on the main thread and changes only inside Service(), just before the
// callback that announces the change.

#include <functional>
#include <memory>
#include <string>

#include "platform/net/NetworkService.h"
#include "platform/net/RoomTransport.h"

namespace Engine {

class RoomClient final : public INetworkService {
public:
    // Makes the transport for one connection to the settings' address (the game version lets an
    // embedded service serve the game that starts it).
    using TransportFactory =
        std::function<std::unique_ptr<IRoomTransport>(const NetworkSettings&, std::string_view gameVersion)>;

    explicit RoomClient(TransportFactory transports);
    ~RoomClient() override;

    bool ConnectUsingSettings(const NetworkSettings& settings, std::string_view gameVersion) override;
    bool IsConnected() const override { return _state >= State::Connected; }
    bool JoinLobby() override;
    const std::vector<LobbyRoomInfo>& RoomList() const override { return _roomList; }
    bool JoinRandomRoom(const Properties& filter, uint8_t expectedMaxPlayers) override;
    bool JoinRoom(std::string_view roomName) override;
    bool CreateRoom(std::string_view roomName, const RoomOptions& options, const Properties& customProperties) override;
    bool LeaveRoom() override;
    void Disconnect() override;
    const NetRoom* CurrentRoom() const override { return _state == State::InRoom ? &_room : nullptr; }
    bool SetRoomOpen(bool open) override;
    bool IsMasterClient() const override;
    int LocalActorNumber() const override { return _state == State::InRoom ? _localActor : 0; }
    bool RaiseEvent(uint8_t eventCode, const EventPayload& payload) override;
    void Service() override;

    // The user id this client gives the service: its own random one, kept across reconnections so a
    // dropped player can take its place in a room back.
    const std::string& userId() const { return _userId; }

private:
    enum class State { Disconnected, Connecting, Connected, InRoom };

    bool Send(Zonko::Rooms::Frame frame);
    void Handle(Incoming& item);
    void HandleFrame(Zonko::Rooms::Reader& in);
    void EnterRoom(Zonko::Rooms::RoomState room);
    void Closed(DisconnectCause cause);
    void UpsertLobbyRoom(LobbyRoomInfo room);
    NetPlayer& AddPlayer(int actor, std::string nickName, bool active);

    TransportFactory _transports;
    std::unique_ptr<IRoomTransport> _transport;
    std::shared_ptr<Inbox> _inbox;
    State _state = State::Disconnected;
    NetworkSettings _settings;
    std::string _gameVersion;
    std::string _userId;
    DisconnectCause _closeCause = DisconnectCause::None;  // from a Refused or Disconnect frame
    std::vector<LobbyRoomInfo> _roomList;
    NetRoom _room;
    int _localActor = 0;
};

}  // namespace Engine
