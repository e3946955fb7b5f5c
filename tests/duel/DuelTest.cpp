// Two-player matches end to end: headless games, each its own process, play scripts against one real
// zonko-rooms on loopback (or against nothing, or their own service), and each must see its result.

#include "DuelProcesses.h"

namespace DuelTests {
namespace {

// Names the player and opens the two-player menu once the service answers.
std::string Connect(const std::string& nickname) {
    return "set player.playerName \"" + nickname + "\"\nwait 2.1\nbutton Multiplayer\n"
           "await 10 multiplayer.status ConnectedToLobby\nexpect screen MultiplayerMode\n";
}

// Plays the five questions of the match, every answer `right` or wrong (each once its input is open).
std::string PlayFive(bool right) {
    std::string script;
    for (int finished = 1; finished <= 5; ++finished) {
        script += std::string("await 10 status InSession\nwait 1.5\nanswer ") + (right ? "correct" : "wrong") + "\n";
        if (finished < 5) script += "await 10 multiplayer.finished " + std::to_string(finished) + "\n";
    }
    return script;
}

constexpr const char* kWinner =
    "await 20 screen MultiplayerWin\nwait 2.5\nexpect player.WinStreak_Multiplayer 1\nexpect player.Score 10\n"
    "expect player.TotalLives 10\n";
constexpr const char* kLoser =
    "await 20 screen MultiplayerLose\nwait 1\nexpect player.LoseStreak_Multiplayer 1\nexpect player.Score 0\n"
    "expect player.TotalLives 9\n";

// Marks in a game's output that the next phone may come now.
constexpr const char* kWaitingInRoom = "await 10 multiplayer.status JoinedRoom\ndump\n";
constexpr const char* kWaitingMark = "\"status\":\"JoinedRoom\"";

TEST_F(Duel, ARandomMatchEndsInAWinOnOnePhoneAndALostLifeOnTheOther) {
    StartRooms();
    StartGame("alice", Connect("Alice") + "button RandomPlay\n" + kWaitingInRoom + "await 20 multiplayer.phase InSession\n" +
                           "expect multiplayer.opponent Bobby\n" + PlayFive(true) + kWinner,
              ServiceUrl());
    ASSERT_TRUE(OutputHolds("alice", kWaitingMark, 15));
    StartGame("bobby", Connect("Bobby") + "button RandomPlay\nawait 20 multiplayer.phase InSession\n" +
                           "expect multiplayer.opponent Alice\n" + PlayFive(false) + kLoser,
              ServiceUrl());
    ExpectEveryScriptPasses();
}

TEST_F(Duel, FriendsWhoTypeEachOthersNicknameMeet) {
    StartRooms();
    const auto challenge = [](const std::string& me, const std::string& friendName, bool right) {
        return Connect(me) + "button PlayWithFriend\ntap Base/MultiplayerGamePanel/FriendPanel/Card/Field\ntype " +
               friendName + "\nbutton StartToJoinWithFriend\nawait 20 multiplayer.phase InSession\n" +
               "expect multiplayer.opponent " + friendName + "\n" + PlayFive(right) +
               (right ? kWinner : kLoser) + "expect player.friendHistory[0] " + friendName + "\n";
    };
    StartGame("alice", challenge("Alice", "Bobby", true), ServiceUrl());
    StartGame("bobby", challenge("Bobby", "Alice", false), ServiceUrl());
    ExpectEveryScriptPasses();
}

TEST_F(Duel, TheOpponentLeavingMidMatchGivesTheOtherTheWin) {
    StartRooms();
    StartGame("alice", Connect("Alice") + "button RandomPlay\n" + kWaitingInRoom + "await 20 multiplayer.phase InSession\n" +
                           "await 20 screen MultiplayerWin\nexpect player.WinStreak_Multiplayer 1\n",
              ServiceUrl());
    ASSERT_TRUE(OutputHolds("alice", kWaitingMark, 15));
    StartGame("bobby", Connect("Bobby") + "button RandomPlay\nawait 20 multiplayer.phase InSession\n"
                           "await 10 status InSession\nwait 1.5\nanswer correct\nquit\n",
              ServiceUrl());
    ExpectEveryScriptPasses();
}

TEST_F(Duel, ARematchPlaysInTheSameRoomWithTheSameMaster) {
    StartRooms();
    const std::string again = "await 10 multiplayer.phase WaitingForId\nawait 20 multiplayer.phase InSession\ndump\n";
    StartGame("alice", Connect("Alice") + "button RandomPlay\n" + kWaitingInRoom + "await 20 multiplayer.phase InSession\n" +
                           "dump\n" + PlayFive(true) + kWinner + "button Rematch\n" + again + PlayFive(true) +
                           "await 20 screen MultiplayerWin\nwait 2.5\nexpect player.WinStreak_Multiplayer 2\n",
              ServiceUrl());
    ASSERT_TRUE(OutputHolds("alice", kWaitingMark, 15));
    StartGame("bobby", Connect("Bobby") + "button RandomPlay\nawait 20 multiplayer.phase InSession\n" + PlayFive(false) +
                           kLoser + "await 20 popup.heading Rematch?\ntap PopUp/Shade/Card/Buttons/Yes\n" + again +
                           PlayFive(false) + "await 20 screen MultiplayerLose\nwait 1\nexpect player.TotalLives 8\n",
              ServiceUrl());
    ExpectEveryScriptPasses();
    // Alice's dumps in the first and in the second match: the same room, and she is its master both times.
    std::vector<json> rooms;
    for (const json& dump : Dumps("alice"))
        if (dump["multiplayer"]["phase"] == "InSession") rooms.push_back(dump["multiplayer"]["room"]);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]["name"], rooms[1]["name"]);
    EXPECT_EQ(rooms[0]["master"], true);
    EXPECT_EQ(rooms[1]["master"], true);
}

TEST_F(Duel, NoServiceAnsweringAsksForTheInternet) {
    const int nobody = TestServers::FreeLoopbackPort();
    StartGame("alice", Connect("Alice").substr(0, Connect("Alice").find("await")) +
                           "await 10 popup.text \"Please connect to the internet.\"\nexpect screen MainMenu\n"
                           "expect multiplayer.status Disconnected\nexpect mode SinglePlayer\n",
              "ws://127.0.0.1:" + std::to_string(nobody));
    ExpectEveryScriptPasses();
}

TEST_F(Duel, NobodyComingMakesItAComputerMatchWithAResult) {
    SetMultiplayer({{"waitTimeForRandomMPRandom", 2}});
    SetBot(1, 0);  // quick, and never right: a player who answers right wins
    StartGame("alice", Connect("Alice") + "button RandomPlay\nawait 20 multiplayer.computer true\n"
                           "await 20 multiplayer.phase InSession\nexpect multiplayer.room null\n" + PlayFive(true) +
                           // the computer of a new player has a main score of 50: a win is worth 20
                           "await 20 screen MultiplayerWin\nwait 2.5\nexpect player.WinStreak_Multiplayer 1\n"
                           "expect player.Score 20\n",
              "");
    ExpectEveryScriptPasses();
}

}  // namespace
}  // namespace DuelTests
