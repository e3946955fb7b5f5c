#pragma once
// The two-player connection: the networking service, the room, and the match messages. This is the
// surface the menus use; until the networking service is attached the phone never leaves NotConnected,
// so the menu keeps the two-player entry disabled.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"

namespace Tavrix::Game::Multiplayer {

enum class ConnectionStatus : int32_t { NotConnected = 0, Connecting = 1, ConnectedToLobby = 2, JoinedRoom = 3, Disconnected = 4 };

// The state of the two-player screen.
enum class MultiplayerMode : int32_t {
    None = 0,
    RandomPlay = 1,
    FindingPlayer = 2,
    PlayWithFriends = 3,
    ChallengeWaitingForPlayer = 4,
    AcceptChallenge = 5,
};

class MultiplayerManager : public Tavrix::Core::Singleton<MultiplayerManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Multiplayer.MultiplayerManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<MultiplayerManager>(Tavrix::Core::PersistentSingleton(true, true));

    ConnectionStatus status() const { return _status; }
    virtual void status(ConnectionStatus value) { _status = value; }

    // Connects to the service (or reports the lobby at once when already connected).
    virtual void Connect();
    // Leaves any room, then disconnects.
    virtual void Disconnect();
    // Leaves the room; outside a room, `leaveRoomOnJoin` leaves a room being joined as soon as it is.
    virtual void LeaveRoom(bool leaveRoomOnJoin);
    // Asks the opponent in the room for another match.
    virtual void RematchRequest();

    // The player cancelled; the next lobby arrival must not reopen the two-player menu.
    bool cancelMatchFinding = false;

private:
    ConnectionStatus _status = ConnectionStatus::NotConnected;
};

}  // namespace Tavrix::Game::Multiplayer

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Multiplayer::ConnectionStatus> {
    using E = Tavrix::Game::Multiplayer::ConnectionStatus;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::NotConnected, "NotConnected"}, {E::Connecting, "Connecting"}, {E::ConnectedToLobby, "ConnectedToLobby"},
        {E::JoinedRoom, "JoinedRoom"}, {E::Disconnected, "Disconnected"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Multiplayer::MultiplayerMode> {
    using E = Tavrix::Game::Multiplayer::MultiplayerMode;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::RandomPlay, "RandomPlay"}, {E::FindingPlayer, "FindingPlayer"},
        {E::PlayWithFriends, "PlayWithFriends"}, {E::ChallengeWaitingForPlayer, "ChallengeWaitingForPlayer"},
        {E::AcceptChallenge, "AcceptChallenge"},
    });
};
