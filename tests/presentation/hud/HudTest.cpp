// What the screen shows of the player record and of the question in play: the counters and switches,
// the question header laid out for the game mode, how a paid option is paid, the free-life offer, the
// flying "+N" label and the welcome-back bonus on the main menu.

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/navigation/ScreenFixture.h"
#include "questions/BaseQuestion.h"
#include "questions/UI_Timer.h"

namespace ScreenTests {
namespace {

// Each test makes bare objects, binds them to the UI manager's fields, changes the player record,
// the session or the ads, and reads the objects back. What a test leaves unbound stays unset, so
// the code under test has to cope with missing labels.
class Hud : public ScreenLayer {
protected:
    Engine::Text* Label(const std::string& name) {
        return world.CreateGameObject(name)->AddComponent<Engine::Text>();
    }
    Engine::GameObject* Object(const std::string& name) { return world.CreateGameObject(name); }
    OnOffObjects Pair(const std::string& name) { return {Object(name + "On"), Object(name + "Off")}; }
    // On and Off each demand exactly one active face. A pair with both faces showing, or neither,
    // satisfies neither of them, so a failed On does not imply Off.
    static bool On(const OnOffObjects& pair) { return pair.onGO->activeSelf() && !pair.offGO->activeSelf(); }
    static bool Off(const OnOffObjects& pair) { return !pair.onGO->activeSelf() && pair.offGO->activeSelf(); }

    // A question on screen with the header bound: the number, the text and the timer.
    BaseQuestion& QuestionOnScreen(bool timed, QPattern pattern = QPattern::QuestionAnd4Answers) {
        // The session keeps the address of the fixture's one question, so a test can alter the
        // question on screen later by writing to that member.
        question.Question = "What is heavier?";
        question.HasTimerValue = timed;
        question.TimeForQuestion = 7.4f;
        question.Pattern = pattern;
        session->CurrentQuestion = &question;
        ui->questionText = Label("Question");
        ui->_questionNo = Label("Number");
        auto* timer = Object("Timer")->AddComponent<UI_Timer>();
        timer->TimerText = Label("TimerText");
        ui->_uiTimer = timer;
        return question;
    }

    BaseQuestion question;
};

TEST_F(Hud, TheCountersShowTheRecordAndSkipUnsetLabels) {
    auto* lives = Label("Lives");
    auto* score = Label("Score");
    auto* scorePro = Label("ScorePro");
    auto* attempts = Label("Attempts");
    auto* levels = Label("Levels");
    auto* name = Label("Name");
    auto* plus = Object("Plus");
    // Hidden beforehand, so that finding it active further down proves the record's change
    // switched it on.
    plus->SetActive(false);
    // The empty entry stands before the real one here and after it in the score list: an unset
    // label must neither crash the update nor end it early.
    ui->_liveText = {{}, lives};
    ui->_scoreTexts = {score, {}};
    ui->_scoreTextPros = {scorePro};
    ui->_overallAttempts = {{}, attempts};
    ui->_remainingLevels = {levels};
    ui->_playerIDs = {{}, name};
    ui->_plusInLifeScreen = {{}, plus};

    // The labels are bound before the first setter runs, since the setters alone update them;
    // nothing here asks for a refresh.
    data->totalLives(-3);
    data->score(1250);
    data->overallAttemptsTaken(12);
    data->remainingLevels(7);
    data->SetPlayerName("Zed");
    EXPECT_EQ(lives->text, "0") << "the record clamps, the label shows what it holds";
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_EQ(score->text, "Score: 1250");
    EXPECT_EQ(scorePro->text, "Score: 1250");
    EXPECT_EQ(attempts->text, "Total Attempts: 12");
    EXPECT_EQ(levels->text, "Remaining Levels: 7");
    EXPECT_EQ(name->text, "Zed");
}

TEST_F(Hud, TheSwitchesShowOneFaceAndTheSoundFollows) {
    ui->_musicButton = {Pair("MusicMenu"), Pair("MusicPause")};
    ui->_sfxButton = {Pair("Sfx")};
    ui->_localPushButton = {Pair("Push")};
    ui->_testModeButton = Pair("Test");
    ui->_testModeStartWith = Object("StartWith");
    // Binding alone paints nothing, so the refresh brings the new pairs in line with the record,
    // which starts with music on and test mode off.
    data->RefreshUI();
    EXPECT_TRUE(On(ui->_musicButton[0]) && On(ui->_musicButton[1]));
    EXPECT_TRUE(Off(ui->_testModeButton));
    EXPECT_FALSE(ui->_testModeStartWith->activeSelf());

    // Cleared after the refresh, so the muted entries checked below can only come from the
    // switches that follow.
    log.calls.clear();
    data->musicButton(false);
    data->sfxButton(false);
    // Flipped instead of set to a fixed value, so the test makes no assumption about the starting
    // state; the face is then compared with the record.
    data->localPushNotification(!data->localPushNotification());
    data->testMode(true);
    EXPECT_TRUE(Off(ui->_musicButton[0]) && Off(ui->_musicButton[1]));
    EXPECT_TRUE(Off(ui->_sfxButton[0]));
    EXPECT_EQ(On(ui->_localPushButton[0]), data->localPushNotification());
    EXPECT_TRUE(On(ui->_testModeButton));
    EXPECT_TRUE(ui->_testModeStartWith->activeSelf());
    EXPECT_TRUE(log.Has("music muted"));
    EXPECT_TRUE(log.Has("effects muted"));
}

TEST_F(Hud, TheResetIndicatorShowsWhetherTheProgressWasReset) {
    auto* image = Object("Reset")->AddComponent<Engine::Image>();
    ui->_resetDataImg = image;
    // Two separate sprite objects are enough, as the test only asks which of them the image holds.
    ui->_resetDoneSprite = std::make_shared<Engine::Sprite>();
    ui->_resetNotDoneSprite = std::make_shared<Engine::Sprite>();
    ui->ResetDataChanged(true);
    EXPECT_EQ(image->sprite, ui->_resetDoneSprite);
    ui->ResetDataChanged(false);
    EXPECT_EQ(image->sprite, ui->_resetNotDoneSprite);
}

TEST_F(Hud, TheQuestionTextSitsWhereTheModeAndTheTimerPutIt) {
    struct Case {
        GameMode mode;
        bool timed;
        Engine::Vector2 text;
        Engine::Vector2 timer;
    };
    // Only the single-player text moves with the timer, its y going from -35 to -85. In
    // multiplayer it stays at -85, and the timer's place depends on the mode alone.
    const Case cases[] = {
        {GameMode::SinglePlayer, false, {-73, -35}, {0, 0}},
        {GameMode::SinglePlayer, true, {-73, -85}, {0, 0}},
        {GameMode::Multiplayer, false, {0, -85}, {73, 0}},
        {GameMode::Multiplayer, true, {0, -85}, {73, 0}},
    };
    ui->_singlePlayerElements = {Object("Number pill")};
    ui->_multiPlayerElements = {Object("Opponent")};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + (c.timed ? " timed" : " untimed"));
        // Makes new labels and a new timer for each case, so a position left over from the case
        // before cannot pass the check.
        QuestionOnScreen(c.timed);
        data->currentGameMode(c.mode);
        // The index counts from zero and the label from one, so index 4 reads "Q-5".
        session->currentQuestionIndex = 4;
        ui->ShowGameplay(false);
        EXPECT_EQ(ui->questionText->rectTransform().anchoredPosition, c.text);
        // The place is checked for untimed questions too, where the timer is hidden but still laid
        // out.
        EXPECT_EQ(ui->_uiTimer->rectTransform().anchoredPosition, c.timer);
        EXPECT_EQ(ui->_uiTimer->gameObject().activeSelf(), c.timed);
        EXPECT_EQ(ui->_singlePlayerElements[0]->activeSelf(), c.mode == GameMode::SinglePlayer);
        EXPECT_EQ(ui->_multiPlayerElements[0]->activeSelf(), c.mode == GameMode::Multiplayer);
        EXPECT_EQ(ui->_questionNo->text, "Q-5");
        EXPECT_EQ(ui->questionText->text, "What is heavier?");
    }
}

TEST_F(Hud, TheTimerCountsDownExceptForTheSecondsCountingQuestion) {
    QuestionOnScreen(true);
    session->questionTimer = 10;
    session->timeTicker(3);  // the clock's second, which the screen listens to
    // Of 10 seconds 3 are gone, so 7 are left. For XYZSeconds the same tick shows the 3 seconds
    // passed instead.
    EXPECT_EQ(ui->_uiTimer->TimerText->text, "7");
    question.Pattern = QPattern::XYZSeconds;
    session->timeTicker(3);
    EXPECT_EQ(ui->_uiTimer->TimerText->text, "3");
}

TEST_F(Hud, APaidOptionIsPaidWithAVideoElseALifeElseNotAtAll) {
    auto* button = Object("Skip")->AddComponent<Engine::Button>();
    auto* icon = Object("Icon")->AddComponent<Engine::Image>();
    ui->_videoSprite = std::make_shared<Engine::Sprite>();
    ui->_lifeSprite = std::make_shared<Engine::Sprite>();
    struct Case {
        bool video;
        int lives;
        VideoLifeBaseReward paid;
        bool interactable;
        bool videoIcon;
        Engine::Color tint;
    };
    // With no video and no lives the option keeps the life picture, but the button is disabled and
    // the icon takes the inactive tint.
    const Case cases[] = {
        {true, 0, VideoLifeBaseReward::Video, true, true, ui->_activeImageColor},
        {false, 2, VideoLifeBaseReward::Life, true, false, ui->_activeImageColor},
        {false, 0, VideoLifeBaseReward::None, false, false, ui->_deactiveImageColor},
    };
    // The cases share one button and one icon, so each call has to set picture, tint and
    // interactable anew; the last row must undo what the second left.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.paid));
        ads->videoReady = c.video;
        data->totalLives(c.lives);
        // Emptied just before the call, so an offer in the log belongs to this case; one is
        // expected only when a video is ready.
        log.calls.clear();
        const auto paid = ui->CheckVideoLifeBased2xSkipReward(button, icon, Utility::Ad::RewardAdType::RewardSkipQuestion);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(button->interactable, c.interactable);
        EXPECT_EQ(icon->sprite, c.videoIcon ? ui->_videoSprite : ui->_lifeSprite);
        EXPECT_EQ(icon->color, c.tint);
        EXPECT_EQ(log.Has("ad offer AdMob RewardSkipQuestion"), c.video);
    }
}

TEST_F(Hud, TheFreeLifeButtonsLightUpOnceAVideoIsReady) {
    auto* button = Object("FreeLife")->AddComponent<Engine::Button>();
    ui->_freeLifeAdButtons = {{}, button};
    ui->ChangeLifeButtonVisual();
    world.Advance(0.3);
    EXPECT_FALSE(button->interactable);
    // The test adds no CanvasGroup of its own; the fading relies on the one the called code
    // supplies.
    EXPECT_FLOAT_EQ(button->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);

    ads->videoReady = true;
    world.time().timeScale(0);  // the check waits in real time
    // One full check interval and a margin, so at least one check falls after the video became
    // ready.
    world.Advance(ui->_freeLifeAdCheckSeconds + 0.5);
    EXPECT_TRUE(ui->isFreeLifeVideoAd());
    EXPECT_TRUE(button->interactable);
    EXPECT_FLOAT_EQ(button->GetComponent<Engine::CanvasGroup>()->alpha, 1);

    ads->videoReady = false;
    world.Advance(ui->_freeLifeAdCheckSeconds * 2);
    EXPECT_TRUE(ui->isFreeLifeVideoAd()) << "only the reward flow takes the flag down";
    // Setting the flag repaints the buttons by itself; no further call to ChangeLifeButtonVisual
    // is needed.
    ui->isFreeLifeVideoAd(false);
    EXPECT_FALSE(button->interactable);
}

TEST_F(Hud, TheFlyingLabelRisesInRealTimeAndGoes) {
    auto* label = Object("LifeFly");
    label->SetActive(false);
    ui->_lifeDecreaseImage = label;
    ui->_lifeAddRemoveCount = Label("Count");
    world.time().timeScale(0);
    // The label starts at y 600 and is sent along +y, so a y above 600 in mid-flight shows that it
    // moves while the game's time stands.
    ui->LifeCountUpdateFly("+3", {400, 600, 0}, {0, 1, 0});
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(ui->_lifeAddRemoveCount->text, "+3");
    EXPECT_EQ(ui->_lifeAddRemoveCount->color, Engine::Color::FromBytes(99, 44, 16));
    world.Advance(0.25);
    const float halfway = label->rectTransform().position().y;
    EXPECT_GT(halfway, 600);
    // By 0.55 seconds in all the flight is over; the hidden label still holds its last position,
    // which must be higher than the one read halfway.
    world.Advance(0.3);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_GT(label->rectTransform().position().y, halfway);
}

TEST_F(Hud, TheMainMenuOffersTheWelcomeBackBonusWhenItIsDue) {
    auto* popup = Object("WelcomeBack");
    popup->SetActive(false);
    ui->_welcomeBackPopup = popup;
    ui->_welcomeBackRewardText = Label("Reward");
    auto* test = Object("TakeTest");
    test->SetActive(false);
    ui->_takeTestBtn = test;
    AddScreen(ScreensEnum::MainMenu);

    screens->SetANewScreen(ScreensEnum::MainMenu);
    EXPECT_TRUE(test->activeSelf());
    EXPECT_FALSE(popup->activeSelf()) << "a new player has not been away";

    // Leaves the main menu before the bonus falls due, so the popup seen next is raised by the
    // direct call and not by entering the menu.
    screens->SetANewScreen(ScreensEnum::Pause);
    session->willGetWelcomeBackBonus(true);
    ui->ShowWelcomebackBonus();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(ui->_welcomeBackRewardText->text, "+ " + std::to_string(session->welcameBackRewardValue()));
    // Read right before the claim, so the final check proves that exactly one reward was added,
    // whatever number of lives the player had.
    const int before = data->totalLives();
    log.calls.clear();
    ui->ClaimWelcomebackBonus();
    // The lives are compared only after this wait, which leaves time for the claim to close the
    // popup and pay out.
    world.Advance(3);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(log.calls.front(), "sound click");
    EXPECT_EQ(data->totalLives(), before + session->welcameBackRewardValue());
}

}  // namespace
}  // namespace ScreenTests
