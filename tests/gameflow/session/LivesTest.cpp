// The lives economy: the counter effects, the get-more-lives flow and its continuations, the life
// video, restarting the level, the welcome-back bonus and the rewards paid on returning to the app.

#include "SessionFixture.h"

namespace SessionTests {
namespace {

// The cap is reached at 12 lives, as 12 × 0.125 is 1.5; 20 lives would need 2.5 seconds and are
// held to the same 1.5.
TEST(CounterEffect, TakesAnEighthOfASecondPerLifeAndAtMostOneAndAHalf) {
    EXPECT_FLOAT_EQ(GameManager::CounterEffectTime(1), 0.125f);
    EXPECT_FLOAT_EQ(GameManager::CounterEffectTime(8), 1.0f);
    EXPECT_FLOAT_EQ(GameManager::CounterEffectTime(12), 1.5f);
    EXPECT_FLOAT_EQ(GameManager::CounterEffectTime(20), 1.5f);
}

// The player starts with 10 lives, so the log reports the final 30 at once while the counter still
// has to climb there. Halfway through, the total should be near 20, and the bounds 14 and 26 leave
// room for frame steps. It is still short of 30 after 1.45 seconds and exact after 1.55. The save
// count shows one save per life gained, not one per frame.
TEST_F(Session, ATwentyLifeGrantCountsUpForOneAndAHalfSecondsSavingEachWholeNumber) {
    session->_rewardForVideoAdLife = 20;
    const int before = saves();
    session->WatchedVideoForLifeSuccess();
    EXPECT_TRUE(log.Has("item_acquired 5 20 30"));
    EXPECT_TRUE(log.Has("fly +20"));
    EXPECT_TRUE(log.Has("sound lifeEarned"));
    Run(0.75);
    EXPECT_GT(data->totalLives(), 14);
    EXPECT_LT(data->totalLives(), 26);
    Run(0.70);
    EXPECT_LT(data->totalLives(), 30);
    Run(0.10);
    EXPECT_EQ(data->totalLives(), 30);
    EXPECT_EQ(saves() - before, 20);
}

// Both the session's pause and a time scale of zero are applied, so the counter has to run on
// unscaled time to get from 10 to 14.
TEST_F(Session, TheCounterRunsOnWhileTheGameIsPaused) {
    session->Pause();
    world.time().timeScale(0);
    session->LivesAddDedcutCounterEffect(4, 0.5f);
    Run(0.6);
    EXPECT_EQ(data->totalLives(), 14);
}

// With no lives, question 12 is not started; the reason is kept in lowOnLifeFor. After the video
// the counter runs first, and only a further delay brings gameplay back at the same question and
// clears the reason.
TEST_F(Session, WithoutLivesAQuestionOpensGetMoreLivesAndTheVideoContinuesTheTest) {
    data->totalLives(0);
    PlayAt(12);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    EXPECT_TRUE(log.Has("get-more-lives options TakeATest"));
    EXPECT_TRUE(session->toStoreFromGameplayDueToLackOfFunds);
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::TakeATest);
    session->WatchedVideoForLifeSuccess();
    Run(0.6);  // the counter effect
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    Run(0.6);  // and half a second more
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GamePlay);
    EXPECT_EQ(session->currentQuestionIndex, 12);
    EXPECT_EQ(session->status(), GameStatus::InSession);
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::None);
}

// The life is taken as soon as the answer is wrong, but the screen changes only after
// ResumeAfterFailOrRidicule.
TEST_F(Session, TheLastLifeLostOnAWrongAnswerLeadsToGetMoreLivesWithTheRestartOption) {
    data->totalLives(1);
    PlayAt(12);
    AnswerWrong();
    EXPECT_EQ(data->totalLives(), 0);
    session->ResumeAfterFailOrRidicule();
    Run(0.05);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    EXPECT_TRUE(log.Has("get-more-lives options TakeATest"));
}

TEST_F(Session, SkippingWithoutLivesOpensGetMoreLives) {
    PlayAt(12);
    AnswerWrong();
    // Emptied after the wrong answer, so it is the skip that meets the lack of lives. The skip
    // must not move the player on from question 12.
    data->totalLives(0);
    session->SkippedQuestion(true);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GetMoreLives);
    EXPECT_EQ(data->currentQuestion(), 12);
}

struct Continuation {
    LowOnLifeFor openedFor;
    // Empty means the press is not checked, not that none may happen.
    std::string press;  // the button pressed afterwards, if any
    // The only entry expected on the back stack once the game has continued.
    ScreensEnum backTarget;
};

// Session is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GetMoreLivesContinuation : public Session, public ::testing::WithParamInterface<Continuation> {};

TEST_P(GetMoreLivesContinuation, GamePlayContinuesWhereTheScreenWasOpenedFrom) {
    const Continuation c = GetParam();
    // Opened first so that the rematch reasons have a lost match to return to; the other reasons
    // must end with the menu on the stack instead.
    screens->SetANewScreen(ScreensEnum::MultiplayerLose);
    session->OpenGetMoreLives(c.openedFor);
    // Drops what opening the screens logged, leaving only what GamePlay itself causes.
    log.calls.clear();
    session->GamePlay();
    if (!c.press.empty()) {
        EXPECT_TRUE(log.Has("press " + c.press));
    }
    EXPECT_EQ(screens->screenStack, std::vector<ScreensEnum>{c.backTarget});
    EXPECT_EQ(session->lowOnLifeFor, LowOnLifeFor::None);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReason, GetMoreLivesContinuation,
    ::testing::Values(Continuation{LowOnLifeFor::Multiplayer, "Multiplayer", ScreensEnum::MainMenu},
                      Continuation{LowOnLifeFor::MultiplayerRematchRequest, "Rematch", ScreensEnum::MultiplayerLose},
                      Continuation{LowOnLifeFor::MultiplayerRematchAccept, "", ScreensEnum::MultiplayerLose},
                      Continuation{LowOnLifeFor::FindNew, "FindNewFromMultiplayer", ScreensEnum::MainMenu},
                      Continuation{LowOnLifeFor::None, "", ScreensEnum::MainMenu}));

// The press must wait for the counter: nothing after 0.4 seconds, done by 1.0.
TEST_F(Session, TheLifeVideoForATwoPlayerGamePressesMultiplayerOnceTheCounterIsDone) {
    session->OpenGetMoreLives(LowOnLifeFor::Multiplayer);
    session->WatchedVideoForLifeSuccess();
    Run(0.4);
    EXPECT_FALSE(log.Has("press Multiplayer"));
    Run(0.6);
    EXPECT_TRUE(log.Has("press Multiplayer"));
}

// The whole log is compared, so an item_acquired entry would fail the test as well as a wrong
// message.
TEST_F(Session, AVideoClosedEarlyOrMissingPaysNothingAndSaysSo) {
    session->WatchVideoForLifeCancelled();
    session->WatchVideoForLifeFailed();
    EXPECT_EQ(log.calls, (Calls{"popup So sorry! Mama said, don't give reward to video quitters!!",
                                "popup Sorry! Reward Ad not available right now.\nPlease try later."}));
    EXPECT_EQ(data->totalLives(), 10);
}

struct RestartCase {
    int position;
    int score;
    int scoreAfter;
    int positionAfter;
};

// Levels here are ten questions long and each question passed is worth ten points. From position
// 27 the level starts at 20, so seven questions cost 70 points: 75 becomes 5, and 30 stops at 0
// instead of going negative. At position 20 nothing has been earned in the level yet and the score
// stays at 30. From position 9 the level starts at 0 and 95 loses 90.
class RestartLevel : public Session, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartLevel, GivesBackTheLevelsPointsAndStartsItsFirstQuestionWithMoreLives) {
    const RestartCase c = GetParam();
    session->_rewardForRestartLevel = 5;
    data->currentQuestion(c.position);
    data->score(c.score);
    session->RestartLevelNGetLife();
    EXPECT_EQ(data->score(), c.scoreAfter);
    EXPECT_EQ(data->currentQuestion(), c.positionAfter);
    EXPECT_EQ(data->lastFallBackQuestion(), c.positionAfter);
    EXPECT_TRUE(log.Has("item_acquired 2 5 15"));
    // Five lives count up in 0.625 seconds, so one second is enough for the counter to reach 15.
    Run(1.0);
    EXPECT_EQ(data->totalLives(), 15);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::GamePlay);
    EXPECT_EQ(session->currentQuestionIndex, c.positionAfter);
}

INSTANTIATE_TEST_SUITE_P(Positions, RestartLevel,
                         ::testing::Values(RestartCase{27, 75, 5, 20}, RestartCase{27, 30, 0, 20},
                                           RestartCase{20, 30, 30, 20}, RestartCase{9, 95, 5, 0}));

// Three lives are enough to refuse the bonus, even after an absence of years.
TEST_F(Session, NoWelcomeBackBonusWithLivesLeftHoweverLongTheAbsence) {
    data->totalLives(3);
    data->lastGoBackTime("2001-Jan-01 00:00:00");
    session->CheckForWelcomBackBonus();
    EXPECT_FALSE(session->willGetWelcomeBackBonus());
}

struct AbsenceCase {
    std::string wentAway;
    bool bonus;
};

class WelcomeBack : public Session, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(WelcomeBack, APlayerWithoutLivesGetsTheBonusAfterTheHours) {
    session->_wecomeBackRewardAfterHour = 4;
    // Written to the record directly, like the time below it, to keep the setters out of the
    // setup.
    data->data->TotalLives = 0;
    data->data->lastGoBackTime = GetParam().wentAway;  // as loaded, without a save stamping it anew
    session->CheckForWelcomBackBonus();
    EXPECT_EQ(session->willGetWelcomeBackBonus(), GetParam().bonus);
}

// The first two cases put the session's clock at 16:00:00 on 9 March 2024 and show that the
// four-hour limit is inclusive. The February case crosses a month end, so whole dates are compared
// and not just hours. A stored text that cannot be read as a time still grants the bonus.
INSTANTIATE_TEST_SUITE_P(Absences, WelcomeBack,
                         ::testing::Values(AbsenceCase{"2024-Mar-09 12:00:00", true},   // exactly 4 h
                                           AbsenceCase{"2024-Mar-09 12:00:01", false},  // a second short
                                           AbsenceCase{"2024-Feb-28 09:30:00", true},
                                           AbsenceCase{"not a time", true}, AbsenceCase{"", true}));

// The claim clears the flag and books five earned lives at once, while the total only gets there
// as the counter runs.
TEST_F(Session, ClaimingTheWelcomeBackBonusPaysItAsEarnedLives) {
    session->_rewardWelcameBack = 5;
    data->totalLives(0);
    session->willGetWelcomeBackBonus(true);
    session->GiveRewardForCameBack();
    EXPECT_FALSE(session->willGetWelcomeBackBonus());
    EXPECT_EQ(data->livesEarned(), 5);
    EXPECT_TRUE(log.Has("item_acquired 6 5 5"));
    Run(1.0);
    EXPECT_EQ(data->totalLives(), 5);
}

// The second visit finds the review reward already marked as received and adds nothing, yet still
// resets resumeFrom. Each pass runs 1.6 seconds, longer than the 1.25 that ten lives need to count
// up, so a second payment would show in the total of 20.
TEST_F(Session, ReturningFromTheRatingPageTwicePaysTheRewardOnce) {
    Run(2.1);  // past the splash
    session->_rewardForReview = 10;
    for (int visit = 0; visit < 2; ++visit) {
        session->resumeFrom = ApplicationResumeFrom::ReviewApp;
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
        EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::None);
        Run(1.6);
    }
    EXPECT_TRUE(data->isRewardFromReviewReceived());
    EXPECT_EQ(data->livesEarned(), 10);
    EXPECT_EQ(data->totalLives(), 20);
}

// Exactly one save is expected, made on pausing and without waiting for the return.
TEST_F(Session, LeavingTheAppSavesTheRecord) {
    Run(2.1);  // past the splash
    const int before = saves();
    world.SetApplicationPaused(true);
    EXPECT_EQ(saves(), before + 1);
}

// No time is run first, so the splash is still up: the pause saves nothing, and the pending reason
// survives the return instead of being reset to None.
TEST_F(Session, NothingHappensOnLeavingTheAppBeforeTheSplashHandedOver) {
    session->resumeFrom = ApplicationResumeFrom::FBLike;
    const int before = saves();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::FBLike);
}

}  // namespace
}  // namespace SessionTests
