// The match as the session controller runs it: speed scoring, the bonus popup, the end of the match, the
// result and its reward, the countdown, the nickname rule and the friend room name.

#include "MatchFixture.h"

namespace MatchTests {
namespace {

// One timed right answer: the countdown seconds since the previous judgement, the total before it
// and the total expected after it.
struct SpeedCase {
    int secondsSinceMark;
    int scoreBefore;
    int scoreAfter;
};

class SpeedScoring : public Match, public ::testing::WithParamInterface<SpeedCase> {};

// Base 100 less 2 a second: 86 after 7 s; after 60 s the answer is worth −20 and a 10 drops to 0.
TEST_P(SpeedScoring, ARightAnswerIsWorthItsBaseLessItsSeconds) {
    session->toatlMPTimeMultiplayer = 120;  // room for a minute on one question
    StartMatch();
    // The starting total is set after StartMatch, so nothing the start of a match does to the
    // score can disturb the case.
    session->multiplayerScore(GetParam().scoreBefore);
    Finish(true, GetParam().secondsSinceMark);
    EXPECT_EQ(session->multiplayerScore(), GetParam().scoreAfter);
}

// At 45 s the answer is worth 100 − 90 = 10, which takes 50 to 60; at 0 s it earns the full 100.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedScoring,
                         ::testing::Values(SpeedCase{7, 0, 86}, SpeedCase{0, 0, 100}, SpeedCase{60, 10, 0},
                                           SpeedCase{45, 50, 60}));

// The third answer adds 100 − 14 = 86 to the first 86, giving 172. Had the mark stayed at the
// first answer, 5 + 7 = 12 seconds would count and the total would be 86 + 76 = 162.
TEST_F(Match, AWrongAnswerCostsNothingButMovesTheTimeMark) {
    StartMatch();
    Finish(true, 7);
    Finish(false, 5);
    EXPECT_EQ(session->multiplayerScore(), 86);
    Finish(true, 7);  // timed from the wrong answer's end, not from the first answer
    EXPECT_EQ(session->multiplayerScore(), 172);
}

TEST_F(Match, TheBonusPopupComesOnceAfterTheFourthAndTheLastTwoAnswersCountAtOnce) {
    StartMatch();
    for (int i = 0; i < 3; ++i) Finish(true, 1);
    EXPECT_EQ(Count("popup Bonus! | 2x score for next question!"), 0);
    // The fourth answer is judged by hand, because Finish also runs the world for 1.6 s and would
    // hide whether the score was set at once.
    session->AnsweredCorrectly();
    // Index 3 is the fourth question. Each pass puts the countdown one second below the mark and
    // ticks until the index moves on; the limit of 10 keeps a judgement that never comes from
    // hanging the test.
    for (int i = 0; i < 10 && session->_multiplayerQuestionIndex == 3; ++i) {
        session->timerMultiplayer = session->_timeSinceLastQuestionAnswered - 1;
        session->Tick();
    }
    EXPECT_EQ(session->multiplayerScore(), 4 * 98) << "the fourth answer is set at once, without a count-up";
    EXPECT_EQ(Count("popup Bonus! | 2x score for next question!"), 1);
    Run(1.6);
    Finish(true, 2);
    // The fifth answer took 2 s, so it is worth 100 − 4 = 96, doubled to 192 by the bonus.
    EXPECT_EQ(session->multiplayerScore(), 4 * 98 + 192);
    EXPECT_EQ(Count("popup Bonus! | 2x score for next question!"), 1);
    EXPECT_TRUE(session->isMyGameOver);
}

// Final scores of both sides, the screen they must bring up, and the two streaks afterwards.
struct Outcome {
    int mine;
    int theirs;
    const char* screen;
    int winStreak;
    int loseStreak;
};

class MatchResult : public Match, public ::testing::WithParamInterface<Outcome> {};

// The computer finished first: the player's last answer evaluates at once.
TEST_P(MatchResult, TheHigherScoreWinsAndTheStreaksFollow) {
    // Both streaks start above zero, so a reset can be told from a value left alone: a win makes 2
    // and 1 into 3 and 0, a loss makes them 0 and 2, and a draw keeps them.
    data->winStreakMultiplayer(2);
    data->loseStreakMultiplayer(1);
    StartMatch();
    // StartMatch sets the gameplay type to Person, so the switch to the computer has to come after
    // it.
    session->currentMultiplayerGameplay = MultiplayerGameplayType::AI;
    session->multiplayerOpponentScore(GetParam().theirs);
    session->AIGameOver();
    // Four wrong answers add nothing. The case's score is set just before the fifth, also wrong,
    // so that exact value is what gets compared.
    for (int i = 0; i < 4; ++i) Finish(false, 1);
    session->multiplayerScore(GetParam().mine);
    Finish(false, 1);
    EXPECT_TRUE(log.Has(GetParam().screen)) << ::testing::PrintToString(log.calls);
    EXPECT_EQ(data->winStreakMultiplayer(), GetParam().winStreak);
    EXPECT_EQ(data->loseStreakMultiplayer(), GetParam().loseStreak);
    EXPECT_EQ(data->totalLives(), 10) << "the lose screen takes the life, not the evaluation";
    EXPECT_FALSE(session->isGameStarted);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchResult,
                         ::testing::Values(Outcome{300, 200, "win +10", 3, 0}, Outcome{200, 300, "lose", 0, 2},
                                           Outcome{250, 250, "draw", 2, 1}));

// The result needs both sides to be done: five answers alone bring the waiting popup, and the win
// screen follows as soon as AIGameOver reports the computer's end.
TEST_F(Match, FinishingBeforeTheComputerWaitsForIt) {
    StartMatch();
    session->currentMultiplayerGameplay = MultiplayerGameplayType::AI;
    for (int i = 0; i < 5; ++i) Finish(true, 1);
    EXPECT_TRUE(log.Has("popup Please wait.... | Your friend is still at work..."));
    EXPECT_FALSE(log.Has("win +10"));
    session->AIGameOver();
    EXPECT_TRUE(log.Has("win +10"));
}

// Main scores of the player and the opponent, not the scores of one match, with the reward a win
// would bring.
struct RewardCase {
    int mine;
    int theirs;
    int reward;
};

class Reward : public Match, public ::testing::WithParamInterface<RewardCase> {};

// The reward is 10 plus a fifth of the opponent's lead, rounded down: a lead of 49 gives 10 + 9 =
// 19 and a lead of 50 gives 20. A weaker opponent still gives 10. The largest int gives 429496729
// + 10 = 429496739, which still fits.
TEST_P(Reward, AStrongerOpponentIsWorthMore) {
    data->score(GetParam().mine);
    session->multiplayerOpponentMainScore = GetParam().theirs;
    EXPECT_EQ(session->GetScoreReward(), GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reward,
                         ::testing::Values(RewardCase{100, 100, 10}, RewardCase{100, 149, 19}, RewardCase{100, 150, 20},
                                           RewardCase{500, 0, 10},
                                           // a peer's word cannot carry the main score past what it holds
                                           RewardCase{0, 2147483647, 429496739}));

TEST_F(Match, TheCountdownFinishesThePlayerOnceAndNotBetweenMatches) {
    StartMatch();
    // One second left, so a single Tick runs the countdown out. The second Tick must neither
    // repeat the popup nor take the timer below 0.
    session->timerMultiplayer = 1;
    session->Tick();
    EXPECT_TRUE(session->isMyGameOver);
    EXPECT_EQ(Count("popup Please wait.... | Your friend is still at work..."), 1);
    session->Tick();
    EXPECT_EQ(Count("popup Please wait.... | Your friend is still at work..."), 1);
    EXPECT_EQ(session->timerMultiplayer, 0);
}

TEST_F(Match, TheWaitForTheOpponentsResultGivesUp) {
    StartMatch();
    for (int i = 0; i < 5; ++i) Finish(true, 1);
    // Nobody is connected, so no result arrives. The loop makes one tick more than the longest
    // wait, enough to pass the limit.
    for (int i = 0; i <= session->_maxWaitTimeForMPResult; ++i) session->Tick();
    EXPECT_TRUE(log.Has("popup Oops! | Your friend\u2019s status is unknown."));
    EXPECT_FALSE(session->_isWaiting);
}

TEST_F(Match, TheComputerOfANewPlayerHasAMainScoreOfFifty) {
    data->score(0);
    session->InitiateAIPlay();
    EXPECT_EQ(session->multiplayerOpponentMainScore, 50);
    EXPECT_FALSE(session->multiplayerFriendNickname.empty());
    // The match starts by itself a little after InitiateAIPlay; 3.1 s reaches that start, with the
    // countdown still at its full value.
    Run(3.1);
    EXPECT_TRUE(session->isGameStarted);
    EXPECT_TRUE(bot->_aiState() == AIState::Active);
    EXPECT_EQ(session->timerMultiplayer, session->toatlMPTimeMultiplayer);
}

// A bot that spends 55 s on its first question earns 100 − 110: shown as 0, kept as −10.
TEST_F(Match, TheComputersNegativeTotalIsShownAsZeroAndKept) {
    // Both ends of each range are equal, which takes chance out of the bot's answer times, and the
    // score range from 0 to the largest int lets this one type serve any player.
    bot->_aiTypes = {AIUnit{.minScore = 0, .maxSocre = 2147483647, .questionToAnswer = {5, 5},
                            .first3AnswerTime = {55, 55}, .last2AnswerTime = {1, 1}}};
    session->currentMultiplayerGameplay = MultiplayerGameplayType::AI;
    bot->StartAI();
    StartMatch();
    // Set a second time because StartMatch has just put the type back to Person.
    session->currentMultiplayerGameplay = MultiplayerGameplayType::AI;
    for (int i = 0; i < 55; ++i) session->Tick();
    Run(1.1);
    EXPECT_EQ(bot->bot().score(), -10);
    EXPECT_EQ(session->multiplayerOpponentScore(), 0);
}

TEST_F(Match, GoingHomeMidComputerMatchEndsItUndecided) {
    session->InitiateAIPlay();
    Run(3.1);
    ASSERT_TRUE(session->isGameStarted);
    const int lives = data->totalLives();
    // Home is pressed during play. The ticks and the extra second that follow give a late
    // evaluation time to show itself, and neither a result screen nor a lost life may come of it.
    buttons->OnButtonClick(ButtonID::Home);
    for (int i = 0; i < 70; ++i) session->Tick();
    Run(1);
    // A player whose main score is 0 meets a computer of 50, so a win there would read 10 + 50 / 5
    // = 20 and not the 10 of the other tests.
    EXPECT_FALSE(log.Has("win +20") || log.Has("lose") || log.Has("draw")) << ::testing::PrintToString(log.calls);
    EXPECT_EQ(data->currentGameMode(), GameMode::SinglePlayer);
    EXPECT_EQ(data->totalLives(), lives);
    EXPECT_FALSE(session->isGameStarted);
}

struct NicknameCase {
    const char* typed;
    const char* problem;  // empty: accepted
};

class NicknameRule : public ::testing::TestWithParam<NicknameCase> {};

// The order decides which message appears: "  Kim  " trims to three characters and fails on
// length, and "FourteenChars!" fails on length before its '!' is looked at. Lengths 4 and 13 pass.
// '&' has to be refused because it separates the fields of the profile string.
TEST_P(NicknameRule, TrimsThenChecksLengthThenCharacters) {
    const auto problem = GameManager::NicknameProblem(GetParam().typed, GameSettings{}.nickNameRegExRule);
    EXPECT_EQ(problem.value_or(""), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NicknameRule,
    ::testing::Values(NicknameCase{"", "Empty nickname not allowed"}, NicknameCase{"   ", "Empty nickname not allowed"},
                      NicknameCase{"  Kim  ", "Nickname should be 4 to 8 characters my friend!"},
                      NicknameCase{"Zonk", ""}, NicknameCase{" Zonk_13 ", ""},
                      NicknameCase{"ThirteenChars", ""},
                      NicknameCase{"FourteenChars!", "Nickname should be 4 to 8 characters my friend!"},
                      NicknameCase{"Kim&Bob", "Special characters are not allowed."},
                      NicknameCase{"Kim Bob", "Special characters are not allowed."}));

struct RoomNameCase {
    const char* mine;
    const char* typed;
    const char* room;
};

class FriendRoom : public ::testing::TestWithParam<RoomNameCase> {};

// The names are ordered as typed and lower-cased afterwards. 'K' sorts before 'b' in character
// codes, so Kim and bob give "kim-bob" on both phones; lower-casing first would give "bob-kim".
TEST_P(FriendRoom, BothPhonesBuildTheSameName) { EXPECT_EQ(FriendRoomName(GetParam().mine, GetParam().typed), GetParam().room); }

INSTANTIATE_TEST_SUITE_P(Cases, FriendRoom,
                         ::testing::Values(RoomNameCase{"Kim", "bob", "kim-bob"}, RoomNameCase{"bob", "Kim", "kim-bob"},
                                           RoomNameCase{"Zonko", "Apple", "apple-zonko"},
                                           // the typed text as typed: a space sorts first and stays
                                           RoomNameCase{"Kim", " bob", " bob-kim"}));

}  // namespace
}  // namespace MatchTests
