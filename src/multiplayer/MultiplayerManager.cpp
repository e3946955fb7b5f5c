/*
 * Runs the two-player match on one phone: it connects, finds or creates a room, trades profiles
 * and scores with the opponent, and hands the play itself to the game session. Requests go to the
 * room service and come back as its events, which are subscribed on awake and released on destroy.
 * Two shared states steer the reactions: the connection status, whose setter runs the screen
 * changes, and the match phase, which decides what an opponent's departure means. Timed steps run
 * as coroutines whose ids are kept, so that a newer step can replace a pending one. A match starts
 * only after both profiles and a short index handshake led by the master client.
 */
#include "multiplayer/MultiplayerManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "multiplayer/MatchScreens.h"
#include "playerdata/GameDataManager.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game::Multiplayer {

using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::Utility::Log;

namespace {

constexpr std::string_view kUnknownStatus = "Your friend\u2019s status is unknown.";
constexpr std::string_view kConnectToInternet = "Please connect to the internet.";
// The service's causes the player is told about.
constexpr int kServerTimeout = 1041;
constexpr int kServerUserLimit = 1042;

// Looked up at each use and null when the scene has no game manager, so callers test it first.
GameManager* Session() { return GameManager::Existing(); }

std::string Lower(std::string text) {
    // The bytes go through unsigned char because tolower is undefined for negative values, which
    // the bytes of non-ASCII letters become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Lowering works byte by byte and keeps the length, so names of unequal size can be refused
    // before two copies are made.
    return a.size() == b.size() && Lower(std::string(a)) == Lower(std::string(b));
}

// The same pair marks a room when it is created and filters the random join. Both sides must use
// this function, or random players would not find the rooms made for them.
Zonko::Rooms::Properties RoomProperties(RoomType type) { return {{std::string(kRoomTypeKey), std::string(RoomTypeValue(type))}}; }

}  // namespace

std::string FriendRoomName(std::string_view myNickname, std::string_view typedFriendNickname) {
    // The order of the bytes, not of a language: two phones set to different languages must still build
    // the same name, or the friends never meet.
    const auto [first, second] = std::minmax(myNickname, typedFriendNickname);
    // Example: \"Zoe\" typing \"adam\" and \"adam\" typing \"Zoe\" both get \"zoe-adam\", because
    // the byte of 'Z' sorts before that of 'a' and the lowering comes after the sorting.
    return Lower(std::string(first) + "-" + std::string(second));
}

// ---- Life cycle ------------------------------------------------------------------------------------------

void MultiplayerManager::OnSingletonAwake() {
    const auto* link = world().FindSystem<MatchServiceLink>();
    // Without a service `_service` stays null and nothing is subscribed; later calls then do
    // nothing or, as in Connect, end in the disconnected state.
    if (!link || !link->service) return;
    _service = link->service;
    _settings = link->settings;
    Listen(*_service);
}

void MultiplayerManager::Start() {
    auto* screen = MatchScreens::Screen();
    // A scene without the two-player screen has no such events to follow; ModeWithoutScreen
    // applies the phase and score changes directly instead.
    if (!screen) return;
    const Engine::Ref<MultiplayerUI> owner(screen);
    const auto phase = screen->matchPhaseSet.Subscribe([this](MPGameSessionType value) { mpGameSession = value; });
    const auto scores = screen->matchScoresCleared.Subscribe([] {
        if (auto* session = Session()) {
            session->multiplayerScore(0);
            session->multiplayerOpponentScore(0);
        }
    });
    // Holds a reference that is checked again rather than a raw pointer, as the screen may be gone
    // before this manager is destroyed.
    _unsubscribe.push_back([owner, phase, scores] {
        if (auto* listened = owner.get()) {
            listened->matchPhaseSet.Unsubscribe(phase);
            listened->matchScoresCleared.Unsubscribe(scores);
        }
    });
}

void MultiplayerManager::OnDestroy() {
    // The handlers capture `this`, so they must be off the events before the manager goes away.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
}

void MultiplayerManager::Listen(Engine::INetworkService& service) {
    // Pairs each subscription with its removal. The stored closure refers to the service's event
    // itself, so the service must live at least until OnDestroy has run.
    const auto on = [this](auto& event, auto handler) {
        const auto id = event.Subscribe(std::move(handler));
        _unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
    };
    on(service.OnConnectedToMaster, [this] { OnConnectedToMaster(); });
    on(service.OnJoinedLobby, [this] { OnJoinedLobby(); });
    on(service.OnLeftLobby, [] { Log::l("Player Left Lobby"); });
    on(service.OnCreatedRoom, [this] { OnCreatedRoom(); });
    on(service.OnCreateRoomFailed, [this](int, const std::string&) { OnCreateRoomFailed(); });
    on(service.OnJoinedRoom, [this] { OnJoinedRoom(); });
    on(service.OnJoinRoomFailed, [this](int, const std::string&) { OnJoinRoomFailed(); });
    on(service.OnJoinRandomFailed, [this](int code, const std::string& message) { OnJoinRandomFailed(code, message); });
    on(service.OnLeftRoom, [this] { OnLeftRoom(); });
    on(service.OnPlayerEnteredRoom, [this](const Engine::NetPlayer& player) { OnPlayerEnteredRoom(player); });
    // Who left is not examined: a room holds two players, so the one leaving is the opponent.
    on(service.OnPlayerLeftRoom, [this](const Engine::NetPlayer&) { OpponentLeft(); });
    on(service.OnConnectFailed, [this](int cause) { OnConnectFailed(cause); });
    on(service.OnConnectionFailed, [this](int) {
        // The setter runs its handler even for a repeated value; this test keeps a second report
        // of the same loss from leading to the main menu again.
        if (_status != ConnectionStatus::Disconnected) status(ConnectionStatus::Disconnected);
    });
    on(service.OnDisconnected, [this](int) { OnDisconnected(); });
    on(service.OnEvent, [this](uint8_t code, const MatchPayload& payload, int sender) { OnEvent(code, payload, sender); });
}

// ---- The status handler ----------------------------------------------------------------------------------

void MultiplayerManager::status(ConnectionStatus value) {
    // Stored before the handler runs, so code called from it already sees the new status.
    _status = value;
    switch (value) {
        case ConnectionStatus::Connecting: OnConnecting(); break;
        case ConnectionStatus::ConnectedToLobby: OnConnectedToLobby(); break;
        case ConnectionStatus::JoinedRoom: isDisconnected = false; break;
        case ConnectionStatus::Disconnected: OnDisconnectedStatus(); break;
        case ConnectionStatus::NotConnected: break;
    }
}

void MultiplayerManager::OnConnecting() {
    // Also silences a DisconnectedCheck still waiting from an earlier loss, since that routine
    // reads this flag after its delay.
    isDisconnected = false;
    MatchScreens::WaitPopup("Joining million other zonkos...", "Wait!");
}

void MultiplayerManager::OnConnectedToLobby() {
    // Closes the waiting popup that OnConnecting opened.
    MatchScreens::HidePopup();
    if (auto* data = GameDataManager::Existing()) data->currentGameMode(GameMode::Multiplayer);
    isDisconnected = false;
    cancelMatchFinding = false;
    MatchScreens::RefreshNicknames();
    mpGameSession = MPGameSessionType::Loby;
    auto* session = Session();
    // A match against the computer keeps its own screen; the mode menu must not cover it.
    if (!session || session->currentMultiplayerGameplay != MultiplayerGameplayType::AI)
        MatchScreens::Show(ScreensEnum::MultiplayerMode);
}

void MultiplayerManager::OnDisconnectedStatus() {
    // Phase and flag are set before the early return below, so they hold for a computer match too,
    // while its game mode and screens stay untouched.
    mpGameSession = MPGameSessionType::Disconncted;
    isDisconnected = true;
    auto* session = Session();
    // A computer match goes on after the room is left: it needs no connection, and it ends by itself.
    if (session && session->currentMultiplayerGameplay == MultiplayerGameplayType::AI) return;
    if (session) session->LeaveMatch();
    if (auto* data = GameDataManager::Existing()) data->currentGameMode(GameMode::SinglePlayer);
    MatchScreens::HideQuestionPanels();
    MatchScreens::Show(ScreensEnum::MainMenu);
    StartCoroutine(DisconnectedCheck());
}

Engine::Routine MultiplayerManager::DisconnectedCheck() {
    // The delay leaves time for a new connection attempt to clear `isDisconnected`; the message
    // then does not appear over it.
    co_await Engine::WaitForSecondsRealtime(0.6f);
    auto* ui = UIManager::Existing();
    const bool userLeft = ui && ui->pressedBackFromMultiplayer;
    if (isDisconnected && !userLeft) MatchScreens::OkPopup(std::string(kConnectToInternet), "Oops");
    // Used up by one check, so a deliberate exit silences only its own message and not that of a
    // later loss.
    if (ui) ui->pressedBackFromMultiplayer = false;
}

// ---- The connection and the room -------------------------------------------------------------------------

void MultiplayerManager::Connect() {
    // A live connection is reused: the lobby handler runs at once, with no waiting popup and no
    // second connect.
    if (_service && _service->IsConnected()) {
        status(ConnectionStatus::ConnectedToLobby);
        return;
    }
    cancelMatchFinding = false;
    if (auto* session = Session()) session->currentMultiplayerGameplay = MultiplayerGameplayType::Person;
    // Set before the connect call, so that a result reported from within that call is not
    // overwritten by Connecting.
    status(ConnectionStatus::Connecting);
    if (!_service || !_service->ConnectUsingSettings(_settings, kGameVersion)) {
        Log::w("MultiplayerManager::Connect => no room service to connect to");
        // A refused connect is turned into the disconnected state here, which also takes the
        // player off the waiting popup. If the status is already Disconnected, the handler does
        // not run twice.
        BecomeDisconnected();
    }
}

void MultiplayerManager::Disconnect() {
    // Passing true covers a join still under way: there is no room to leave yet, so the request is
    // kept and OnJoinedRoom carries it out.
    LeaveRoom(true);
    if (_service) _service->Disconnect();
    // The service reports a disconnection only for a connection it had.
    if (_status != ConnectionStatus::Disconnected && _status != ConnectionStatus::NotConnected) BecomeDisconnected();
}

void MultiplayerManager::BecomeDisconnected() {
    // A leave request must not outlive its connection, or it would end the first room joined on
    // the next one.
    _leaveOnJoinRoom = false;
    if (_status != ConnectionStatus::Disconnected) status(ConnectionStatus::Disconnected);
}

void MultiplayerManager::LeaveRoom(bool leaveRoomOnJoin) {
    // InRoom also proves that `_service` is set, so the call below needs no test of its own.
    if (InRoom()) {
        Log::l("Leaveing Room");
        _service->LeaveRoom();
    } else if (leaveRoomOnJoin) {
        _leaveOnJoinRoom = true;
    }
}

void MultiplayerManager::JoinRandomRoom() {
    // A new search withdraws an earlier wish to leave; otherwise the room found would be left as
    // soon as it is joined.
    _leaveOnJoinRoom = false;
    roomType = RoomType::Random;
    JoinRoom("");
}

void MultiplayerManager::JoinRoom(const std::string& roomName) {
    if (!_service) return;
    // `roomType` chooses the path, not the name, so callers set it first. A random join ignores
    // `roomName`.
    if (roomType == RoomType::Random) {
        _service->JoinRandomRoom(RoomProperties(RoomType::Random), kMatchRoomOptions.maxPlayers);
        return;
    }
    JoinFriendRoom(roomName);
}

// Whoever of the two friends comes first finds no room and creates it; the other finds it listed
// and joins. A listed but closed room counts as busy, since DelayedMPStart closes a room when its
// match starts. JoinRoom has already tested `_service`.
void MultiplayerManager::JoinFriendRoom(const std::string& roomName) {
    const auto& rooms = _service->RoomList();
    const auto listed = std::find_if(rooms.begin(), rooms.end(),
                                     [&](const auto& room) { return SameNameIgnoringCase(room.name, roomName); });
    if (listed == rooms.end()) {
        CreateRoom(roomName, true);
    } else if (listed->isOpen) {
        // Joins under the name as listed, which may differ from `roomName` in case because the
        // search ignores case.
        _service->JoinRoom(listed->name);
    } else {
        ShowFriendBusy();
    }
}

void MultiplayerManager::ShowFriendBusy() {
    MatchScreens::StopAvatarAnimations();
    const std::string text = MatchScreens::FriendNickname() + " is busy playing with someone else!!";
    // The room type is read when OK is pressed, not when the popup opens, so the player returns to
    // the screen that fits the type at that moment.
    MatchScreens::OkPopup(text, "Sorry", [this] {
        if (roomType == RoomType::PlayWithFriends) SetScreenMode(MultiplayerMode::PlayWithFriends);
        else MatchScreens::Show(ScreensEnum::MultiplayerGamePanel);
    });
}

void MultiplayerManager::CreateRoom(const std::string& roomName, bool isPlayWithFriend) {
    if (!_service) return;
    const RoomType type = isPlayWithFriend ? RoomType::PlayWithFriends : RoomType::Random;
    // `roomName` counts only for a friend room; a random room is found by its type property
    // instead.
    _service->CreateRoom(isPlayWithFriend ? roomName : std::string(), kMatchRoomOptions, RoomProperties(type));
}

bool MultiplayerManager::InRoom() const { return _service && _service->CurrentRoom(); }

// A dropped player keeps a place in the room for a while but is inactive and not counted. With two
// players listed and one inactive the result is 1, so no match starts; outside a room it is 0.
int MultiplayerManager::PlayerCount() const {
    const Engine::NetRoom* room = _service ? _service->CurrentRoom() : nullptr;
    if (!room) return 0;
    return static_cast<int>(std::count_if(room->players.begin(), room->players.end(),
                                          [](const Engine::NetPlayer& player) { return !player.isInactive; }));
}

std::string MultiplayerManager::RoomName() const {
    const Engine::NetRoom* room = _service ? _service->CurrentRoom() : nullptr;
    return room ? room->name : std::string();
}

bool MultiplayerManager::IsMasterClient() const { return _service && _service->IsMasterClient(); }

// ---- The service's callbacks -----------------------------------------------------------------------------

void MultiplayerManager::OnConnectedToMaster() { _service->JoinLobby(); }

void MultiplayerManager::OnJoinedLobby() {
    // Reaching the lobby after a cancelled search must not bring up the mode screen. The flag is
    // then cleared, so the next arrival counts again.
    if (!cancelMatchFinding) status(ConnectionStatus::ConnectedToLobby);
    cancelMatchFinding = false;
}

void MultiplayerManager::OnCreatedRoom() {
    status(ConnectionStatus::JoinedRoom);
    Log::l("Room Created: {0}", RoomName());
    auto* session = Session();
    if (!session) return;
    // The creator is alone until OnPlayerEnteredRoom reports the second player.
    session->amIAloneInRoom(true);
    if (roomType == RoomType::PlayWithFriends) {
        session->currentMultiplayerGameplay = MultiplayerGameplayType::Person;
        session->StartWaitingForFriend();
    } else {
        session->StartWaitingForRandom();
    }
}

void MultiplayerManager::OnCreateRoomFailed() {
    if (roomType == RoomType::PlayWithFriends) {
        // Replaces a pending retry, so that no more than one is waiting at a time.
        StopRoutine(delayCreateRoomOnFail);
        delayCreateRoomOnFail = StartCoroutine(DelayCreateRoomOnFail());
        return;
    }
    MatchScreens::OkPopup("Zonko unavilable!", "Sorry!", [] { MatchScreens::Show(ScreensEnum::MultiplayerMode); });
}

// Tries a friend room again after 0.2 seconds. JoinRoom reads the room list afresh, so a room the
// friend has made meanwhile is joined rather than created. A further failure comes back here
// through OnCreateRoomFailed, until the player leaves or cancels.
Engine::Routine MultiplayerManager::DelayCreateRoomOnFail() {
    co_await Engine::WaitForSecondsRealtime(0.2f);
    // Cleared as soon as the wait is over, so that StopRoutine does not later act on the id of a
    // finished routine.
    delayCreateRoomOnFail = 0;
    if (!_leaveOnJoinRoom && !cancelMatchFinding) {
        // Set again because JoinRoom branches on it and it may have changed during the wait.
        roomType = RoomType::PlayWithFriends;
        JoinRoom(_friendRoomID);
    }
}

void MultiplayerManager::OnJoinedRoom() {
    MatchScreens::HidePopup();
    Log::l("Joined Room: {0}", RoomName());
    if (_leaveOnJoinRoom) {
        // The request is used up before leaving, so that it applies to this join alone.
        _leaveOnJoinRoom = false;
        LeaveRoom(true);
        return;
    }
    Log::l("Joined Room {0} and getting player count: {1}", RoomName(), PlayerCount());
    status(ConnectionStatus::JoinedRoom);
    // True means the opponent is already here, as for the second player to arrive. That peer sends
    // its profile now; the one who was waiting sends its own from OnPlayerEnteredRoom.
    if (auto* session = Session(); session && session->JoinedRoomCheck(PlayerCount())) {
        Log::l("Sending My Avatar, Score and Name info");
        // The phase changes before the profile goes out, so a departure from now on is treated as
        // one during the exchange.
        mpGameSession = MPGameSessionType::WaitingForId;
        SendMyAvatarAndMainScore();
        OpponentFound();
    }
}

void MultiplayerManager::OnJoinRoomFailed() {
    if (roomType == RoomType::PlayWithFriends) {
        Log::l("Challenge room join fail creating: {0}", _friendRoomID);
        _leaveOnJoinRoom = false;
        // Goes through the room list again: a room that has vanished from it is created, one still
        // listed and open is tried once more.
        JoinRoom(_friendRoomID);
        return;
    }
    Log::l("Random room join fail creating random room");
    CreateRoom("", false);
}

void MultiplayerManager::OnJoinRandomFailed(int code, const std::string& message) {
    Log::l("Random room join fial with code: {0} and message: {1}", code, message);
    // With no random room to join, this player opens one and waits in it for the next searcher.
    CreateRoom("", false);
}

void MultiplayerManager::OnPlayerEnteredRoom(const Engine::NetPlayer& player) {
    Log::l("Another player entered the room: {0}", player.nickName);
    // The result is not tested, unlike in OnJoinedRoom: the entry itself says that the opponent is
    // here.
    if (auto* session = Session()) session->JoinedRoomCheck(PlayerCount());
    OpponentFound();
    SendMyAvatarAndMainScore();
}

void MultiplayerManager::OnLeftRoom() {
    auto* session = Session();
    if (!session || session->currentMultiplayerGameplay != MultiplayerGameplayType::AI) return;
    // The room was left in order to play the computer. The session is still marked AI when the
    // disconnection arrives, which keeps OnDisconnectedStatus from ending this match.
    session->StartComputerMatch();
    Disconnect();
}

void MultiplayerManager::OnConnectFailed(int cause) {
    if (cause == kServerTimeout) MatchScreens::OkPopup("Server time out, please try again later.", "");
    if (cause == kServerUserLimit) MatchScreens::OkPopup("Too many zonkos have caused congestion. Please try again later.", "");
    // Comes after the messages and for every cause: 1041 shows the time-out text and then
    // disconnects, while a cause other than these two only disconnects.
    if (_status != ConnectionStatus::Disconnected) status(ConnectionStatus::Disconnected);
}

void MultiplayerManager::OnDisconnected() {
    _leaveOnJoinRoom = false;
    if (_status != ConnectionStatus::Disconnected) status(ConnectionStatus::Disconnected);
    // The computer match disconnects as it starts and plays on: its opponent stays the computer until
    // the next connection.
    if (auto* session = Session(); session && session->currentMultiplayerGameplay != MultiplayerGameplayType::AI)
        session->currentMultiplayerGameplay = MultiplayerGameplayType::Person;
}

void MultiplayerManager::OpponentFound() {
    MatchScreens::AnotherUserConnected();
}

// ---- The opponent leaving --------------------------------------------------------------------------------

void MultiplayerManager::OpponentLeft() {
    Log::l("Other player left: {0}", ToString(mpGameSession));
    auto* session = Session();
    if (session) session->amIAloneInRoom(true);
    MatchScreens::AnotherUserLeave();
    // Ends the match as one the opponent left. It looks the session up itself because it may run
    // much later, from a popup's OK button.
    const auto finishAsLeft = [] {
        if (auto* controller = Session()) {
            controller->isOpponentGameOver = true;
            controller->CheckAndEvaluateMultiplayer(true);
        }
    };
    // The phase decides: before play the player is told first, during play the match is evaluated
    // at once, and after the result only the rematch is withdrawn.
    switch (mpGameSession) {
        case MPGameSessionType::Searching:
            MatchScreens::OkPopup(std::string(kUnknownStatus), " Oops!", [this] {
                if (roomType == RoomType::PlayWithFriends) SetScreenMode(MultiplayerMode::PlayWithFriends);
                else MatchScreens::Show(ScreensEnum::MultiplayerGamePanel);
            });
            break;
        case MPGameSessionType::WaitingForId:
            // Stops the countdown to the start, as there is no longer anyone to play against.
            StopRoutine(delayedMPStart);
            MatchScreens::OkPopup(std::string(kUnknownStatus), " Oops!", finishAsLeft);
            break;
        case MPGameSessionType::InSession: finishAsLeft(); break;
        case MPGameSessionType::Result: MatchScreens::RematchButtonSetting(false); break;
        case MPGameSessionType::Loby:
        case MPGameSessionType::Disconncted: break;
    }
}

// ---- Sending ---------------------------------------------------------------------------------------------

bool MultiplayerManager::Raise(OPCode code, const MatchPayload& payload) {
    // Returns false without a service, and the event is then not sent.
    return _service && _service->RaiseEvent(static_cast<uint8_t>(code), payload);
}

// Carries the whole score rather than the gain, so the latest update alone is enough to put the
// opponent's display right.
void MultiplayerManager::UpdateScore(int32_t myScoreUpdate) { Raise(OPCode::ScoreUpdate, myScoreUpdate); }

void MultiplayerManager::MultiplayerGameOver(int32_t myFinalScore, bool hasOpponentLeft) {
    Raise(OPCode::OpponentFinalScore, myFinalScore);
    auto* session = Session();
    if (!session) return;
    // Whoever finishes second triggers the evaluation. If this player ends first, the session
    // waits, and OnEvent evaluates when the opponent's final score arrives; if the opponent was
    // first, the result is shown here.
    if (session->isOpponentGameOver) session->EvaluateAndShowResult(hasOpponentLeft);
    else session->WaitForOpponent();
}

std::string MultiplayerManager::GetMyAvatarAndMainScore() const {
    const auto* data = GameDataManager::Existing();
    const bool hasRecord = data && data->data;
    // Has a visible effect although it is const: every call draws a new avatar and shows it as the
    // player's own. Avatar 3, score 120 and nickname Zoe give \"3&120&Zoe\"; without a record the
    // score is 0 and the nickname empty.
    return ProfileString({MatchScreens::GetNSendMyAvatar(), hasRecord ? data->score() : 0,
                          hasRecord ? data->playerNickname() : std::string()});
}

void MultiplayerManager::SendMyAvatarAndMainScore() { Raise(OPCode::UpdateAvatarNMainScore, GetMyAvatarAndMainScore()); }

// First step of the start handshake, taken by the master client. The other peer stores the index
// and answers OpponentReceivedIndex; the master then sends GameStart and begins, and the other
// begins on receiving it. So neither plays before both hold the same index.
void MultiplayerManager::StartANewMultiplayerGame() {
    auto* session = Session();
    if (!session) return;
    const int32_t index = session->GetRandomMultiplayerIndex();
    session->SetMultiplayerIndex(index);
    Raise(OPCode::IndexSend, index);
}

void MultiplayerManager::RematchRequest() { Raise(OPCode::RematchRequest); }

void MultiplayerManager::RematchAccepted() {
    auto* session = Session();
    // Lives are checked before the answer goes out, since an acceptance makes the other phone
    // prepare the rematch at once.
    if (session && session->CheckForEnoughLifeToPlayGame()) {
        Raise(OPCode::RematchAccepted);
        ChangeUIOnRematchAccepted();
        return;
    }
    // With too few lives the opponent gets a plain refusal, so that phone does not wait while this
    // player is taken to get more lives.
    Raise(OPCode::RematchRejected);
    if (!session) return;
    session->toStoreFromGameplayDueToLackOfFunds = true;
    MatchScreens::TransitionEffect(false);
    session->OpenGetMoreLives(LowOnLifeFor::MultiplayerRematchAccept);
}

void MultiplayerManager::RematchRejected() { Raise(OPCode::RematchRejected); }

// ---- Receiving -------------------------------------------------------------------------------------------

void MultiplayerManager::Drop(uint8_t eventCode, std::string_view why) {
    ++droppedEvents;
    Log::w("MultiplayerManager::OnEvent => dropped event {0}: {1}", static_cast<int>(eventCode), why);
}

void MultiplayerManager::OnEvent(uint8_t eventCode, const MatchPayload& content, int /*senderId*/) {
    // Triage has matched the payload type to the code, which is why the std::get calls below can
    // name a type without testing it.
    const Verdict verdict = Triage(eventCode, content, IsMasterClient());
    if (verdict == Verdict::WrongPayload) return Drop(eventCode, "the payload is of the wrong type");
    if (verdict == Verdict::Ignore) return;
    auto* session = Session();
    switch (static_cast<OPCode>(eventCode)) {
        case OPCode::ScoreUpdate:
            if (session) session->MultiplayerOpponentScoreUpdate(std::get<int32_t>(content));
            break;
        case OPCode::OpponentFinalScore:
            if (!session) break;
            session->isOpponentGameOver = true;
            // The final score must be in place before the evaluation on the next line compares the
            // two.
            session->SetOpponentScoreAtOnce(std::get<int32_t>(content));
            if (session->isMyGameOver) session->CheckAndEvaluateMultiplayer(false);
            break;
        case OPCode::GameStart:
            if (session) session->PlayMultiplayerGame();
            break;
        case OPCode::IndexSend:
            // Stored before the reply is sent, because the reply is what makes the master client
            // start the match.
            if (session) session->SetMultiplayerIndex(std::get<int32_t>(content));
            Raise(OPCode::OpponentReceivedIndex);
            break;
        case OPCode::OpponentReceivedIndex:
            Raise(OPCode::GameStart);
            if (session) session->PlayMultiplayerGame();
            break;
        case OPCode::RematchRequest:
            MatchScreens::YesNoPopup("Your friend wants a rematch. Accept?", "Rematch?", [this] { RematchAccepted(); },
                                [this] { RematchRejected(); });
            break;
        case OPCode::RematchAccepted: ChangeUIOnRematchAccepted(); break;
        case OPCode::RematchRejected: MatchScreens::OkPopup("Your friend declined. What a spoilsport!", "Oops"); break;
        case OPCode::CheckOppBananas:
        case OPCode::OpponentLowOnBanana: break;
        case OPCode::UpdateAvatarNMainScore: {
            const std::string& profile = std::get<std::string>(content);
            // Parsed here only to refuse a malformed profile; the text itself is passed on whole.
            if (!ParseProfileString(profile)) return Drop(eventCode, "the profile string has fewer than three fields");
            OpponentProfileReceived(profile);
            break;
        }
    }
}

void MultiplayerManager::OpponentProfileReceived(const std::string& profile) {
    if (auto* session = Session()) session->OpponentProfileReceived(profile);
    // A profile that arrives during a countdown starts it anew, so two countdowns cannot each
    // start a match.
    StopRoutine(delayedMPStart);
    delayedMPStart = StartCoroutine(DelayedMPStart());
}

Engine::Routine MultiplayerManager::DelayedMPStart() {
    MatchScreens::PlayCountdown();
    co_await Engine::WaitForSecondsRealtime(3.0f);
    delayedMPStart = 0;
    // The opponent may have gone or turned inactive during the three seconds. A count of 2 also
    // proves that there is a service and a room, which the next line relies on.
    if (PlayerCount() != 2) co_return;
    // Keeps others out while the match runs; a friend looking for this room now gets the busy
    // message.
    _service->SetRoomOpen(false);
    // Only one peer draws the index, or the two phones would play different questions. The other
    // waits for IndexSend.
    if (IsMasterClient()) StartANewMultiplayerGame();
}

// ---- Rematch ---------------------------------------------------------------------------------------------

void MultiplayerManager::ChangeUIOnRematchAccepted() {
    if (auto* session = Session()) {
        session->multiplayerScore(0);
        session->multiplayerOpponentScore(0);
    }
    MatchScreens::TransitionEffect(true);
    // Setting the same mode again is deliberate: it repeats the effects of entering that mode,
    // which without a screen are cleared scores and the Searching phase.
    if (const MultiplayerMode mode = screenMode();
        mode == MultiplayerMode::FindingPlayer || mode == MultiplayerMode::ChallengeWaitingForPlayer)
        SetScreenMode(mode);
    MatchScreens::Show(ScreensEnum::MultiplayerGamePanel);
    // Must follow the mode change above, which can set the phase to Searching; a departure from
    // here on belongs to the profile exchange.
    mpGameSession = MPGameSessionType::WaitingForId;
    StopRoutine(delayStartRematch);
    delayStartRematch = StartCoroutine(DelayStartRematch());
}

Engine::Routine MultiplayerManager::DelayStartRematch() {
    co_await Engine::WaitForSecondsRealtime(1.5f);
    delayStartRematch = 0;
    if (!InRoom()) co_return;
    // Sending the profile again restarts the usual chain of countdown, index and start in the same
    // room. If the opponent went during the delay, the normal departure handling takes over.
    if (PlayerCount() >= 2) {
        OpponentFound();
        SendMyAvatarAndMainScore();
    } else {
        OpponentLeft();
    }
}

// An id of 0 means that no routine is pending. The id is taken by reference and reset, so calling
// this twice is harmless.
void MultiplayerManager::StopRoutine(Engine::RoutineId& id) {
    if (id != 0) StopCoroutine(id);
    id = 0;
}

// ---- The screen mode -------------------------------------------------------------------------------------

MultiplayerMode MultiplayerManager::screenMode() const {
    const auto* screen = MatchScreens::Screen();
    // The screen owns the mode when there is one; `_screenMode` is kept only for scenes without
    // it.
    return screen ? screen->mode() : _screenMode;
}

void MultiplayerManager::SetScreenMode(MultiplayerMode mode) {
    if (auto* screen = MatchScreens::Screen()) {
        screen->mode(mode);
        return;
    }
    ModeWithoutScreen(mode);
}

// A scene without the two-player screen still plays: the mode's effects on the match, without its view.
void MultiplayerManager::ModeWithoutScreen(MultiplayerMode mode) {
    _screenMode = mode;
    auto* session = Session();
    switch (mode) {
        case MultiplayerMode::None:
        // Back in the menus there is no opponent to lose, and in the Loby phase OpponentLeft shows
        // no message.
        case MultiplayerMode::PlayWithFriends: mpGameSession = MPGameSessionType::Loby; break;
        case MultiplayerMode::RandomPlay:
            if (session) session->StartFindingMatch();
            break;
        case MultiplayerMode::FindingPlayer:
        case MultiplayerMode::ChallengeWaitingForPlayer:
            if (session) {
                // The same clearing that Start arranges through `matchScoresCleared` when the
                // screen exists.
                session->multiplayerScore(0);
                session->multiplayerOpponentScore(0);
            }
            mpGameSession = MPGameSessionType::Searching;
            break;
        case MultiplayerMode::AcceptChallenge: break;
    }
}

}  // namespace Tavrix::Game::Multiplayer
