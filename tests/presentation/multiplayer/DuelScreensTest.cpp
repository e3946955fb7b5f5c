// The two-player screens in the whole game scene, driven through UIManager's operations as the match
// drives them: the friend history, the search and wait face, the opponent's card from a profile, the
// countdown, the rematch lock and the three results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/GameManager.h"
#include "multiplayer/MatchMessages.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "playerdata/GameDataManager.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/PlayedScene.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ScreenLook.h"

namespace {

using namespace Tavrix::Game;
using Multiplayer::MultiplayerGameplayType;
using Multiplayer::MultiplayerMode;

// Puts the player's record and the session into a known state, calls an operation of UIManager or
// the multiplayer panel, and reads the result from objects found by path. No real match runs:
// opponents, scores and room changes are fed in by hand. Open brings up the two-player panel in a
// given mode, Result shows an outcome without arguments, and at, text and shown look at the scene.
// The record and session are shared by all these steps, so values a screen displays are set before
// the call that draws them.
constexpr const char* kPanel = "Base/MultiplayerGamePanel";
constexpr const char* kHistory = "Base/MultiplayerGamePanel/FriendPanel/Card/History";
constexpr const char* kSearch = "Base/MultiplayerGamePanel/Search";

class DuelScreens : public PlayedScene {
protected:
    // An override replaces the base version, so the scene's own set-up has to be called
    // explicitly, and before the manager is added to its world.
    void SetUp() override {
        PlayedScene::SetUp();
        // The two-player buttons need the manager they press into.
        world.CreateGameObject("MultiplayerManager")->AddComponent<Multiplayer::MultiplayerManager>();
    }

    GameDataManager& record() const { return *GameDataManager::Me(); }
    GameManager& session() const { return *GameManager::Me(); }
    Multiplayer::MultiplayerUI& panel() const { return *ui().multiplayerUI; }
    // The object at "Base/…", shown or not.
    Engine::GameObject& at(const std::string& path) const {
        // The search starts at the Base object itself, so the prefix is cut off:
        // "Base/GamePlay/Pause" is looked up as "GamePlay/Pause". Every path passed in must
        // therefore begin with "Base/".
        auto* object = world.Find("Base")->FindChild(path.substr(std::string("Base/").size()));
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    std::string text(const std::string& path) const { return at(path).GetComponent<Engine::Text>()->text; }
    bool shown(const std::string& path) const { return Shown(path.c_str()); }

    // The mode is set before the screen appears, and the second of waiting lets the opening settle
    // before anything is read or tapped. Tests call this again with the panel already open to
    // check that it starts afresh.
    void Open(MultiplayerMode mode) {
        ui().SetMultiplayerUI(mode);
        ScreenManager::Me()->SetANewScreen(ScreensEnum::MultiplayerGamePanel);
        backend->Wait(1);
    }
    // Takes an operation without arguments, which fits losing and drawing; winning needs its
    // reward and is called directly. The wait is kept to 0.1 s so that a test can still see the
    // totals before they change.
    void Result(void (UIManager::*show)()) {
        (ui().*show)();
        backend->Wait(0.1);
    }
};

TEST_F(DuelScreens, TheFriendHistoryShowsAsManyNamesAsAreStoredUpToThree) {
    // None, one and four names cover the empty notice, a partly filled list and the limit: of the
    // four, Ann gets no button.
    const std::vector<std::vector<std::string>> histories = {{}, {"Kim"}, {"Kim", "Zara", "bob", "Ann"}};
    for (const auto& names : histories) {
        // Stored before the panel opens, since opening is what fills the buttons from the record.
        record().friendHistory(names);
        Open(MultiplayerMode::PlayWithFriends);
        SCOPED_TRACE(names.size());
        EXPECT_EQ(shown(kHistory), !names.empty());
        EXPECT_EQ(shown("Base/MultiplayerGamePanel/FriendPanel/Card/NoHistory"), names.empty());
        for (size_t i = 0; i < 3; ++i) {
            const std::string button = std::string(kHistory) + "/Friend" + std::to_string(i);
            EXPECT_EQ(shown(button), i < names.size());
            if (i < names.size()) EXPECT_EQ(text(button + "/Label"), names[i]);
        }
    }
}

TEST_F(DuelScreens, ARecentFriendTappedGoesIntoTheFieldWithTheTickOnIt) {
    record().friendHistory({"Kim", "Zara"});
    Open(MultiplayerMode::PlayWithFriends);
    EXPECT_FALSE(shown(std::string(kHistory) + "/Tick"));
    // Friend buttons count from zero, so Friend1 is the second name, Zara.
    Play(std::string("tap ") + kHistory + "/Friend1\n");
    EXPECT_EQ(panel().friendNickName->text(), "Zara");
    ASSERT_TRUE(shown(std::string(kHistory) + "/Tick"));
    // Tick and TickPoint have different parents, so their world positions are compared; anchored
    // positions would be relative to different places.
    const auto tick = at(std::string(kHistory) + "/Tick").rectTransform().position();
    const auto point = at(std::string(kHistory) + "/Friend1/TickPoint").rectTransform().position();
    EXPECT_NEAR(tick.x, point.x, 0.5f);
    EXPECT_NEAR(tick.y, point.y, 0.5f);

    // Opening the panel again starts with an empty field and no tick.
    Open(MultiplayerMode::PlayWithFriends);
    EXPECT_EQ(panel().friendNickName->text(), "");
    EXPECT_FALSE(shown(std::string(kHistory) + "/Tick"));
}

TEST_F(DuelScreens, FindingAndWaitingShareTheTitleAndEachHasItsBottomLine) {
    const std::pair<MultiplayerMode, const char*> modes[] = {
        {MultiplayerMode::FindingPlayer, "Looking for a zonko to race"},
        {MultiplayerMode::ChallengeWaitingForPlayer, "Waiting for your friend to turn up"},
    };
    for (const auto& [mode, bottom] : modes) {
        Open(mode);
        SCOPED_TRACE(bottom);
        EXPECT_EQ(text(std::string(kSearch) + "/Title"), "Who is the bigger zonko?");
        EXPECT_EQ(text(std::string(kSearch) + "/TitleShadow"), "Who is the bigger zonko?");
        // Only the beginning is compared, because the label may already have grown dots during the
        // second spent in Open.
        EXPECT_EQ(text(std::string(kSearch) + "/Progress").rfind(bottom, 0), 0u) << text(std::string(kSearch) + "/Progress");
        EXPECT_FALSE(shown(std::string(kSearch) + "/Cards"));
        EXPECT_FALSE(shown("Base/MultiplayerGamePanel/FriendPanel"));
        EXPECT_TRUE(shown(std::string(kSearch) + "/Cancel"));
        EXPECT_TRUE(panel()._cancelFindMatchButton->interactable);
        EXPECT_FALSE(panel()._backButton->interactable);
        EXPECT_TRUE(ui()._myAvatarAnimator->enabled());
        EXPECT_TRUE(ui()._opponentAvatarAnimator->IsInState(UIManager::kAvatarFindState));
    }
    // The progress text grows its dots while it waits.
    const std::string before = text(std::string(kSearch) + "/Progress");
    // A full second always covers a dot step, and neighbouring steps differ, so the text must
    // change whatever number of dots it had.
    backend->Wait(1);
    EXPECT_NE(text(std::string(kSearch) + "/Progress"), before);
}

TEST_F(DuelScreens, AnOpponentInTheRoomReplacesTheProgressWithTheCardsUntilItLeaves) {
    Open(MultiplayerMode::FindingPlayer);
    // Called on the panel itself, so the change of face is checked without a room or a connection.
    panel().AnotherUserConnected();
    EXPECT_TRUE(shown(std::string(kSearch) + "/Cards"));
    EXPECT_FALSE(shown(std::string(kSearch) + "/Progress"));
    EXPECT_FALSE(shown(std::string(kSearch) + "/Cancel"));
    panel().AnotherUserLeave();
    EXPECT_TRUE(shown(std::string(kSearch) + "/Cancel"));
    EXPECT_TRUE(panel()._cancelFindMatchButton->interactable);
}

// The opponent's card from the profile it sent; the player's own main score is 100.
TEST_F(DuelScreens, TheOpponentCardShowsWhatItsProfileCarries) {
    // One profile as the peer sends it, picture index, main score and name joined by "&", followed
    // by what each part of the card must read.
    struct Case {
        const char* profile;
        const char* avatar;
        const char* score;
        const char* name;
        const char* reward;
    };
    // The rewards are measured against the own score of 100: an opponent 20 above it is worth 14
    // and one 50 above it 20, while both opponents below it are worth 10. The last name also shows
    // that a space inside it survives.
    const Case cases[] = {
        {"3&120&Kim", "avatars.3", "Score: 120", "Kim", "14"},
        {"x&150&Kim", "avatars.0", "Score: 150", "Kim", "20"},   // not a number: picture 0
        {"99&5&Zara", "avatars.0", "Score: 5", "Zara", "10"},    // no such picture: picture 0
        {"-4&abc&Bo b", "avatars.0", "Score: 0", "Bo b", "10"},  // a score that is not a number reads 0
    };
    // Name and score are stored before the profiles arrive, because the card shows the player's
    // side too and the reward depends on both scores.
    record().playerNickname("Zonkomaster");
    record().score(100);
    Open(MultiplayerMode::FindingPlayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // All profiles go to the same open card, so each one must overwrite everything the one
        // before it left.
        ui().OpponentAvatarNMainScoreReceived(c.profile);
        EXPECT_EQ(ui()._opponentAvatar->sprite->name, c.avatar);
        EXPECT_FALSE(ui()._opponentAvatarAnimator->enabled());
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/OpponentName"), c.name);
        // The name goes to the search card and to the duel display in one step, so play does not
        // have to fetch it again.
        EXPECT_EQ(text("Base/GamePlay/Duel/OpponentName/Text"), c.name);
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/OpponentScore"), c.score);
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/MyName"), "Zonkomaster");
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/MyScore"), "Score: 100");
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/Reward/Value"), c.reward);
        EXPECT_EQ(text(std::string(kSearch) + "/Cards/Reward/Shadow"), c.reward);
        EXPECT_EQ(session().multiplayerFriendNickname, c.name);
    }
    // A profile without its three fields is the peer's fault: the card stays as it was.
    ui().OpponentAvatarNMainScoreReceived("3&120");
    // These values come from the last complete profile, "-4&abc&Bo b": its name and the 0 its
    // unreadable score became. Had the short one been taken in part, the score would read 120.
    EXPECT_EQ(text(std::string(kSearch) + "/Cards/OpponentName"), "Bo b");
    EXPECT_EQ(session().multiplayerOpponentMainScore, 0);
}

TEST_F(DuelScreens, TheOwnAvatarIsDrawnFromThePicturesAndStopsShuffling) {
    Open(MultiplayerMode::FindingPlayer);
    ASSERT_EQ(ui().monkeyAvatarCount(), 8);
    // Each round asks for an avatar anew; repeating it checks the range, and that the picture
    // shown is the one the returned index names, over more than one draw.
    for (int i = 0; i < 20; ++i) {
        const int32_t index = ui().GetNSendMyAvatar();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, ui().monkeyAvatarCount());
        EXPECT_EQ(ui()._myAvatar->sprite, ui().GetMonekyAvatar(index));
    }
    // Choosing the own picture stops only the own shuffle. The opponent's runs on until
    // StopAvatarAnimations, or, as in the profile test, until a profile arrives.
    EXPECT_FALSE(ui()._myAvatarAnimator->enabled());
    EXPECT_TRUE(ui()._opponentAvatarAnimator->enabled());
    ui().StopAvatarAnimations();
    EXPECT_FALSE(ui()._opponentAvatarAnimator->enabled());
}

TEST_F(DuelScreens, TheCountdownShowsMinutesAndSecondsOfTheHour) {
    // Whole hours drop out: 3675 s is one hour, one minute and 15 seconds and reads 01:15, just as
    // 75 does, and 3600 reads 00:00. A negative count is shown as zero.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00"}, {75, "01:15"}, {600, "10:00"}, {59, "00:59"}, {3600, "00:00"}, {3675, "01:15"}, {-3, "00:00"},
    };
    for (const auto& [seconds, shown] : cases) {
        ui().SetMultiplayerTimerText(seconds);
        EXPECT_EQ(text("Base/GamePlay/Header/Countdown/Text"), shown) << seconds;
    }
}

// The session announces the match countdown; the HUD ticks only while its countdown is on screen.
TEST_F(DuelScreens, TheSessionsCountdownReachesTheHudWithItsTick) {
    auto& tick = *SoundController::Me()->timer;
    // Goes through the session's announcement instead of calling the UI. The label follows even
    // though the gameplay screen is not open, but the sound stays silent.
    session().multiplayerCountdown(75);
    EXPECT_EQ(text("Base/GamePlay/Header/Countdown/Text"), "01:15");
    EXPECT_FALSE(tick.isPlaying());
    record().currentGameMode(GameMode::Multiplayer);
    Play("button Regular\nwait 1\n");
    // Starting play with the Regular button leaves the mode on single player, so it is set back
    // before the display is arranged for it.
    record().currentGameMode(GameMode::Multiplayer);
    ui().ShowHideElementsOfGameplayAccordingToMode();
    // Silence is made certain first, so that the tick heard below can only come from the countdown
    // announced next.
    ASSERT_FALSE(tick.isPlaying());
    session().multiplayerCountdown(74);
    EXPECT_EQ(text("Base/GamePlay/Header/Countdown/Text"), "01:14");
    EXPECT_TRUE(tick.isPlaying());
}

TEST_F(DuelScreens, TheMatchHudShowsBothScoresInTwoPlayerPlayOnly) {
    const std::vector<std::string> hud = {"Base/GamePlay/Duel/MyCard", "Base/GamePlay/Duel/OpponentCard",
                                          "Base/GamePlay/Duel/MyName", "Base/GamePlay/Duel/OpponentName",
                                          "Base/GamePlay/Header/Countdown"};
    // Two-player mode comes first, so the single-player pass also has to hide what the first one
    // showed.
    for (GameMode mode : {GameMode::Multiplayer, GameMode::SinglePlayer}) {
        record().currentGameMode(mode);
        Play("button Regular\nwait 1\n");
        if (mode == GameMode::Multiplayer) record().currentGameMode(mode);  // the test button plays single
        // Visibility is worked out from the mode when this is called, so it has to follow the
        // change of mode.
        ui().ShowHideElementsOfGameplayAccordingToMode();
        for (const auto& path : hud) EXPECT_EQ(shown(path), mode == GameMode::Multiplayer) << path;
        EXPECT_EQ(shown("Base/GamePlay/Pause"), mode == GameMode::SinglePlayer);
    }
    // The loop ends in single-player mode with the duel display hidden, yet the labels still take
    // the scores. The same call also fills the drawn screen, which therefore needs no scores of
    // its own when it opens.
    ui().MultiplayerScoreChanged(240);
    ui().MultiplayerOpponentScoreChanged(180);
    EXPECT_EQ(text("Base/GamePlay/Duel/MyCard/Score"), "240");
    EXPECT_EQ(text("Base/GamePlay/Duel/OpponentCard/Score"), "180");
    EXPECT_EQ(text("Base/MultiplayerDrawn/Card/Scores/Mine"), "240");
    EXPECT_EQ(text("Base/MultiplayerDrawn/Card/Scores/Theirs"), "180");
}

// Rematch is for a person still in the room; after a computer match the buttons stay locked.
TEST_F(DuelScreens, RematchIsOfferedOnlyWithAPersonStillInTheRoom) {
    struct Case {
        MultiplayerGameplayType opponent;
        bool alone;
        bool allowed;
    };
    // All four combinations of opponent and occupancy; only a person who is still there unlocks
    // the buttons.
    const Case cases[] = {{MultiplayerGameplayType::Person, false, true},
                          {MultiplayerGameplayType::Person, true, false},
                          {MultiplayerGameplayType::AI, false, false},
                          {MultiplayerGameplayType::AI, true, false}};
    // One button for each result screen. The fixed count also keeps the loop below from passing on
    // an empty list.
    ASSERT_EQ(ui()._rematchButtons.size(), 3u);
    for (const Case& c : cases) {
        // The kind of opponent is set first, because the occupancy call is what decides the
        // buttons and it reads that value.
        session().currentMultiplayerGameplay = c.opponent;
        ui().RoomOccupancyChanged(c.alone);
        for (const auto& button : ui()._rematchButtons) {
            EXPECT_EQ(button->interactable, c.allowed);
            EXPECT_EQ(button->gameObject().FindChild("Lock")->activeSelf(), !c.allowed);
        }
    }
}

TEST_F(DuelScreens, AWinCountsTheMainScoreUpByTheReward) {
    record().score(100);
    const int lives = record().totalLives();
    // Supplies the name Kim for the result line, so it must come before the result is shown.
    ui().OpponentAvatarNMainScoreReceived("1&150&Kim");
    ui().MultiplayerWin(20);
    // Short enough to catch the screen and its "+20" while the score is still 100; the count to
    // 120 comes after that.
    backend->Wait(0.2);
    EXPECT_EQ(screen(), ScreensEnum::MultiplayerWin);
    EXPECT_EQ(text("Base/MultiplayerWin/Card/Value/Text"), "+20");
    EXPECT_EQ(text("Base/MultiplayerWin/Card/Line"), "Kim is bigger zonko than you");
    EXPECT_EQ(record().score(), 100);
    backend->Wait(3);
    EXPECT_EQ(record().score(), 120);
    EXPECT_EQ(record().totalLives(), lives);
}

TEST_F(DuelScreens, ALossCostsOneLifeWithAFlyingMinusOne) {
    record().score(100);
    const int lives = record().totalLives();
    ui().OpponentAvatarNMainScoreReceived("1&150&Kim");
    Result(&UIManager::MultiplayerLose);
    EXPECT_EQ(screen(), ScreensEnum::MultiplayerLose);
    EXPECT_EQ(text("Base/MultiplayerLose/Card/Value/Text"), "-1");
    EXPECT_EQ(text("Base/MultiplayerLose/Card/Line"), "You are bigger zonko than Kim");
    // At 0.1 s the "-1" is on the card but the life is not yet taken. It goes within the next half
    // second, along with the flying label.
    EXPECT_EQ(record().totalLives(), lives);
    backend->Wait(0.5);
    EXPECT_EQ(record().totalLives(), lives - 1);
    EXPECT_TRUE(shown("Base/Hud/LifeFly"));
    EXPECT_EQ(text("Base/Hud/LifeFly/Text"), "-1");
    // The longer wait makes sure that the end of the flight does not take a second life.
    backend->Wait(2);
    EXPECT_EQ(record().totalLives(), lives - 1);
    EXPECT_EQ(record().score(), 100);
}

TEST_F(DuelScreens, ADrawCostsNothingAndPaysNothing) {
    record().score(100);
    const int lives = record().totalLives();
    Result(&UIManager::MultiplayerDraw);
    EXPECT_EQ(screen(), ScreensEnum::MultiplayerDrawn);
    // As long as the wait after a win, so a payment that came late would be noticed here too.
    backend->Wait(3);
    EXPECT_EQ(record().totalLives(), lives);
    EXPECT_EQ(record().score(), 100);
}

// Every button of the two-player screens presses its ButtonID through the central dispatch.
TEST_F(DuelScreens, EveryButtonPressesItsButtonID) {
    // The IDs are read from the components and nothing is pressed, so no match starts and buttons
    // on hidden screens can be checked as well.
    const std::pair<const char*, ButtonID> buttons[] = {
        {"Base/MultiplayerMode/Card/Modes/Random", ButtonID::RandomPlay},
        {"Base/MultiplayerMode/Card/Modes/Friend", ButtonID::PlayWithFriend},
        {"Base/MultiplayerMode/Card/Back", ButtonID::BackFromMultiplayer},
        {"Base/MultiplayerGamePanel/FriendPanel/Card/Me/Share", ButtonID::ShareFromMultiplayer},
        {"Base/MultiplayerGamePanel/FriendPanel/Card/Challenge", ButtonID::StartToJoinWithFriend},
        {"Base/MultiplayerGamePanel/FriendPanel/Card/Back", ButtonID::BackWithinMultiplayer},
        {"Base/MultiplayerGamePanel/Search/Cancel", ButtonID::CancelFindingMatch},
    };
    for (const auto& [path, id] : buttons) {
        const auto* dispatch = at(path).GetComponent<Scene::Look::DispatchButton>();
        ASSERT_NE(dispatch, nullptr) << path;
        EXPECT_EQ(dispatch->id, id) << path;
    }
    // The three result cards share one button row, so the paths are built from the screen name, as
    // in "Base/MultiplayerWin/Card/Buttons/Rematch", which makes nine checks in all.
    for (const char* result : {"MultiplayerWin", "MultiplayerLose", "MultiplayerDrawn"}) {
        const std::string card = std::string("Base/") + result + "/Card/Buttons/";
        const std::pair<const char*, ButtonID> row[] = {
            {"Rematch", ButtonID::Rematch}, {"FindNew", ButtonID::FindNewFromMultiplayer}, {"Home", ButtonID::Home}};
        for (const auto& [name, id] : row)
            EXPECT_EQ(at(card + name).GetComponent<Scene::Look::DispatchButton>()->id, id) << card << name;
    }
}

// The mode menu's plates reach the two-player screen in the mode they name.
TEST_F(DuelScreens, TheModeMenuOpensTheFriendPanel) {
    ScreenManager::Me()->SetANewScreen(ScreensEnum::MultiplayerMode);
    backend->Wait(1);
    // A real tap, so the button, the dispatch of its ID and the change of screen are tried
    // together, where the ID test above only reads the wiring.
    Play("tap Base/MultiplayerMode/Card/Modes/Friend\nwait 1\n");
    EXPECT_EQ(screen(), ScreensEnum::MultiplayerGamePanel);
    EXPECT_EQ(panel().mode(), MultiplayerMode::PlayWithFriends);
    EXPECT_TRUE(shown("Base/MultiplayerGamePanel/FriendPanel"));
    EXPECT_TRUE(shown("Base/Hud/LivesBottom"));
}

}  // namespace
