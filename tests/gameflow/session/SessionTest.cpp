// The single-player session played through: results, level ends, the fall-back runs, the fail views,
// the passed list, the clock, pausing and the developer aids.

#include "SessionFixture.h"

#include "gameflow/GameSettings.h"

namespace SessionTests {
namespace {

// Plays answers into the real session controller and checks the player's record in data, the
// session's own state and the calls logged by the doubles. PlayAt stores a position and starts it;
// an ordinary verdict then waits for later Ticks to be judged, which AnswerRight and AnswerWrong
// run in one go. Positions count from 0, so with ten questions a level, position 9 ends level 0.
// Tests that change questions or thresholds do so before the verdict that depends on them.
TEST_F(Session, ARightAnswerMovesOnScoresAndStartsTheNextQuestion) {
    PlayAt(0);
    EXPECT_TRUE(log.Has("level_start 0"));
    EXPECT_EQ(session->status(), GameStatus::InSession);
    AnswerRight();
    EXPECT_EQ(data->currentQuestion(), 1);
    EXPECT_EQ(data->score(), 10);
    EXPECT_EQ(data->questionsAnsweredCorrectly(), 1);
    EXPECT_EQ(data->winStreakRegular(), 1);
    EXPECT_EQ(data->currentLevelProgress(), 1);
    EXPECT_EQ(data->questionsLeft(), 249);
    EXPECT_EQ(session->currentQuestionIndex, 1);
    // CurrentQuestion points into the Questions vector, so replacing or growing that vector during
    // play would leave it dangling.
    EXPECT_EQ(session->CurrentQuestion, &session->Questions.Questions[1]);
}

// Ticks by hand, since AnswerRight would run through the wait: the first second leaves the record
// at 0, the second moves it to 1.
TEST_F(Session, TheResultOfARightAnswerWaitsForTheQuestionsWaitTime) {
    PlayAt(0);
    session->AnsweredCorrectly();  // the record waits one second after the answer
    session->Tick();
    EXPECT_EQ(data->currentQuestion(), 0);
    session->Tick();
    EXPECT_EQ(data->currentQuestion(), 1);
}

TEST_F(Session, TheLastRightAnswerOfALevelClearsTheLevel) {
    data->numberOfAttemptsInThisLevel(2);
    PlayAt(9);
    AnswerRight();
    EXPECT_TRUE(log.Has("level cleared"));
    EXPECT_TRUE(log.Has("level_complete 0"));
    EXPECT_EQ(data->currentLevel(), 1);
    // 250 questions at 10 a level make 25 levels, and one of them is now cleared.
    EXPECT_EQ(data->remainingLevels(), 24);
    EXPECT_EQ(data->levelFallBackQuestion(), 10);
    EXPECT_EQ(data->numberOfAttemptsInThisLevel(), 0);
    EXPECT_EQ(data->currentLevelProgress(), 0);
    session->PlayGame(true);
    EXPECT_EQ(session->currentQuestionIndex, 10);
}

TEST_F(Session, AMotivationalPositionShowsTheMessageAndWaitsForIt) {
    PlayAt(2);  // the third question of the level
    AnswerRight();
    EXPECT_TRUE(log.Has("motivation"));
    EXPECT_EQ(data->currentQuestion(), 3);
    EXPECT_EQ(session->status(), GameStatus::InSession);  // still the answered question's session
    // The record has moved to 3 while the session still stands on 2; NextQuestion brings them
    // together once the message is done with.
    EXPECT_EQ(session->currentQuestionIndex, 2);
    session->NextQuestion();
    EXPECT_EQ(session->currentQuestionIndex, 3);
}

// A first failure stays below the warning and certificate thresholds of 3 and 5, so the plain fail
// screen comes. One life of 10 and one point of 20 go.
TEST_F(Session, AWrongAnswerCostsALifeAPointAndShowsTheFailScreenOnTheSameQuestion) {
    data->score(20);
    PlayAt(12);
    AnswerWrong();
    EXPECT_EQ(data->totalLives(), 9);
    EXPECT_EQ(data->score(), 19);
    EXPECT_EQ(data->numberOfAttemptsInThisLevel(), 1);
    EXPECT_EQ(data->questionAttempt(), 1);
    EXPECT_EQ(data->overallAttemptsTaken(), 1);
    EXPECT_EQ(data->lastFailedQuestion(), 12);
    EXPECT_EQ(data->currentQuestion(), 12);
    EXPECT_EQ(session->status(), GameStatus::OutOfSession);
    EXPECT_TRUE(log.Has("sound wrongAnswer"));
    EXPECT_TRUE(log.Has("fly -1"));
    EXPECT_TRUE(log.Has("item_spent WrongAnswer"));
    EXPECT_TRUE(log.Has("question failed"));
}

// One failure and the state expected after it: failing at 46 moves the player back to 44 and
// leaves 250 - 44 = 206 questions.
struct FallBackCase {
    int failedAt;
    int position;
    // Stays at the preset 123 when the failure lies outside a run, since only a fall back rewrites
    // it.
    int questionsLeft;
};

class FallBack : public Session, public ::testing::WithParamInterface<FallBackCase> {};

TEST_P(FallBack, AWrongAnswerInsideARunGoesBackToItsFirstQuestion) {
    const FallBackCase c = GetParam();
    data->questionsLeft(123);
    PlayAt(c.failedAt);
    AnswerWrong();
    EXPECT_EQ(data->currentQuestion(), c.position);
    EXPECT_EQ(data->questionsLeft(), c.questionsLeft);
    session->ResumeAfterFailOrRidicule();
    Run(0.05);
    EXPECT_EQ(session->currentQuestionIndex, c.position);
}

// The runs are 44 to 47 and 203 to 206. Failing at a first question leaves the position alone but
// still recounts the questions left; 43, 48 and 207 lie just outside and change neither.
INSTANTIATE_TEST_SUITE_P(Runs, FallBack,
                         ::testing::Values(FallBackCase{44, 44, 206}, FallBackCase{46, 44, 206},
                                           FallBackCase{47, 44, 206}, FallBackCase{48, 48, 123},
                                           FallBackCase{43, 43, 123}, FallBackCase{203, 203, 47},
                                           FallBackCase{206, 203, 47}, FallBackCase{207, 207, 123}));

// The skip counts from the failed question, 45, and not from the position 44 it fell back to, so
// play goes on at 46. Lives go from 10 to 9 for the failure and to 8 for the skip, because true
// pays with a life.
TEST_F(Session, SkippingAFailedQuestionInsideARunContinuesAfterIt) {
    PlayAt(45);
    AnswerWrong();
    ASSERT_EQ(data->currentQuestion(), 44);
    session->SkippedQuestion(true);
    EXPECT_EQ(data->currentQuestion(), 46);
    EXPECT_EQ(data->lastFallBackQuestion(), 46);
    EXPECT_EQ(data->questionPassed(), 1);
    EXPECT_EQ(data->totalLives(), 8);
    EXPECT_EQ(session->currentQuestionIndex, 46);
}

TEST_F(Session, ASkipCountsAsPassedWithoutScoreOrStreak) {
    PlayAt(12);
    AnswerWrong();
    const int score = data->score();
    session->SkippedQuestion(false);  // paid with a video
    EXPECT_EQ(data->currentQuestion(), 13);
    EXPECT_EQ(data->score(), score);
    EXPECT_EQ(data->winStreakRegular(), 0);
    EXPECT_EQ(data->totalLives(), 9);
    EXPECT_TRUE(log.Has("screen GamePlay"));
}

// Two attempts bring the certificate, and the warning threshold of 100 keeps the warning out of
// the way. The third failure is past the threshold too, but the flag for this level is set, so the
// plain screen returns.
TEST_F(Session, TheCertificateComesOnceInALevelAndThenThePlainFailScreen) {
    session->_failCertificateAfterAttempt = 2;
    session->_dontRediculeWarningAfterAttempt = 100;
    PlayAt(3);
    AnswerWrong();
    EXPECT_EQ(log.calls.back(), "question failed");
    session->PlayGame(true);
    AnswerWrong();
    EXPECT_TRUE(log.Has("certificate"));
    EXPECT_TRUE(data->isFailedCertificateShownInLevel());
    EXPECT_EQ(data->lastFallBackQuestion(), 3);
    log.calls.clear();
    session->PlayGame(true);
    AnswerWrong();
    EXPECT_FALSE(log.Has("certificate"));
    EXPECT_EQ(log.calls.back(), "question failed");
}

TEST_F(Session, TheWarningNeedsLivesLeft) {
    session->_dontRediculeWarningAfterAttempt = 1;
    PlayAt(3);
    AnswerWrong();
    EXPECT_TRUE(log.Has("warning"));
    log.calls.clear();
    // The next failure takes the last life, and with 0 left the plain fail screen replaces the
    // warning although the attempt count qualifies.
    data->totalLives(1);
    session->PlayGame(true);
    AnswerWrong();
    EXPECT_EQ(data->totalLives(), 0);
    EXPECT_FALSE(log.Has("warning"));
    EXPECT_TRUE(log.Has("question failed"));
}

TEST_F(Session, TestModeTakesNoLifeAndCountsNoAttempt) {
    data->testMode(true);
    session->TestQuestions = session->Questions;
    data->currentTestQuestion(5);
    session->PlayGame(true);
    EXPECT_EQ(session->currentQuestionIndex, 5);
    AnswerWrong();
    EXPECT_EQ(data->totalLives(), 10);
    EXPECT_EQ(data->numberOfAttemptsInThisLevel(), 0);
    EXPECT_TRUE(log.Has("question failed"));
    session->PlayGame(true);
    AnswerRight();
    EXPECT_EQ(data->currentTestQuestion(), 6);
    EXPECT_EQ(data->currentQuestion(), 0);
    EXPECT_EQ(data->score(), 0);
}

// The answer that passes the list already earns nothing, so 300 does not become 310. Later a right
// answer moves the position from 0 to 1 and a wrong one takes a life, but neither changes the
// score.
TEST_F(Session, PassingTheListShowsTheCertificateAndFreezesTheScore) {
    data->score(300);
    PlayAt(249);
    AnswerRight();
    EXPECT_TRUE(data->isGameFinished());
    EXPECT_EQ(data->currentQuestion(), 0);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::PassedCertificate);
    EXPECT_EQ(data->score(), 300);
    session->PlayGame(true);
    AnswerRight();
    EXPECT_EQ(data->score(), 300);
    EXPECT_EQ(data->currentQuestion(), 1);
    session->PlayGame(true);
    AnswerWrong();
    EXPECT_EQ(data->score(), 300);
    EXPECT_EQ(data->totalLives(), 9);  // lives are still taken after the list was passed
}

TEST_F(Session, APositionPastTheListCountsAsPassed) {
    // The last valid position is 249, so PlayGame itself has to finish the list here instead of
    // starting a question.
    PlayAt(250);
    EXPECT_TRUE(data->isGameFinished());
    EXPECT_EQ(data->currentQuestion(), 0);
    EXPECT_EQ(data->questionsLeft(), 250);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::PassedCertificate);
}

// Seconds 1 to 3 still belong to the player; the fourth Tick sounds the buzzer and takes the life
// at once, with no wait as after a verdict.
TEST_F(Session, ATimedQuestionFailsOneSecondAfterItsTimeWithTheBuzzer) {
    BaseQuestion& timed = session->Questions.Questions[7];
    timed.HasTimerValue = true;
    timed.TimeForQuestion = 3;
    timed.IgnoreClickTime = true;
    PlayAt(7);
    for (int second = 1; second <= 3; ++second) session->Tick();
    EXPECT_EQ(data->totalLives(), 10);
    EXPECT_FALSE(log.Has("sound buzzer"));
    session->Tick();
    EXPECT_TRUE(log.Has("sound buzzer"));
    EXPECT_EQ(data->totalLives(), 9);
    EXPECT_TRUE(log.Has("question failed"));
}

TEST_F(Session, TheClockCountsAGameSecondPerSecondOfRealTime) {
    std::vector<int> announced;
    session->timeTicker.Subscribe([&](int32_t second) { announced.push_back(second); });
    PlayAt(0);
    Run(3.02);
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3}));
}

TEST_F(Session, PauseStopsTheClockAndResumeContinuesTheSameQuestion) {
    PlayAt(4);
    Run(1.02);
    ASSERT_EQ(session->timerInt, 1);
    session->Pause();
    Run(3);
    EXPECT_EQ(session->timerInt, 1);
    session->Resume();
    Run(1.0);
    // Three paused seconds add nothing, and the count goes on from 1 instead of starting again.
    EXPECT_EQ(session->timerInt, 2);
    EXPECT_EQ(session->currentQuestionIndex, 4);
}

TEST_F(Session, ResumingASuspendedQuestionKeepsItsClockWhileAFailedOneStartsAfresh) {
    PlayAt(4);
    // An arbitrary mark: a run of 0.02 seconds is too short for a clock second, so 5 means the
    // clock was kept and 0 that it was reset.
    session->timerInt = 5;
    session->status(GameStatus::InBetweenSession);
    session->ResumeAfterFailOrRidicule();
    Run(0.02);
    EXPECT_EQ(session->timerInt, 5);
    EXPECT_EQ(session->status(), GameStatus::InSession);
    AnswerWrong();
    session->timerInt = 5;
    session->ResumeAfterFailOrRidicule();
    Run(0.02);
    EXPECT_EQ(session->timerInt, 0);
    EXPECT_EQ(session->currentQuestionIndex, 4);
}

TEST_F(Session, IntroPagesComeBeforeTheQuestion) {
    session->Questions.Questions[1].IntrosForQuestion =
        std::vector<IntroForQuestion>{{"Look closely."}, {"Now count."}};
    PlayAt(1);
    EXPECT_EQ(session->status(), GameStatus::IntroSession);
    EXPECT_TRUE(log.Has("intro Look closely."));
    // The first click turns to the second page; only a click on the last page starts the question.
    session->PlayButtonClicked();
    EXPECT_TRUE(log.Has("intro Now count."));
    EXPECT_EQ(session->status(), GameStatus::IntroSession);
    session->PlayButtonClicked();
    EXPECT_EQ(session->status(), GameStatus::InSession);
}

// The number is good for one start: PlayGame takes 17 over as the test position and clears
// testingQuestion_isTestModeOn. Text that is no number sets the question to 0, while the lives
// setter ignores it and keeps 10.
TEST_F(Session, TheDeveloperQuestionNumberReadsWholeNumbersOnly) {
    data->testMode(true);
    session->SetTestQuestionNo("17");
    EXPECT_EQ(session->testingQuestion_QuestionNumber, 17);
    EXPECT_TRUE(session->testingQuestion_isTestModeOn);
    session->PlayGame(true);
    EXPECT_EQ(session->CurrentQuestion, &session->Questions.Questions[17]);
    EXPECT_EQ(data->currentTestQuestion(), 17);
    EXPECT_FALSE(session->testingQuestion_isTestModeOn);
    session->SetTestQuestionNo("seven");
    EXPECT_EQ(session->testingQuestion_QuestionNumber, 0);
    session->SetLifeForTest("x3");
    EXPECT_EQ(data->totalLives(), 10);
    session->SetLifeForTest("3");
    EXPECT_EQ(data->totalLives(), 3);
}

TEST_F(Session, AfterTheSplashTheMainMenuOpensWithTheMusic) {
    session->_splashScreenDuration = 2;
    // The fixture has already run one frame, so the clock stands near 1.92 seconds here and near
    // 2.12 after the next run, either side of the 2.
    Run(1.9);
    EXPECT_FALSE(session->isGameLaunched);
    Run(0.2);
    EXPECT_TRUE(session->isGameLaunched);
    EXPECT_EQ(screens->currentScreen, ScreensEnum::MainMenu);
    EXPECT_EQ(data->currentGameMode(), GameMode::SinglePlayer);
}

TEST_F(Session, TheAuthoredSettingsReachTheSession) {
    GameSettings settings;
    settings.lifeDuductPerQuestionSP = 2;
    settings.noOfQuestionInALevel = 5;
    settings._failCertificateAfterAttempt = 7;
    settings._motivitionlMesssageAfterQuestionNo = {2};
    settings.rewardWelcameBack = 9;
    session->ApplySettings(settings);
    EXPECT_EQ(session->_lifeDuductPerQuestionSP, 2);
    EXPECT_EQ(session->noOfQuestionInALevel, 5);
    EXPECT_EQ(session->_failCertificateAfterAttempt, 7);
    EXPECT_EQ(session->_motivitionlMesssageAfterQuestionNo, std::vector<int32_t>{2});
    EXPECT_EQ(session->welcameBackRewardValue(), 9);
    // Plays a failure as well, since a copied field alone would not show that the cost of 2 is
    // used: 10 lives become 8.
    PlayAt(3);
    AnswerWrong();
    EXPECT_EQ(data->totalLives(), 8);
}

TEST_F(Session, ASequentialQuestionCountsOnceAfterItsLastSubQuestion) {
    BaseQuestion& chain = session->Questions.Questions[5];
    chain.HasSequentialQuestions = true;
    chain.RepeatValue = 3;
    PlayAt(5);
    // The parts are set by hand after the start. The first two right verdicts only move the index
    // from 0 to 2; the third counts the whole question at once, with no Tick in between.
    session->isSequentialQuestionSet = true;
    session->_sequentialQuestions = {chain, chain, chain};
    session->AnsweredCorrectly();
    session->AnsweredCorrectly();
    EXPECT_EQ(session->currentSequentialQuestionIndex, 2);
    EXPECT_EQ(data->currentQuestion(), 5);
    session->AnsweredCorrectly();
    EXPECT_EQ(data->currentQuestion(), 6);
    EXPECT_EQ(data->questionsAnsweredCorrectly(), 1);
    EXPECT_EQ(data->questionsLeft(), 249);
    EXPECT_EQ(data->score(), 0);  // a sequential question earns no points
    EXPECT_FALSE(session->isSequentialQuestionSet);
    // The session's time stands still for about a second before question 6 starts by itself and
    // the scale is back at 1.
    EXPECT_EQ(session->personalTimeScale, 0);
    Run(1.05);
    EXPECT_EQ(session->personalTimeScale, 1);
    EXPECT_EQ(session->currentQuestionIndex, 6);
}

}  // namespace
}  // namespace SessionTests
