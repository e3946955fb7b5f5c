#pragma once
// The session controller: the catalogues, the question in play and how it is prepared (reset, varied,
// its sub-questions generated, its setter chosen), the sequence cursor the evaluator advances, the
// verdicts, the game clock, the single-player session from one question to the next, and the lives
// economy (spending, rewards, the get-more-lives flow, leaving and returning to the app, the score rules).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "multiplayer/MatchMessages.h"
#include "gameflow/CurrencyTypes.h"
#include "gameflow/GameSettings.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/InputField.h"
#include "questions/BaseQuestion.h"
#include "questions/ButtonProperties.h"
#include "questions/QuestionEnums.h"
#include "questions/QuestionHolder.h"
#include "questions/Setters.h"

class ConfusionTouchSetter;
class Evaluator;
class SpeedTouchSetter;

namespace Tavrix::Game::Analytic {
enum class LifeReceiveType : int32_t;
}

namespace Tavrix::Game {

// Where the session stands.
enum class GameStatus : int32_t {
    OutOfSession = 0,      // no question running (menus, fail screens, after a result)
    InSession = 1,         // a question is on screen and running
    InBetweenSession = 2,  // a question is suspended behind the pause screen
    IntroSession = 4,      // the intro pages of a question are being shown
};

// The two-player match's tunables are its own members (MatchTunables), copied from the settings file by
// ApplySettings.
class GameManager : public Tavrix::Core::Singleton<GameManager>, public MatchTunables {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.GameManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<GameManager>(Tavrix::Core::PersistentSingleton(true, true));

    // Copies the authored tunables into the scene-authored fields below.
    void ApplySettings(const GameSettings& settings);

    // ---- The single-player session -------------------------------------------------------------

    // Starts (or, with `freshGame`, restarts) the question at the player's position; without lives the
    // get-more-lives screen opens instead.
    virtual void PlayGame(bool freshGame);
    // The next intro page, or the question itself once every page was shown.
    void IntroToNext(bool freshGame);
    // Hands intro page _currentIntroScreenIndex to the intro screen and steps on.
    void ShowIntro();
    // The intro page's OK (or its countdown ran out): the next page or the question.
    void PlayButtonClicked();
    // Shows the question itself: setter, evaluator, clock and panel.
    void ShowActualQuestion(bool freshGame);
    // Continues with the next question or sub-question (the argument is not used).
    virtual void NextQuestion(BaseQuestion* question = nullptr);
    // Advances the player's position (in the test list while test mode is on).
    void IncreaseQuestionIndex(bool isFromSkip);
    // The level just passed is counted and its level-clear sequence shown (the argument is not used).
    void LevelCompleted(bool comingFromSkippedQuestion = false);
    // The per-level counters of the record start over.
    void LevelClearedContinue();
    // The whole list was passed: the passed certificate; from now on score and attempts stand still.
    virtual void GamePassed();
    // An accepted answer tap: raises Clicked.
    void OnClickedButton(int32_t clicked, int32_t ButtonId);
    // Switches to the gameplay screen.
    virtual void OpenGameplay();

    // ---- Sharing, rating and the social page -----------------------------------------------------

    // The rating prompt before questions 24, 64 and 124, until the rating reward was paid.
    virtual void CheckReview();
    // The like prompt before questions 32, 82 and 192 (without the reward once it was paid).
    virtual void CheckFacebookLike();
    // The share button: the plain share text, nothing of the player's added.
    void ShareRegular();
    // The two-player share: "#" and the player's nickname, for a friend to challenge.
    void MultiplayerNicknameShare();
    // Opens the store page to rate the game; its reward is paid on the return to the game.
    virtual void ReviewApp();
    // Opens the game's social page; its reward is paid on the return to the game.
    virtual void GoNLikeFBPage();

    // ---- The game clock and pausing --------------------------------------------------------------

    // timerInt back to 0 (not between the sub-questions of a sequential question).
    void ResetTimer();
    // One game second by hand: timerInt + 1 and AnnounceTime.
    void Tick();
    // What happens at game second `second`: timeouts, step deadlines, due results.
    void AnnounceTime(int32_t second);
    // The clock stands (unless the player is still in the first-time tutorial).
    virtual void Pause();
    // The clock runs again.
    virtual void Resume();
    // Back to play after a fail view or the pause screen: a failed question starts afresh, a suspended
    // one continues.
    virtual void ResumeAfterFailOrRidicule();
    // After `wait` seconds of game time (0: the next frame) PlayGame(flag) and status InSession.
    Engine::Routine WaitAndPlayGame(bool flag, float wait);
    // Raises OnStoreClose if anyone listens.
    void FireStoreClose();

    // ---- Test aids (developer settings) ------------------------------------------------------------

    // Flips the player's test mode; isTestingMode follows it.
    void SetTestMode();
    // The developer question to start with: a whole number, 0 when the text is not one.
    void SetTestQuestionNo(const std::string& QuestionNo);
    // Sets the player's lives when the text is a whole number.
    void SetLifeForTest(const std::string& value);

    // ---- Lives, currency and score ---------------------------------------------------------------

    // True when the player has at least one life.
    bool CheckForEnoughLifeToPlayGame() const;
    // Opens the get-more-lives screen for `forMultiPlayer`, remembering where to continue.
    virtual void OpenGetMoreLives(LowOnLifeFor forMultiPlayer);
    // Opens the get-more-lives screen.
    virtual void GetMoreLives();
    // Adds or takes `amount` (≥ 0) lives; bananas are not kept.
    void AddDeductCurrency(Currency type, AddDeductAction action, int32_t amount);
    // `amount` for Add, −`amount` for Deduct.
    static int32_t AddDeductValueOfCurrency(AddDeductAction action, int32_t amount);
    // Counts lives (or score) up or down by `addRemove` over `time` real seconds, storing every whole
    // number on the way; `onDone` (may be empty) runs 0.1 s after the end.
    void LivesAddDedcutCounterEffect(int32_t addRemove, float time, std::function<void()> onDone = {});
    void ScoreAddDedcutCounterEffect(int32_t addRemove, float time, std::function<void()> onDone = {});
    // The counter effects' duration for `amount`: 0.125 s each, at most 1.5 s.
    static float CounterEffectTime(int32_t amount);
    // The attempt counters and the lives a wrong answer costs (only the counters for a skip).
    void PenaltyForWrongAnswer(bool fromSkip);
    // The fail screen's skip, paid with a life (`deductLife`) or with a watched video.
    virtual void SkippedQuestion(bool deductLife);
    // Back to the level's first question, its points given back, for _rewardForRestartLevel lives.
    virtual void RestartLevelNGetLife();
    // Continues where the get-more-lives screen was opened from.
    virtual void GamePlay();
    // The life video's outcomes.
    virtual void WatchedVideoForLifeSuccess();
    virtual void WatchVideoForLifeCancelled();
    virtual void WatchVideoForLifeFailed();
    // Decides willGetWelcomeBackBonus from the lives and the time since the last save.
    void CheckForWelcomBackBonus();
    // Pays the welcome-back bonus.
    void GiveRewardForCameBack();
    bool willGetWelcomeBackBonus() const { return _willGetWelcomeBackBonus; }
    void willGetWelcomeBackBonus(bool value) { _willGetWelcomeBackBonus = value; }
    int32_t welcameBackRewardValue() const { return _rewardWelcameBack; }

    // ---- Preparing the question in play ----------------------------------------------------------

    // Clears the per-question state (sub-question index, intro index, answered flag and time, question
    // timer, result Wrong) — unless a sequential question is still running through its sub-questions.
    void ResetQuestionSpecificData();
    // Varies CurrentQuestion by its pattern so that a repeated question is not identical; generates the
    // sub-questions of the sequential patterns. Other patterns are left as they are.
    void SetQuestionVariation();
    // _setter = the Setter of the last registry entry for `pattern`; unchanged when none has it.
    void GetCorrectSetterAndEvaluator(QPattern pattern);
    // The setter component on _setter, or nullptr.
    ISetter* CurrentSetter() const;
    // A callback that hands every tap to _evaluator (nothing once it is gone), for the setter.
    AnswerClickAction EvaluatorCallback() const;
    // The first record with that pattern in Questions.Questions, else in Questions.UniqueQuestions;
    // nullptr when neither has one. Valid while the catalogue is not changed.
    BaseQuestion* GetQuestionBasedOnPattern(QPattern qPattern);
    // The record on screen: the sub-question being shown while a sequential question runs (and the
    // argument is false), else CurrentQuestion; nullptr before a question is chosen.
    BaseQuestion* GetCurrentQuestion(bool forceGetCurrentQuestion);
    // Puts CurrentQuestion's options in a fresh random order; with `ShuffleOther` the data list named
    // by `List` follows the same order.
    void ShuffleAnswerOptions(bool ShuffleOther, ShuffleList List);
    // Options 0…2 incorrect, then the one IfElseData names for `random` (0: IfFirst, else IfSecond)
    // correct when it is one of them.
    void DetermineCorrectAnswerForIfElse(int32_t random);
    // Option `OptionIndex` shows `Man` and is correct exactly when `Man` is `CorrectAnswer`.
    void SetAnswerButtonForTypeOfMen(TypeOfMan Man, int32_t OptionIndex, TypeOfMan CorrectAnswer);
    // The previous-screen pictures (two balloons, two balls) and the two options, one of them shown.
    void AssignSpritesToQuestionSprite_ObjectsInPreviousQuestion(const std::vector<Balloons>& balloons,
                                                                 const std::vector<Balls>& balls);
    // Puts CurrentQuestion's pictures in a fresh random order.
    void ShuffleQuestionSprite_ObjectsInPreviousQuestion();
    // CurrentQuestion becomes an independent copy of catalogue record `currentQuestion` (owned here).
    void ExtractQuestionData();
    // Answer buttons accept taps (SetInput) or not (ResetInput).
    void SetInput() { canProcessInput = true; }
    void ResetInput() { canProcessInput = false; }
    // Raises ResetAllData if anyone listens.
    void ResetAnswerButtons();

    // ---- The sequence cursor ---------------------------------------------------------------------

    // maxSequence = the highest step of the record on screen; sequenceCount cleared.
    void SetMaxValuesForQuestion();
    // One step done: the tapped button's look steps on, _nextAnswerSequence + 1 and its step becomes
    // current, then the tap effects run.
    void IncreaseSequenceNumber();
    // sequenceOfClick = the step numbered _nextAnswerSequence of the record on screen (if it has steps).
    void SetSequence();
    void ResetAnswerSequenceIndex() { _nextAnswerSequence = 1; }

    // ---- Verdicts --------------------------------------------------------------------------------

    // A correct verdict; ignored for an answered question that is neither sequential nor open to more
    // answers.
    virtual void AnsweredCorrectly();
    // A wrong verdict (`dueToTimeExceed`: the time ran out), ignored like AnsweredCorrectly; it drops the
    // sub-question set.
    virtual void AnsweredWrongly(bool dueToTimeExceed);
    // Plays one of the three correct-answer sounds, picked at random.
    virtual void GetRandomSoundCorrectAnswer();
    // Judges and counts the verdict in `result`.
    virtual void ShowAnswerResult(bool comingFromSkippedQuestion);
    // Marks the question answered (once) and sets the second at which its result is shown.
    void CheckIfAnswered(bool isCorrect);
    // The last tapped answer button steps on to its next picture.
    void ClickedButton();
    // The step deadline of the clock, checked at every game-clock second while the question is unanswered
    // or a sequential question runs: a missed deadline is a timeout verdict and stops the question timer.
    // True when it gave the verdict.
    bool CheckStepDeadline(int32_t second);

    // ---- The two-player match (GameManagerMatch.cpp) ---------------------------------------------

    // The nickname screen; its confirm checks the rule, stores the nickname and connects.
    void EnterNickName();
    void AddNickName();
    // The problem of a nickname under the nickname rule (the popup text), or nothing when it passes.
    static std::optional<std::string> NicknameProblem(const std::string& text, const std::string& pattern);
    // Connects to the room service.
    void PlayMultiplayer();
    // A question set's first index: a multiple of the questions per match that leaves a whole set.
    int32_t GetRandomMultiplayerIndex() const;
    void SetMultiplayerIndex(int32_t index) { _currentMultiplayerQuestion = index; }
    // Starts a match (both peers after the handshake, and the computer match).
    virtual void PlayMultiplayerGame();
    // The search ends in a computer match.
    void InitiateAIPlay();
    // The computer match's start: the bot's card, the countdown sound, 3 s, then the match.
    void StartComputerMatch();
    // The opponent's profile arrived: its name and main score, and its card.
    void OpponentProfileReceived(const std::string& profile);
    // A new opponent score, counted up (or set at once from the fourth finished question on).
    void MultiplayerOpponentScoreUpdate(int32_t score);
    // The opponent's final score: shown at once.
    void SetOpponentScoreAtOnce(int32_t score);
    // The end-of-match check; `isOpponentGameOver` is true when the opponent left the room.
    void CheckAndEvaluateMultiplayer(bool isOpponentGameOver);
    void AIGameOver();
    // The waiting popup until the opponent's final score arrives or the result wait runs out.
    void WaitForOpponent();
    void EvaluateAndShowResult(bool opponentLeft);
    void IWin();
    void ILose();
    void MatchDrawn();
    // 10, or more against a stronger opponent: 10 + (their main score − mine) / 5.
    int32_t GetScoreReward() const;
    // The player left the match (home, or the connection is gone): it ends undecided, the computer
    // opponent stops, and play is single-player again.
    void LeaveMatch();

    // The searches.
    void StartFindingMatch();
    void CancelFindingmatch(bool leaveRoom);
    void GetToMultiplayerPlayMenu();
    // The friend challenge: the friend's nickname checked, the room name built, a 0–2 s delay, the room.
    void SendChallengeNWaitForFriend();
    void CreateRoomForChallenge();
    // A room was created and the player waits alone in it: the clock runs and the deadline is set.
    void StartWaitingForRandom();
    void StartWaitingForFriend();
    // A room holds `playerCount` players: with two the search is over. True when it is.
    bool JoinedRoomCheck(int playerCount);

    bool amIAloneInRoom() const { return _amIAloneInRoom; }
    // Stores it; the rematch buttons are usable only with a person in the room.
    void amIAloneInRoom(bool value);
    int32_t multiplayerScore() const { return _multiplayerScore; }
    // Clamps at 0, sends a changed score to a person opponent and shows it.
    void multiplayerScore(int32_t value);
    int32_t multiplayerOpponentScore() const { return _multiplayerOpponentScore; }
    void multiplayerOpponentScore(int32_t value);

    // The nickname screen's field (scene-bound).
    Engine::Ref<Engine::InputField> _nickNameField;

    // The match.
    int32_t _multiplayerQuestionIndex = 0;    // questions finished in this match
    int32_t _currentMultiplayerQuestion = 0;  // the question in play in the two-player list
    int32_t _lastQuestionAnsweredTime = 0;    // countdown difference between the last two marks (≤ 0)
    bool isMyGameOver = false;
    bool isOpponentGameOver = false;
    bool isGameStarted = false;
    bool _isWaiting = false;  // for the opponent's final score, until second waitTime
    int32_t waitTime = 0;
    int32_t multiplayerOpponentMainScore = 0;
    std::string multiplayerFriendNickname;  // the typed friend's name, then the one its profile carries
    int32_t _myScoreEffect = -1;            // 1 while a score count-up runs, −1 when none
    int32_t opScoreEffect = -1;
    int32_t cMS = 0;  // the match score when the last count-up began
    Multiplayer::MultiplayerGameplayType currentMultiplayerGameplay = Multiplayer::MultiplayerGameplayType::Person;
    Multiplayer::MultiplayerSecondPlayerJoinStatus secondPlayerJoinStatus = Multiplayer::MultiplayerSecondPlayerJoinStatus::NotJoined;
    // The searches.
    bool _activelyLookingForOpponent = false;
    float _currentWaitingTimeForMultiplayer = kNeverDeadline;  // game-clock second
    Engine::RoutineId delayChallenge = 0;
    static constexpr float kNeverDeadline = 2147483648.0f;
    // Raised with every announced countdown value (the countdown label, the computer opponent).
    Engine::Event<int32_t> multiplayerCountdown;

    // ---- Session state ---------------------------------------------------------------------------

    GameStatus status() const { return _status; }
    // Stores the status, then shows, hides or resets the question panels and restarts the clock.
    void status(GameStatus value);

    // The catalogues (authored data, loaded with the scene).
    QuestionHolder Questions;             // the single-player run
    QuestionHolder TestQuestions;         // the test mode's run
    QuestionHolder MultiplayerQuestions;  // two-player matches

    // The record in play: a catalogue record (not owned), or the copy ExtractQuestionData made.
    BaseQuestion* CurrentQuestion = nullptr;
    // The list position of the question in play, copied from the record when it is chosen.
    int32_t currentQuestionIndex = 0;
    int32_t currentQuestion = 0;
    // Questions per level.
    int32_t noOfQuestionInALevel = 10;

    // Scene-authored tunables of the session (ApplySettings copies the authored file into them).
    int32_t _failCertificateAfterAttempt = 5;                           // wrong answers in a level
    int32_t _dontRediculeWarningAfterAttempt = 3;                       // wrong answers in a level
    std::vector<int32_t> _motivitionlMesssageAfterQuestionNo{3, 6, 8};  // positions within a level
    float _splashScreenDuration = 2.0f;                                 // seconds of real time
    Engine::Ref<Engine::GameObject> _splashScreen;
    Engine::Ref<Engine::GameObject> baseScreen;
    QPattern testingQuestion_Question = QPattern::CatchMonkey;  // developer question below 0

    // Scene-authored tunables of the lives economy (whole lives; hours for the welcome-back bonus).
    int32_t _lifeDuductPerQuestionSP = 1;
    int32_t _rewardForVideoAdLife = 3;
    int32_t _rewardForRestartLevel = 5;
    int32_t _rewardForReview = 10;
    int32_t _rewardFacebookLike = 5;
    int32_t _wecomeBackRewardAfterHour = 4;
    int32_t _rewardWelcameBack = 5;
    int32_t livesEarnedPerLevel = 2;
    // The pages the rating and like actions open (https only).
    std::string storePageUrl;
    std::string socialPageUrl;

    // The lives economy's run-time state (not saved).
    LowOnLifeFor lowOnLifeFor = LowOnLifeFor::None;               // why get-more-lives was opened
    ApplicationResumeFrom resumeFrom = ApplicationResumeFrom::None;  // what the player left the app for
    bool toStoreFromGameplayDueToLackOfFunds = false;

    // The clock.
    float timeTick = 0;                // fraction of the current game second
    float tickCheckWait = 0.05f;       // real seconds between clock steps
    float personalTimeScale = 1;       // 1: the game clock runs; 0: it stands
    bool isTicking = false;            // the clock routine runs on while set
    bool isGameLaunched = false;       // the splash has handed over to the main menu
    int32_t timerMultiplayer = 60;     // the two-player countdown, seconds
    int32_t _timeSinceLastQuestionAnswered = 60;

    // Developer test aids.
    bool isTestingMode = false;
    bool testingQuestion_isTestModeOn = false;
    bool testingQuestion_regularModeStart = false;
    int32_t testingQuestion_QuestionNumber = 0;

    std::vector<BaseQuestion> _sequentialQuestions;  // the generated sub-questions in use
    int32_t currentSequentialQuestionIndex = 0;      // the sub-question being shown
    bool isSequentialQuestionSet = false;            // a generated set is in use
    int32_t _currentIntroScreenIndex = 0;            // next intro page to show
    bool _introPageOnScreen = false;                 // page _currentIntroScreenIndex − 1 is up (or paused)
    bool isAnswered = false;                         // the question has a verdict
    int32_t _answeredTimer = 0;                      // clock second after which the result is shown
    int32_t questionTimer = 0;                       // seconds allowed; 0 = not timed or stopped
    AnswerResult result = AnswerResult::Wrong;       // the verdict so far
    bool canProcessInput = false;                    // answer buttons accept taps

    // The sequence cursor.
    int32_t _nextAnswerSequence = 1;                 // the step the player must complete next
    std::optional<SequenceOfClick> sequenceOfClick;  // that step, when the record has it
    std::vector<int32_t> sequenceCount;              // distinct steps counted so far (order-free mode)
    int32_t maxSequence = 0;                         // the highest step of the record on screen

    // Seconds of the game clock since the last timer reset.
    int32_t timerInt = 0;

    // Raised when a question is shown fresh: answer buttons and panels reset.
    Engine::Event<> ResetAllData;
    // Raised on every accepted answer tap: tap count, button identity.
    Engine::Event<int32_t, int32_t> Clicked;
    // Raised at every game-clock second with timerInt.
    Engine::Event<int32_t> timeTicker;
    // Raised when the game clock stops and when it runs again.
    Engine::Event<> PauseAction;
    Engine::Event<> ResumeAction;
    // Raised when the store opens, and when a screen is left through the back step.
    Engine::Event<> OnStoreOpen;
    Engine::Event<> OnStoreClose;

    // The setter registry and the components preparation works with (scene references).
    std::vector<SetterHolder> SettersAndEvaluators;
    Engine::Ref<Engine::GameObject> _setter;
    Engine::Ref<::Evaluator> _evaluator;
    Engine::Ref<::SpeedTouchSetter> _speedTouchSetter;
    Engine::Ref<::ConfusionTouchSetter> _confusionTouchSetter;

protected:
    // Before the first frame: the clock starts and, after the splash, the main menu opens.
    void Start() override;
    // Saves when the app goes to the background; pays the return rewards when it comes back.
    void OnApplicationPause(bool paused) override;
    // The StartBrust burst at the lives particle marker.
    virtual void BurstLivesParticle();

private:
    // The two-player second: the countdown, the search deadlines and the result wait.
    void AnnounceMultiplayerTime(int32_t second);
    // Answer handling in two-player mode, replacing the level logic.
    void ShowMultiplayerAnswerResult();
    void ScoreMultiplayerQuestion(int32_t questionNumber);
    void NextMultiplayerQuestion();
    // The question of the two-player list in play; false when the list has run out.
    bool PickMultiplayerQuestion();
    void ResetMatchState();
    void CountScore(int32_t& effect, const char* id, int32_t from, int32_t to, void (GameManager::*store)(int32_t));
    void ShowNicknames();
    std::string MatchKind() const;
    Engine::Routine ComputerMatchRoutine();
    Engine::Routine ChallengeDelay(std::string roomName);
    // The clock routine: a step every tickCheckWait real seconds while isTicking.
    Engine::Routine Ticking();
    // One clock step of 0.05 s scaled by personalTimeScale.
    void StepClock();
    // The splash hands over to the main menu after _splashScreenDuration real seconds.
    void LaunchAfterSplash();
    // The parts of ShowAnswerResult.
    void ShowWrongResultTestMode();
    void ShowWrongResultRegular();
    void ShowCorrectResultTestMode(bool comingFromSkippedQuestion);
    void ShowCorrectResultRegular(bool comingFromSkippedQuestion);
    // A sequential question still has sub-questions to show.
    bool SequentialQuestionRunning() const;
    // The question on screen is over once judged: not a series, or the last part of one.
    bool QuestionIsOver() const;
    // Runs `goOn` at once, or, when the question just passed or skipped has its explanation due, once
    // the explanation card closes; the game clock stands meanwhile, so nothing times out behind it.
    void AfterExplanation(std::function<void()> goOn);
    // The sub-question list is no longer used.
    void DropSequentialQuestions();
    // The reward presentation: analytics, the flying "+N", the burst, the counter effect.
    void GrantLives(int32_t amount, Analytic::LifeReceiveType reason, std::function<void()> onDone = {});
    // The flying "-1" from the lives marker.
    void FlyLifeSpent();
    // Pays a one-time reward when it was not yet paid.
    void PayOnce(bool alreadyPaid, std::function<void()> markPaid, int32_t amount, Analytic::LifeReceiveType reason);
    // Runs `step` after `seconds` of real time.
    void AfterRealSeconds(float seconds, std::function<void()> step);
    // The panel learns of the verdict and the tap effects run.
    void TellPanelAnswered();
    void MuteFeedbackSoundsForASecond();
    // The screen layer's effects of the last tap (a tapped balloon bursts).
    void RunTapEffects();
    void VarySequential(QPattern pattern);
    void VaryIfElse(BaseQuestion& question);
    void VaryObjectInPrevious(BaseQuestion& question);
    void VaryTouchFiveMen(BaseQuestion& question);
    void VaryTouchOneManQuickly(BaseQuestion& question);

    GameStatus _status = GameStatus::OutOfSession;
    bool _willGetWelcomeBackBonus = false;
    bool _amIAloneInRoom = false;
    int32_t _multiplayerScore = 0;
    int32_t _multiplayerOpponentScore = 0;
    std::unique_ptr<BaseQuestion> _extractedQuestion;  // the copy CurrentQuestion may point at
    // Why the question just passed or skipped was a trick, until the card that says so opens.
    struct ExplanationDue {
        std::string text;
        bool skipped = false;
    };
    std::optional<ExplanationDue> _explanationDue;
};

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::GameStatus> {
    using E = Tavrix::Game::GameStatus;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::OutOfSession, "OutOfSession"},
        {E::InSession, "InSession"},
        {E::InBetweenSession, "InBetweenSession"},
        {E::IntroSession, "IntroSession"},
    });
};
