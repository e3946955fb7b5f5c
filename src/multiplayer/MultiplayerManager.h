#pragma once
// The two-player connection: the networking service, the lobby and the room, and every match message.
// MultiplayerManager is the only sender and receiver of match events; it turns every connection change
// into a screen or a popup, finds an opponent (at random or by a friend's room name), runs the start
// countdown and the rematch hand-over, and hands the match itself to the game controller.
//
// The service is the engine's networking interface, attached through the world's MatchServiceLink
// before the manager wakes (the app does it; tests put an in-process client there). Without one the
// phone cannot connect: Connect ends Disconnected and the player is told to connect to the internet.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "multiplayer/MatchMessages.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/World.h"
#include "platform/net/NetworkService.h"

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

// Which networking service the two-player mode talks to, with the build's connection settings. The
// service is owned elsewhere (the world's Network system, or a test) and outlives the scene.
class MatchServiceLink final : public Engine::WorldSystem {
public:
    explicit MatchServiceLink(Engine::World&) {}
    Engine::INetworkService* service = nullptr;
    Engine::NetworkSettings settings;
};

// The friend challenge's room name: both nicknames in byte order, joined by "-", lower-cased; the typed
// one as typed (not trimmed).
std::string FriendRoomName(std::string_view myNickname, std::string_view typedFriendNickname);

class MultiplayerManager : public Tavrix::Core::Singleton<MultiplayerManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Multiplayer.MultiplayerManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<MultiplayerManager>(Tavrix::Core::PersistentSingleton(true, true));

    ConnectionStatus status() const { return _status; }
    // Stores the status and runs the status handler (popups, screens, game mode).
    virtual void status(ConnectionStatus value);

    // ---- The connection and the room ----------------------------------------------------------------

    // Connects to the service (or reports the lobby at once when already connected).
    virtual void Connect();
    // Leaves any room, then disconnects.
    virtual void Disconnect();
    // Leaves the room; outside a room, `leaveRoomOnJoin` leaves a room being joined as soon as it is.
    virtual void LeaveRoom(bool leaveRoomOnJoin);
    // A random room of the "random" kind for two.
    void JoinRandomRoom();
    // By roomType: a random room, or the friend room `roomName` (created when the lobby does not list it).
    void JoinRoom(const std::string& roomName);
    // A room with the match options; a random room gets its name from the service.
    void CreateRoom(const std::string& roomName, bool isPlayWithFriend);

    bool InRoom() const;
    // Players in the room (0 outside one).
    int PlayerCount() const;
    std::string RoomName() const;
    bool IsMasterClient() const;

    // ---- Sending --------------------------------------------------------------------------------------

    void UpdateScore(int32_t myScoreUpdate);
    // Sends the final score, then evaluates or waits (the game controller's end-of-match rule).
    void MultiplayerGameOver(int32_t myFinalScore, bool hasOpponentLeft);
    void SendMyAvatarAndMainScore();
    // "avatar&main score&nickname" with a freshly drawn avatar, shown as the player's own picture.
    std::string GetMyAvatarAndMainScore() const;
    // The master client draws the question set, keeps it and sends it.
    void StartANewMultiplayerGame();
    // Asks the opponent in the room for another match.
    virtual void RematchRequest();
    // Yes to the opponent's rematch: with a life, accept and wait; without, decline and go for lives.
    void RematchAccepted();
    void RematchRejected();

    // ---- Receiving ------------------------------------------------------------------------------------

    // One event from the other phone, dispatched by its code; a bad payload drops it (logged once).
    void OnEvent(uint8_t eventCode, const MatchPayload& content, int senderId);
    // The opponent's profile string: the card shows it and the 3-second start countdown begins.
    void OpponentProfileReceived(const std::string& profile);
    // Both sides after an accepted rematch: scores 0, the search screen again, the profile re-sent.
    void ChangeUIOnRematchAccepted();
    // The opponent left the room (or never came back): what it means depends on the match phase.
    void OpponentLeft();

    // The two-player screen's mode, and setting it (the screen sets the phase and clears the scores).
    MultiplayerMode screenMode() const;
    void SetScreenMode(MultiplayerMode mode);

    RoomType roomType = RoomType::Random;
    std::string _friendRoomID;       // the room name of the current friend challenge
    bool _leaveOnJoinRoom = false;   // leave at once when a pending join completes
    MPGameSessionType mpGameSession = MPGameSessionType::Disconncted;
    // The player cancelled; the next lobby arrival must not reopen the two-player menu.
    bool cancelMatchFinding = false;
    bool isDisconnected = true;
    Engine::RoutineId delayedMPStart = 0;         // the 3-second start countdown
    Engine::RoutineId delayCreateRoomOnFail = 0;  // the 0.2-second friend-room retry
    Engine::RoutineId delayStartRematch = 0;      // the 1.5-second rematch restart
    // Bad events dropped so far (each is logged once).
    int droppedEvents = 0;

protected:
    void OnSingletonAwake() override;
    // Listens to what the two-player screen's modes ask of the match.
    void Start() override;
    void OnDestroy() override;

private:
    Engine::INetworkService* Service() const { return _service; }
    bool Raise(OPCode code, const MatchPayload& payload = std::monostate{});
    void Drop(uint8_t eventCode, std::string_view why);
    void Listen(Engine::INetworkService& service);

    // The status handler's branches.
    void OnConnecting();
    void OnConnectedToLobby();
    void OnDisconnectedStatus();
    void BecomeDisconnected();

    // The service's callbacks.
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnCreatedRoom();
    void OnCreateRoomFailed();
    void OnJoinedRoom();
    void OnJoinRoomFailed();
    void OnJoinRandomFailed(int code, const std::string& message);
    void OnPlayerEnteredRoom(const Engine::NetPlayer& player);
    void OnLeftRoom();
    void OnConnectFailed(int cause);
    void OnDisconnected();

    // Friend room look-up in the lobby's list.
    void JoinFriendRoom(const std::string& roomName);
    void ShowFriendBusy();
    void OpponentFound();
    void StopRoutine(Engine::RoutineId& id);
    void ModeWithoutScreen(MultiplayerMode mode);

    Engine::Routine DelayedMPStart();
    Engine::Routine DelayCreateRoomOnFail();
    Engine::Routine DelayStartRematch();
    Engine::Routine DisconnectedCheck();

    ConnectionStatus _status = ConnectionStatus::NotConnected;
    MultiplayerMode _screenMode = MultiplayerMode::None;  // without a two-player screen in the scene
    Engine::INetworkService* _service = nullptr;
    Engine::NetworkSettings _settings;
    std::vector<std::function<void()>> _unsubscribe;  // the service callbacks this manager listens to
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
