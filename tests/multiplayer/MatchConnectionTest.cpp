// The two-player manager on the in-process room service, against a second client that plays the other
// phone (and, where a test needs it, a misbehaving one): matchmaking, the start handshake, the opponent
// leaving, the rematch, and events that must change nothing.

#include "MatchFixture.h"

#include <utility>

namespace MatchTests {
namespace {

// Adds the other phone to the match fixture as a second client on the same in-process service. It
// enters the lobby by itself once connected and records what it receives, with score updates kept
// apart so that the other codes can be compared as an exact list. A test usually calls
// MeetInARandomRoom, then PlayThroughTheHandshake, then raises events as the peer and runs frames
// with RunBoth until they have taken effect. Nothing moves between those runs, which lets a test
// arrange several events before any is handled. The bad-event tests further down need no peer and
// call OnEvent directly.
class Connected : public Match {
protected:
    Connected() {
        peer->OnConnectedToMaster.Subscribe([this] { peer->JoinLobby(); });
        peer->OnEvent.Subscribe([this](uint8_t code, const MatchPayload& payload, int) {
            // A score update must carry an int32_t: std::get throws on any other kind of payload,
            // which would fail the test.
            if (code != static_cast<uint8_t>(OPCode::ScoreUpdate)) received.emplace_back(code, payload);
            else scores.push_back(std::get<int32_t>(payload));
        });
    }

    // Frames for `seconds`, the other phone's service included.
    void RunBoth(double seconds) {
        // Time is counted in frames of a sixtieth of a second, so 0.2 seconds are 12 frames,
        // however long they really take.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            peer->Service();
            world.RunFrame(1 / 60.0f);
        }
    }
    // The player searches at random and waits alone; the other phone joins that room.
    void MeetInARandomRoom() {
        // The player must be alone in the room before the peer connects. That makes the player the
        // room's creator, and the tests rely on the creator drawing the question set.
        connection->Connect();
        RunBoth(0.2);
        ASSERT_EQ(connection->status(), ConnectionStatus::ConnectedToLobby);
        session->StartFindingMatch();
        RunBoth(0.2);
        ASSERT_EQ(connection->PlayerCount(), 1);
        peer->ConnectUsingSettings({}, kGameVersion);
        RunBoth(0.2);
        // The filter must match the type of the room that the player's random search opened, or
        // the peer would not be let into it.
        peer->JoinRandomRoom({{"type", "random"}}, 2);
        RunBoth(0.2);
        ASSERT_EQ(connection->PlayerCount(), 2);
    }
    // The start handshake from the other phone's side, up to the running match.
    void PlayThroughTheHandshake() {
        peer->RaiseEvent(static_cast<uint8_t>(OPCode::UpdateAvatarNMainScore), std::string("3&120&Bob"));
        // The wait outlasts the countdown that begins once the profile has arrived, at the end of
        // which the player sends the question set. Confirming the set any earlier would answer
        // something not yet sent.
        RunBoth(3.2);
        peer->RaiseEvent(static_cast<uint8_t>(OPCode::OpponentReceivedIndex), std::monostate{});
        RunBoth(0.2);
    }
    std::vector<uint8_t> Codes() const {
        std::vector<uint8_t> codes;
        for (const auto& [code, payload] : received) codes.push_back(code);
        return codes;
    }

    // Made by the member initialiser, so it exists before the constructor's body subscribes to its
    // events.
    std::unique_ptr<Engine::INetworkService> peer = world.System<Engine::Network>().NewInProcessClient();
    std::vector<std::pair<uint8_t, MatchPayload>> received;  // what the other phone got, score updates aside
    std::vector<int32_t> scores;                              // the score updates it got
};

TEST_F(Connected, TheRoomsCreatorDrawsTheSetAndStartsBothMatches) {
    MeetInARandomRoom();
    // Meeting in a room is not yet a match: the session stays in Searching until the handshake is
    // complete.
    EXPECT_EQ(connection->mpGameSession, MPGameSessionType::Searching);
    ASSERT_EQ(Codes(), std::vector<uint8_t>{10}) << "the player's profile goes to the newcomer";
    EXPECT_TRUE(ParseProfileString(std::get<std::string>(received[0].second)).has_value());
    PlayThroughTheHandshake();
    EXPECT_EQ(session->multiplayerFriendNickname, "Bob");
    EXPECT_EQ(session->multiplayerOpponentMainScore, 120);
    EXPECT_TRUE(log.Has("card 3&120&Bob"));
    // The order is the handshake itself: 10 is the player's profile, 3 the question set and 2 the
    // start, which goes out only after the peer has confirmed the set.
    ASSERT_EQ(Codes(), (std::vector<uint8_t>{10, 3, 2}));
    const int32_t set = std::get<int32_t>(received[1].second);
    // Sets are five questions long, so a set begins at a multiple of five. The player must stand
    // on the same number that was sent, or the two phones would ask different questions.
    EXPECT_EQ(set % 5, 0);
    EXPECT_EQ(session->_currentMultiplayerQuestion, set);
    EXPECT_EQ(connection->mpGameSession, MPGameSessionType::InSession);
    EXPECT_TRUE(session->isGameStarted);
}

TEST_F(Connected, ACountUpSendsEveryNewScoreOnceAndEndsOnTheWholeGain) {
    MeetInARandomRoom();
    PlayThroughTheHandshake();
    // Clears updates from the handshake, so that the checks cover this one count-up.
    scores.clear();
    Finish(true, 7);
    RunBoth(0.2);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back(), 86);
    // The search looks for a neighbour pair in which the earlier score is equal to or above the
    // later one. Finding none means that the scores rise strictly, with no value sent twice.
    EXPECT_TRUE(std::adjacent_find(scores.begin(), scores.end(), std::greater_equal<>()) == scores.end())
        << ::testing::PrintToString(scores);
}

TEST_F(Connected, TheOpponentLeavingMidMatchIsAWin) {
    MeetInARandomRoom();
    PlayThroughTheHandshake();
    ASSERT_TRUE(session->isGameStarted);
    peer->LeaveRoom();
    // The result does not have to come at once, so the run leaves a second and a half for it.
    RunBoth(1.5);
    EXPECT_TRUE(log.Has("win +34")) << ::testing::PrintToString(log.calls);
    EXPECT_TRUE(session->amIAloneInRoom());
}

TEST_F(Connected, BothFinalScoresDecideOnBothPhones) {
    MeetInARandomRoom();
    PlayThroughTheHandshake();
    // Five answers end the player's match. The peer has sent no final score yet, so the waiting
    // popup must appear instead of a result.
    for (int i = 0; i < 5; ++i) Finish(true, 1);
    ASSERT_TRUE(log.Has("popup Please wait.... | Your friend is still at work..."));
    RunBoth(0.2);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().first, static_cast<uint8_t>(OPCode::OpponentFinalScore));
    EXPECT_EQ(std::get<int32_t>(received.back().second), session->multiplayerScore());
    // The 5 is below what the player reached, so both phones can settle on the player's win from
    // the two final scores.
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::OpponentFinalScore), int32_t{5});
    RunBoth(0.2);
    EXPECT_TRUE(log.Has("win +34"));
    EXPECT_EQ(connection->mpGameSession, MPGameSessionType::Result);
    EXPECT_EQ(log.calls.back(), "win +34") << "the waiting popup is gone before the result";
}

TEST_F(Connected, ARematchStartsAgainInTheSameRoomWithTheSameMaster) {
    MeetInARandomRoom();
    PlayThroughTheHandshake();
    // The peer's final score is sent first, so the player's own last answer is all that is still
    // missing for the result.
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::OpponentFinalScore), int32_t{0});
    for (int i = 0; i < 5; ++i) Finish(true, 1);
    RunBoth(0.2);
    ASSERT_TRUE(log.Has("win +34"));
    const std::string room = connection->RoomName();
    // From here on the list holds the rematch alone, which makes the exact comparisons below
    // possible.
    received.clear();
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::RematchRequest), std::monostate{});
    RunBoth(0.2);
    ASSERT_TRUE(log.Has("popup Rematch? | Your friend wants a rematch. Accept?"));
    ui->PressYes();
    RunBoth(1.6);
    EXPECT_EQ(connection->RoomName(), room);
    // The player has to be the master still, because the master draws the question set when the
    // handshake is played again.
    EXPECT_TRUE(connection->IsMasterClient());
    // Accepting sends 6, and the profile follows as 10, just as for a newcomer. The handshake then
    // adds 3 and 2.
    ASSERT_EQ(Codes(), (std::vector<uint8_t>{6, 10}));
    PlayThroughTheHandshake();
    EXPECT_EQ(Codes(), (std::vector<uint8_t>{6, 10, 3, 2}));
    EXPECT_TRUE(session->isGameStarted);
}

// Plays one whole match that the player wins, then empties both records, so that a test sees only
// what happens after the result with both players still in the room.
class AfterAMatch : public Connected {
protected:
    AfterAMatch() {
        MeetInARandomRoom();
        PlayThroughTheHandshake();
        peer->RaiseEvent(static_cast<uint8_t>(OPCode::OpponentFinalScore), int32_t{0});
        for (int i = 0; i < 5; ++i) Finish(true, 1);
        RunBoth(0.2);
        received.clear();
        log.calls.clear();
    }
};

TEST_F(AfterAMatch, ARematchAskedWithoutALifeIsDeclinedAndOpensTheStore) {
    // With no life left, pressing Yes cannot accept: the peer hears 7, the refusal, instead of 6.
    // `lowOnLifeFor` records that a rematch was the reason for opening the store.
    data->totalLives(0);
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::RematchRequest), std::monostate{});
    RunBoth(0.2);
    ui->PressYes();
    RunBoth(0.2);
    EXPECT_EQ(Codes(), std::vector<uint8_t>{7});
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::MultiplayerRematchAccept);
    EXPECT_TRUE(log.Has("screen GetMoreLives"));
}

// The refusal comes from the peer this time, and the player is told by a popup instead of being
// left waiting.
TEST_F(AfterAMatch, ADeclinedRematchSaysSo) {
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::RematchRejected), std::monostate{});
    RunBoth(0.2);
    EXPECT_TRUE(log.Has("popup Oops | Your friend declined. What a spoilsport!"));
}

TEST_F(AfterAMatch, AnAcceptedRematchWithTheOpponentGoneEndsInItsLeaving) {
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::RematchAccepted), std::monostate{});
    // Both events are raised before any frame runs, so the acceptance is already out of date when
    // the player acts on it. The run is long enough for a delayed rematch to show itself.
    peer->LeaveRoom();
    RunBoth(2.0);
    EXPECT_TRUE(log.Has("popup  Oops! | Your friend’s status is unknown.")) << ::testing::PrintToString(log.calls);
    EXPECT_EQ(Codes(), std::vector<uint8_t>{}) << "no profile goes to an empty room";
}

TEST_F(Connected, TheJoinerLeavingDuringTheCountdownLeavesTheMatchUnstarted) {
    MeetInARandomRoom();
    peer->RaiseEvent(static_cast<uint8_t>(OPCode::UpdateAvatarNMainScore), std::string("3&120&Bob"));
    // Half a second is well inside the countdown. The 3.5 seconds after the peer leaves go past
    // its end, so a start that was still pending would be seen.
    RunBoth(0.5);
    peer->LeaveRoom();
    RunBoth(3.5);
    EXPECT_TRUE(log.Has("popup  Oops! | Your friend\u2019s status is unknown."));
    EXPECT_FALSE(session->isGameStarted);
    EXPECT_EQ(Codes(), std::vector<uint8_t>{10}) << "no question set is drawn for an empty room";
}

TEST_F(Connected, NobodyComingMakesItAComputerMatch) {
    connection->Connect();
    RunBoth(0.2);
    session->StartFindingMatch();
    RunBoth(0.2);
    // Tick stands for one second of waiting and is called directly, which passes the whole wait
    // without running its frames. The `<=` adds one tick beyond the full seconds, so the limit is
    // certainly reached.
    for (int second = 0; second <= static_cast<int>(session->_waitTimeForRandomMPRandom); ++second) session->Tick();
    EXPECT_EQ(session->currentMultiplayerGameplay, MultiplayerGameplayType::AI);
    // The computer match has a countdown of its own to run through before it counts as started.
    RunBoth(3.5);
    EXPECT_TRUE(session->isGameStarted);
    EXPECT_FALSE(connection->InRoom());
    EXPECT_EQ(data->currentGameMode(), GameMode::Multiplayer) << "the computer match plays on without a connection";
    EXPECT_TRUE(log.Has("screen GamePlay"));
}

TEST_F(Connected, CancellingWhileAJoinIsPendingLeavesAtOnceAndKeepsTheMenuClosed) {
    connection->Connect();
    RunBoth(0.2);
    // No frame runs between the search and the cancel, so the join has been asked for but not
    // answered. That is the state this test is about.
    session->StartFindingMatch();
    connection->cancelMatchFinding = true;
    session->CancelFindingmatch(true);
    // The first arrival in the lobby may have opened screens too. Clearing the log leaves only
    // what follows the cancel.
    log.calls.clear();
    RunBoth(0.5);
    EXPECT_FALSE(connection->InRoom());
    EXPECT_FALSE(log.Has("screen MultiplayerMode")) << "the lobby arrival after the leave opens nothing";
    // The flag must be cleared once it has done its work, or it would affect the next search as
    // well.
    EXPECT_FALSE(connection->cancelMatchFinding);
}

TEST_F(Connected, TheNicknameScreenKeepsARefusedNameAndConnectsWithAGoodOne) {
    auto* field = world.CreateGameObject("NicknameField")->AddComponent<Engine::InputField>();
    session->_nickNameField = field;
    data->playerNickname("");
    // Three characters are too few, and a refused name must not be stored, so the nickname stays
    // as it was.
    field->text("Bo!");
    session->AddNickName();
    EXPECT_TRUE(log.Has("popup Oops!!! | Nickname should be 4 to 8 characters my friend!"));
    EXPECT_EQ(data->playerNickname(), "");
    // The name has eight letters and a blank on each side, ten characters in all. It passes the
    // limit of eight, so the outer blanks do not count towards the length even though they are
    // stored.
    field->text(" Zonkster ");
    session->AddNickName();
    RunBoth(0.2);
    EXPECT_EQ(data->playerNickname(), " Zonkster ") << "stored as typed";
    EXPECT_EQ(connection->status(), ConnectionStatus::ConnectedToLobby);
    EXPECT_TRUE(log.Has("screen MultiplayerMode"));
}

// Brings the player into the lobby with a friend's name typed in, but sends no challenge, so a
// test can first prepare the room or change the name.
class FriendChallenge : public Connected {
protected:
    FriendChallenge() {
        auto* field = world.CreateGameObject("FriendField")->AddComponent<Engine::InputField>();
        ui->multiplayerFriendNickname = field;
        field->text("Bobby");
        connection->Connect();
        RunBoth(0.2);
    }
};

TEST_F(FriendChallenge, AFriendWhoNeverComesEndsTheWaitWithAPopup) {
    session->SendChallengeNWaitForFriend();
    RunBoth(2.2);  // the challenge's own delay, then the room
    // The room name is built from both nicknames in lower case, the friend's first, while the
    // session keeps the name as typed for display.
    ASSERT_EQ(connection->RoomName(), "bobby-kim");
    EXPECT_EQ(session->multiplayerFriendNickname, "Bobby");
    // Passes the friend's waiting time by direct ticks, one more than its full seconds, as in the
    // random search.
    for (int second = 0; second <= static_cast<int>(session->waitTimtForMPFriend_y); ++second) session->Tick();
    RunBoth(0.2);
    EXPECT_TRUE(log.Has("popup Oops! | Your friend did not join the game or nickname is incorrect."));
    EXPECT_FALSE(connection->InRoom());
    EXPECT_FALSE(session->currentMultiplayerGameplay == MultiplayerGameplayType::AI) << "a friend is never replaced";
}

TEST_F(FriendChallenge, AFriendAlreadyInAMatchIsBusy) {
    peer->ConnectUsingSettings({}, kGameVersion);
    RunBoth(0.2);
    // The room carries the very name the challenge will work out, so the player meets an existing
    // room and does not open a new one.
    peer->CreateRoom("bobby-kim", kMatchRoomOptions, {{"type", "friend"}});
    RunBoth(0.2);
    // Closing the room makes it look like a match in progress: it exists, but nobody else can
    // enter.
    peer->SetRoomOpen(false);
    RunBoth(0.2);
    session->SendChallengeNWaitForFriend();
    RunBoth(2.2);
    EXPECT_TRUE(log.Has("popup Sorry | Bobby is busy playing with someone else!!"));
    EXPECT_FALSE(connection->InRoom());
}

TEST_F(FriendChallenge, ATypedNicknameBreakingTheRuleIsRefused) {
    // Two characters are below the minimum of four, and the check must stop the challenge before
    // any room is entered.
    ui->multiplayerFriendNickname->text("Bo");
    session->SendChallengeNWaitForFriend();
    RunBoth(2.2);
    EXPECT_TRUE(log.Has("popup Oops!!! | Nickname should be 4 to 8 characters my friend!"));
    EXPECT_FALSE(connection->InRoom());
}

// ---- Events that must change nothing ------------------------------------------------------------------

struct BadEvent {
    // Also becomes the name of the test case, so it may hold only letters, digits and underscores
    // and must differ from the others.
    const char* what;
    uint8_t code;
    MatchPayload payload;
};

// Needs no second client, because the events are handed straight to the connection. That allows
// payloads which a well-behaved peer would not send.
class BadPeer : public Match, public ::testing::WithParamInterface<BadEvent> {};

TEST_P(BadPeer, ADroppedEventIsLoggedOnceAndTouchesNothing) {
    StartMatch();
    // Taken after the start, since starting a match may itself change the record.
    const std::string record = Record();
    connection->OnEvent(GetParam().code, GetParam().payload, 2);
    // More than a second of frames gives a delayed effect time to appear before the state is
    // compared.
    Run(1.1);
    EXPECT_EQ(connection->droppedEvents, 1);
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(session->multiplayerOpponentScore(), 0);
    EXPECT_FALSE(session->isOpponentGameOver);
    EXPECT_TRUE(session->isGameStarted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPeer,
    ::testing::Values(BadEvent{"TextScore", 0, std::string("100")}, BadEvent{"NoScore", 0, std::monostate{}},
                      BadEvent{"TextFinalScore", 1, std::string("9")}, BadEvent{"TextSet", 3, std::string("5")},
                      BadEvent{"NumberProfile", 10, int32_t{3}}, BadEvent{"ProfileWithoutName", 10, std::string("3&120")}),
    [](const auto& test) { return std::string(test.param.what); });

// Covers codes that the match does not act on. Unlike a known code with a bad payload, they are
// not counted as dropped.
class IgnoredEvent : public Match, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(IgnoredEvent, ChangesNothing) {
    StartMatch();
    const std::string record = Record();
    // The start writes to the log as well, so it is emptied to make sure that any call found later
    // comes from the event.
    log.calls.clear();
    connection->OnEvent(GetParam(), int32_t{7}, 2);
    Run(1.1);
    EXPECT_TRUE(log.calls.empty()) << ::testing::PrintToString(log.calls);
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(connection->droppedEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IgnoredEvent, ::testing::Values(uint8_t{8}, uint8_t{9}, uint8_t{11}, uint8_t{255}));

TEST_F(Match, AScoreFloodShowsTheLastScore) {
    StartMatch();
    // All 5000 updates arrive before a single frame runs, so the display has to end on the newest
    // one and not on a step along the way.
    for (int32_t score = 1; score <= 5000; ++score) connection->OnEvent(0, score, 2);
    Run(1.1);
    EXPECT_EQ(session->multiplayerOpponentScore(), 5000);
}

TEST_F(Match, AFinalScoreBeforeTheMatchDecidesNothing) {
    const std::string record = Record();
    // No match is running, so even a high final score like 999 must produce none of the three
    // results.
    connection->OnEvent(1, int32_t{999}, 2);
    Run(1.1);
    EXPECT_EQ(Record(), record);
    EXPECT_FALSE(log.Has("win +34") || log.Has("lose") || log.Has("draw"));
    // The early event must leave no mark on the next match, where it would make the opponent look
    // finished from the beginning.
    StartMatch();
    EXPECT_FALSE(session->isOpponentGameOver) << "the new match starts with the opponent still playing";
}

}  // namespace
}  // namespace MatchTests
