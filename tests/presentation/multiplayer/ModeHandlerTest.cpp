// The two-player screen's mode handler on its own, with recording doubles around it: what each mode
// asks of the match (the phase, the scores, a random search through the find-player button) and how
// SetMultiplayerUI starts the screen clean.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "multiplayer/MatchMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/navigation/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Multiplayer::MPGameSessionType;
using Multiplayer::MultiplayerMode;

// A MultiplayerUI on a bare panel is handed to UIManager and its two match events are subscribed,
// so a test can set a mode and read back what the screen asked for. Phases land in `phases`, score
// clears in `scoresCleared` and button presses in the shared `log`; all three pile up until a test
// clears them. Modes are set on the screen itself or through SetMultiplayerUI, which ends at the
// same screen because the constructor stored it in `ui->multiplayerUI`.
class ModeHandler : public ScreenLayer {
protected:
    ModeHandler() {
        auto* object = world.CreateGameObject("MultiplayerGamePanel");
        screen = object->AddComponent<Multiplayer::MultiplayerUI>();
        screen->_cancelFindMatchButton = world.CreateGameObject("Cancel", object)->AddComponent<Engine::Button>();
        screen->_backButton = world.CreateGameObject("Back", object)->AddComponent<Engine::Button>();
        screen->_panelPlayWithFriends = world.CreateGameObject("FriendPanel", object);
        screen->_randomFindWaitFriendScreen = world.CreateGameObject("Search", object);
        ui->multiplayerUI = screen;
        screen->matchPhaseSet.Subscribe([this](MPGameSessionType phase) { phases.push_back(phase); });
        screen->matchScoresCleared.Subscribe([this] { ++scoresCleared; });
        // Drops what building the panel may have recorded, so the log of a test starts with its
        // own actions.
        log.calls.clear();
    }
    Engine::Text* Label(const std::string& name) { return world.CreateGameObject(name)->AddComponent<Engine::Text>(); }

    Multiplayer::MultiplayerUI* screen = nullptr;
    std::vector<MPGameSessionType> phases;
    int scoresCleared = 0;
};

TEST_F(ModeHandler, EachModeSetsItsMatchPhase) {
    struct Case {
        MultiplayerMode mode;
        // An empty optional means the mode announces no phase at all, which differs from
        // announcing Loby.
        std::optional<MPGameSessionType> phase;
        bool clearsScores;
        bool searchShown, friendsShown;
    };
    const Case cases[] = {
        {MultiplayerMode::None, MPGameSessionType::Loby, false, false, false},
        {MultiplayerMode::RandomPlay, std::nullopt, false, false, false},
        {MultiplayerMode::FindingPlayer, MPGameSessionType::Searching, true, true, false},
        {MultiplayerMode::PlayWithFriends, MPGameSessionType::Loby, false, false, true},
        {MultiplayerMode::ChallengeWaitingForPlayer, MPGameSessionType::Searching, true, true, false},
    };
    // The cases share one screen, so what one row shows is the starting point of the next.
    // PlayWithFriends comes after FindingPlayer and therefore also proves that the search object
    // is hidden again.
    for (const Case& c : cases) {
        phases.clear();
        scoresCleared = 0;
        screen->mode(c.mode);
        SCOPED_TRACE(ToString(c.mode));
        EXPECT_EQ(screen->mode(), c.mode);
        // The whole list is compared, so a phase announced twice fails as well: FindingPlayer must
        // give exactly {Searching}, RandomPlay an empty list.
        EXPECT_EQ(phases, c.phase ? std::vector{*c.phase} : std::vector<MPGameSessionType>{});
        EXPECT_EQ(scoresCleared, c.clearsScores ? 1 : 0);
        EXPECT_EQ(screen->_randomFindWaitFriendScreen->activeSelf(), c.searchShown);
        EXPECT_EQ(screen->_panelPlayWithFriends->activeSelf(), c.friendsShown);
    }
    // Accepting a challenge leaves the screen as it was.
    phases.clear();
    // The last row left the search object shown, and the check below relies on that: it must still
    // be shown after this mode is set.
    screen->mode(MultiplayerMode::AcceptChallenge);
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(screen->_randomFindWaitFriendScreen->activeSelf());
}

TEST_F(ModeHandler, ARandomPlayStartsTheSearchAsTheFindPlayerButtonDoes) {
    screen->mode(MultiplayerMode::RandomPlay);
    // The button double notes the press and does nothing else, so no search really runs here; what
    // is tested is that the mode goes through the button dispatch.
    EXPECT_TRUE(log.Has("press FindPlayer"));
    EXPECT_FALSE(screen->_cancelFindMatchButton->interactable);
    EXPECT_FALSE(screen->_cancelFindMatchButton->gameObject().activeSelf());
}

TEST_F(ModeHandler, SetMultiplayerUIShowsTheOwnNicknameOnlyWithFriendsAndClearsTheCards) {
    auto* mine = Label("Mine");
    auto* theirs = Label("Theirs");
    auto* own = Label("OwnNickname");
    ui->_playerIDs = {own};
    // The second slot holds no label, so clearing the cards has to cope with an empty entry.
    ui->myMPNickname = {mine, {}};
    ui->opponentMPNickname = {theirs};
    ui->_myMainScore = Label("MyScore");
    ui->_opponentMainScore = Label("TheirScore");
    // Without old text a label nobody touched could pass the empty check below. The own nickname
    // is left out because it is shown or hidden, not cleared.
    for (auto* label : {mine, theirs, ui->_myMainScore.get(), ui->_opponentMainScore.get()}) label->text = "old";

    ui->SetMultiplayerUI(MultiplayerMode::PlayWithFriends);
    EXPECT_TRUE(own->gameObject().activeSelf());
    EXPECT_EQ(screen->mode(), MultiplayerMode::PlayWithFriends);
    for (auto* label : {mine, theirs, ui->_myMainScore.get(), ui->_opponentMainScore.get()}) EXPECT_EQ(label->text, "");
    // The nickname is visible from the call before, so this one has to hide it actively.
    ui->SetMultiplayerUI(MultiplayerMode::FindingPlayer);
    EXPECT_FALSE(own->gameObject().activeSelf());
    EXPECT_EQ(screen->mode(), MultiplayerMode::FindingPlayer);
}

}  // namespace
}  // namespace ScreenTests
