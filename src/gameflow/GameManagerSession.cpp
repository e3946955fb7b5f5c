// The single-player session: start-up, the game clock, one question from its intro pages to its result,
// the level end, the passed list, pausing and the developer test aids.

#include <cmath>
#include <string>
#include <utility>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSettings.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

namespace {

// The two runs of questions in which a failure sends the player back to the run's first question, and
// how many questions are left from there.
struct FallBackChain {
    int32_t first;
    int32_t last;
    int32_t questionsLeft;
};
// Both ends of a run are included, and positions count from 0. In both rows first plus
// questionsLeft makes 250 (44 + 206, 203 + 47), so these figures fit a list of 250 questions and
// have to change along with it.
constexpr FallBackChain kFallBackChains[] = {{44, 47, 206}, {203, 206, 47}};

// Position 46 finds the run that starts at 44, while 43 and 48 lie outside and give null. The
// pointer leads into the constant table, so it stays valid.
const FallBackChain* ChainOf(int32_t position) {
    for (const FallBackChain& chain : kFallBackChains)
        if (position >= chain.first && position <= chain.last) return &chain;
    return nullptr;
}

// A whole number of the text, or nothing when the text is not one.
std::optional<int32_t> WholeNumber(const std::string& text) {
    try {
        // stoi stops quietly at the first character it cannot use, so "12a" would read as 12;
        // comparing the characters used with the length refuses it. Text without a number, or with
        // one too large for int, throws and ends in the catch below.
        size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

GameDataManager& Data() { return *GameDataManager::Me(); }

// The sound is given as a pointer to member, so a caller can name it without holding a controller.
// With no controller the call does nothing.
void PlayOn(Engine::Ref<Engine::AudioSource> SoundController::* which) {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound((sounds->*which).get());
}

void GoTo(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

Analytic::UAnalytics* Analytics() { return Analytic::UAnalytics::Existing(); }

}  // namespace

void GameManager::ApplySettings(const GameSettings& settings) {
    _lifeDuductPerQuestionSP = settings.lifeDuductPerQuestionSP;
    _rewardForVideoAdLife = settings.rewardForVideoAdLife;
    _rewardForRestartLevel = settings.rewardForRestartLevel;
    _rewardForReview = settings.rewardForReview;
    _rewardFacebookLike = settings.rewardFacebookLike;
    _wecomeBackRewardAfterHour = settings.wecomeBackRewardAfterHour;
    _rewardWelcameBack = settings.rewardWelcameBack;
    livesEarnedPerLevel = settings.livesEarnedPerLevel;
    storePageUrl = settings.storePageUrl;
    socialPageUrl = settings.socialPageUrl;
    noOfQuestionInALevel = settings.noOfQuestionInALevel;
    _dontRediculeWarningAfterAttempt = settings._dontRediculeWarningAfterAttempt;
    _failCertificateAfterAttempt = settings._failCertificateAfterAttempt;
    _motivitionlMesssageAfterQuestionNo = settings._motivitionlMesssageAfterQuestionNo;
    _splashScreenDuration = settings._splashScreenDuration;
    // Copies just the MatchTunables part of the settings in one assignment, so a field added to
    // that type needs no line of its own here.
    static_cast<MatchTunables&>(*this) = settings;
}

// ---- Start-up and the clock --------------------------------------------------------------------------

void GameManager::Start() {
    _sequentialQuestions.clear();
    sequenceCount.clear();
    if (auto* data = GameDataManager::Existing()) data->currentGameMode(GameMode::SinglePlayer);
    resumeFrom = ApplicationResumeFrom::None;
    // Set before the coroutine starts, because Ticking ends as soon as its loop test finds this
    // false. The clock therefore already runs during the splash wait.
    isTicking = true;
    StartCoroutine(Ticking());
    AfterRealSeconds(_splashScreenDuration, [this] { LaunchAfterSplash(); });
}

void GameManager::LaunchAfterSplash() {
    if (auto* splash = _splashScreen.get()) splash->SetActive(false);
    if (auto* base = baseScreen.get()) base->SetActive(true);
    if (auto* screens = ScreenManager::Existing()) {
        screens->currentScreen = ScreensEnum::Splash;
        screens->SetANewScreen(ScreensEnum::MainMenu);
    }
    PlayOn(&SoundController::bgRegular);
    isGameLaunched = true;
}

// The wait is in real time, so the loop keeps waking while the game is paused. What stops the game
// clock is personalTimeScale at 0, which makes StepClock add nothing.
Engine::Routine GameManager::Ticking() {
    while (isTicking) {
        co_await Engine::WaitForSecondsRealtime(tickCheckWait);
        StepClock();
    }
}

// Collects fractions until a full second is reached, then carries the rest over: at 1.2 the second
// is announced and 0.2 stays. One step announces at most one second, however large the sum.
void GameManager::StepClock() {
    timeTick += tickCheckWait * personalTimeScale;
    if (timeTick < 1) return;
    timeTick -= std::floor(timeTick);
    ++timerInt;
    AnnounceTime(timerInt);
    AnnounceMultiplayerTime(timerInt);
}

// Moves the clock on by one second directly, past timeTick and personalTimeScale, so it counts
// even while the clock is paused.
void GameManager::Tick() {
    ++timerInt;
    AnnounceTime(timerInt);
    AnnounceMultiplayerTime(timerInt);
}

// Listeners hear the second before the deadlines are tested. An open question is then checked for
// running out of time, while an answered one waits until _answeredTimer has passed and its result
// is shown.
void GameManager::AnnounceTime(int32_t second) {
    timeTicker(second);
    if (!isAnswered || isSequentialQuestionSet) {
        const BaseQuestion* question = GetCurrentQuestion(false);
        // The limit itself still belongs to the player: with 30 seconds the time is up at second
        // 31. A questionTimer of 0 means no limit. No verdict is set here; ShowAnswerResult reads
        // `result`, which NextQuestion has put back to Wrong.
        if (question && question->HasTimerValue && questionTimer >= 1 && questionTimer < second) {
            PlayOn(&SoundController::buzzer);
            if (auto* ui = UIManager::Existing()) ui->ShowVerdict(false, true);
            ShowAnswerResult(false);
        }
        if (CheckStepDeadline(second)) return;
    } else if (_answeredTimer < second) {
        // Cleared before the result is shown, so that the next second does not come back into this
        // branch and show it again.
        isAnswered = false;
        ShowAnswerResult(false);
    }
}

void GameManager::ResetTimer() {
    // The parts of a sequential set share one clock. With a RepeatValue of 3, part 0 may reset it,
    // while parts 1 and 2 leave it running.
    const bool betweenSubQuestions = isSequentialQuestionSet && CurrentQuestion && currentSequentialQuestionIndex > 0 &&
                                     currentSequentialQuestionIndex < CurrentQuestion->RepeatValue;
    if (betweenSubQuestions) return;
    timerInt = 0;
    if (auto* ui = UIManager::Existing()) ui->ResetTimer();
}

// ---- One question ------------------------------------------------------------------------------------

void GameManager::PlayGame(bool freshGame) {
    GameDataManager& data = Data();
    // Tested before anything of the question is touched, so a player sent off to get lives leaves
    // the clock and the question data as they were.
    if (!CheckForEnoughLifeToPlayGame()) {
        toStoreFromGameplayDueToLackOfFunds = true;
        if (auto* screens = ScreenManager::Existing()) screens->DisableTransitionEffect();
        OpenGetMoreLives(data.currentGameMode() == GameMode::Multiplayer ? LowOnLifeFor::Multiplayer
                                                                          : LowOnLifeFor::TakeATest);
        return;
    }
    // A resumed question comes with freshGame false and keeps its clock and its per-question data.
    if (freshGame) {
        ResetTimer();
        ResetQuestionSpecificData();
    }
    bool passed = false;
    const bool developerQuestion = testingQuestion_isTestModeOn;
    const bool match = data.currentGameMode() == GameMode::Multiplayer;
    if (match) {
        if (!PickMultiplayerQuestion()) return;
    } else if (developerQuestion) {
        // A negative number asks for a question by its pattern; 0 or more is a position in the
        // regular list.
        if (testingQuestion_QuestionNumber < 0) {
            if (BaseQuestion* question = GetQuestionBasedOnPattern(testingQuestion_Question)) CurrentQuestion = question;
        } else if (testingQuestion_regularModeStart) {
            data.currentTestQuestion(testingQuestion_QuestionNumber);
            const auto position = static_cast<size_t>(testingQuestion_QuestionNumber);
            if (position < Questions.Questions.size()) CurrentQuestion = &Questions.Questions[position];
            data.currentLevelProgress(0);
            // Both flags are dropped after this one start, so the next PlayGame chooses its
            // question through the ordinary branches.
            testingQuestion_regularModeStart = false;
            testingQuestion_isTestModeOn = false;
        }
    } else if (data.testMode()) {
        const int32_t position = data.currentTestQuestion();
        // A correct answer in test mode raises the counter without comparing it with the list
        // length, so the end of the test list is noticed here, when the next question is asked
        // for.
        if (position >= 0 && position < static_cast<int32_t>(TestQuestions.Questions.size())) {
            CurrentQuestion = &TestQuestions.Questions[static_cast<size_t>(position)];
            currentQuestionIndex = currentQuestion = position;
        } else {
            currentQuestionIndex = currentQuestion = 0;
            data.currentTestQuestion(0);
            GamePassed();
            passed = true;
        }
    } else {
        const int32_t position = data.currentQuestion();
        CheckReview();
        CheckFacebookLike();
        if (position >= 0 && position < static_cast<int32_t>(Questions.Questions.size())) {
            CurrentQuestion = &Questions.Questions[static_cast<size_t>(position)];
            currentQuestionIndex = currentQuestion = position;
        } else {
            currentQuestionIndex = currentQuestion = 0;
            data.currentQuestion(0);
            data.questionsLeft(static_cast<int32_t>(Questions.Questions.size()));
            GamePassed();
            passed = true;
        }
    }
    if (!match && !developerQuestion && data.currentQuestion() == 0 && data.questionAttempt() == 0)
        if (auto* analytics = Analytics()) analytics->LevelStart(data.currentLevel());
    // GamePassed has already ended the session and leads to the certificate; going on would put a
    // question over it.
    if (passed) return;
    SetQuestionVariation();
    IntroToNext(freshGame);
}

// Shows the next intro page, or the question once the pages are used up. With two pages, index 0
// and 1 show a page and index 2 moves on to the question.
void GameManager::IntroToNext(bool freshGame) {
    if (freshGame) ResetTimer();
    // A question suspended on one of its intro pages comes back to that page: the index has already
    // stepped past it.
    if (!freshGame && _introPageOnScreen) --_currentIntroScreenIndex;
    // No question, or one without an intro list, counts as 0 pages and goes straight to the
    // question.
    const size_t pages = CurrentQuestion && CurrentQuestion->IntrosForQuestion ? CurrentQuestion->IntrosForQuestion->size() : 0;
    if (static_cast<size_t>(_currentIntroScreenIndex) >= pages) {
        ShowActualQuestion(freshGame);
        return;
    }
    status(GameStatus::IntroSession);
    ShowIntro();
}

void GameManager::ShowIntro() {
    // IntroToNext has checked the index against the page count. The page's seconds are rounded to
    // the nearest whole number, with halves going to the even one by default: 2.5 becomes 2.
    const IntroForQuestion& page = CurrentQuestion->IntrosForQuestion->at(static_cast<size_t>(_currentIntroScreenIndex));
    if (auto* ui = UIManager::Existing())
        ui->ShowIntroScreen(page.IntroText, static_cast<int>(std::nearbyint(page.TimerValue)), !page.HideOkButton,
                            page.HasTimer);
    // From here on the index names the page after the one on screen. _introPageOnScreen records
    // this, so that IntroToNext can step back when the question is resumed.
    ++_currentIntroScreenIndex;
    _introPageOnScreen = true;
}

void GameManager::PlayButtonClicked() {
    if (auto* ui = UIManager::Existing()) ui->HideIntro();
    ResetTimer();
    // Passes true even if the page came from a resumed game: the question behind the intro has not
    // been set up yet, and ShowActualQuestion does that for a fresh one alone.
    IntroToNext(true);
}

void GameManager::ShowActualQuestion(bool freshGame) {
    _introPageOnScreen = false;
    status(GameStatus::InSession);
    // The setter is chosen by pattern here, before CurrentSetter is asked for it below. A resumed
    // question skips the block and so keeps its input, its place in the answer sequence and its
    // time limit.
    if (freshGame) {
        ResetAnswerButtons();
        if (CurrentQuestion) GetCorrectSetterAndEvaluator(CurrentQuestion->Pattern);
        ResetInput();
        ResetTimer();
        _nextAnswerSequence = 1;
        if (CurrentQuestion && CurrentQuestion->HasSequenceAnswer) SetSequence();
        questionTimer = CurrentQuestion ? static_cast<int32_t>(std::nearbyint(CurrentQuestion->TimeForQuestion)) : 0;
    }
    SetMaxValuesForQuestion();
    // The question put on screen comes from GetCurrentQuestion, as in AnnounceTime, while pattern,
    // sequence and time limit are taken from CurrentQuestion.
    BaseQuestion* shown = GetCurrentQuestion(false);
    if (ISetter* setter = CurrentSetter(); setter && shown) setter->SetQuestion(*shown, EvaluatorCallback());
    if (auto* ui = UIManager::Existing()) ui->ShowGameplay(_status != GameStatus::InSession);
}

void GameManager::OnClickedButton(int32_t clicked, int32_t ButtonId) { Clicked(clicked, ButtonId); }

void GameManager::OpenGameplay() { GoTo(ScreensEnum::GamePlay); }

// ---- The result --------------------------------------------------------------------------------------

bool GameManager::SequentialQuestionRunning() const {
    return isSequentialQuestionSet && CurrentQuestion && currentSequentialQuestionIndex < CurrentQuestion->RepeatValue;
}

// Clearing the flag matters as much as emptying the list: ResetTimer and SequentialQuestionRunning
// go by it, and would otherwise treat the next question as part of the set.
void GameManager::DropSequentialQuestions() {
    isSequentialQuestionSet = false;
    _sequentialQuestions.clear();
    _sequentialQuestions.shrink_to_fit();
}

void GameManager::ShowAnswerResult(bool comingFromSkippedQuestion) {
    if (auto* ui = UIManager::Existing()) ui->ShowingAnswerResult();
    // Without a player record there is nothing to count the verdict in.
    auto* record = GameDataManager::Existing();
    if (!record) return;
    if (record->currentGameMode() == GameMode::Multiplayer) {
        ShowMultiplayerAnswerResult();
        return;
    }
    GameDataManager& data = *record;
    // The verdict comes from `result`, not from the argument, which only tells whether the
    // question was skipped.
    if (result == AnswerResult::Wrong) {
        if (data.testMode()) {
            ShowWrongResultTestMode();
        } else {
            ShowWrongResultRegular();
        }
    } else if (result == AnswerResult::Correct) {
        // Stored before the result is handled, because that moves on to another question and
        // CurrentQuestion would then be the wrong one. In a sequential set just the last part
        // leaves an explanation; AfterExplanation picks it up.
        if (QuestionIsOver() && CurrentQuestion)
            _explanationDue = ExplanationDue{CurrentQuestion->Explanation, comingFromSkippedQuestion};
        if (data.testMode()) {
            ShowCorrectResultTestMode(comingFromSkippedQuestion);
        } else {
            ShowCorrectResultRegular(comingFromSkippedQuestion);
        }
    }
}

void GameManager::ShowWrongResultTestMode() {
    GameDataManager& data = Data();
    DropSequentialQuestions();
    ResetQuestionSpecificData();
    status(GameStatus::OutOfSession);
    auto* ui = UIManager::Existing();
    const int32_t attempts = data.numberOfAttemptsInThisLevel();
    // The certificate is tested first because its threshold is the higher one. With thresholds of
    // 3 and 5, attempts 3 and 4 bring the warning and attempt 5 the certificate. Unlike the
    // regular game, this branch does not ask whether the certificate was shown before.
    if (attempts >= _failCertificateAfterAttempt) {
        data.lastFallBackQuestion(data.currentQuestion());
        data.questionAttempt(0);
        if (ui) ui->ShowFailedCertificate();
    } else if (!data.isFailedCertificateShownInLevel() && attempts >= _dontRediculeWarningAfterAttempt) {
        if (ui) ui->ShowWarning();
    } else if (ui) {
        ui->AnsweredWrong();
    }
}

void GameManager::ShowWrongResultRegular() {
    GameDataManager& data = Data();
    // Kept before a fall-back run can move currentQuestion, since IncreaseQuestionIndex needs the
    // position that was really failed.
    data.lastFailedQuestion(data.currentQuestion());
    if (!data.isGameFinished()) data.score(data.score() - 1);
    PenaltyForWrongAnswer(false);
    DropSequentialQuestions();
    ResetQuestionSpecificData();
    status(GameStatus::OutOfSession);
    const bool certificateShown = data.isFailedCertificateShownInLevel();
    data.winStreakRegular(0);
    // Failing at 46 puts the player back at 44 with 206 questions left. The certificate branch
    // below reads currentQuestion after this move, so its fall-back question is 44 too.
    if (const FallBackChain* chain = ChainOf(data.currentQuestion())) {
        data.currentQuestion(chain->first);
        data.lastFallBackQuestion(chain->first);
        data.questionsLeft(chain->questionsLeft);
    }
    auto* ui = UIManager::Existing();
    const int32_t attempts = data.numberOfAttemptsInThisLevel();
    // Once the certificate has been shown in this level, both special screens are out and a
    // failure ends in AnsweredWrong. The warning also needs enough lives for another try.
    if (!certificateShown && attempts >= _failCertificateAfterAttempt) {
        data.lastFallBackQuestion(data.currentQuestion());
        if (ui) ui->ShowFailedCertificate();
    } else if (!certificateShown && attempts >= _dontRediculeWarningAfterAttempt && CheckForEnoughLifeToPlayGame()) {
        if (ui) ui->ShowWarning();
    } else if (ui) {
        ui->AnsweredWrong();
    }
}

void GameManager::ShowCorrectResultTestMode(bool comingFromSkippedQuestion) {
    // While a set is running the index stays put; NextQuestion moves it after the last part.
    if (!SequentialQuestionRunning()) IncreaseQuestionIndex(comingFromSkippedQuestion);
    NextQuestion();
}

void GameManager::ShowCorrectResultRegular(bool comingFromSkippedQuestion) {
    // Parts of a set bypass the counting below, because NextQuestion does its own for the set as a
    // whole.
    if (SequentialQuestionRunning()) {
        NextQuestion();
        return;
    }
    GameDataManager& data = Data();
    if (comingFromSkippedQuestion) {
        data.questionPassed(data.questionPassed() + 1);
    } else {
        data.winStreakRegular(data.winStreakRegular() + 1);
        data.questionsAnsweredCorrectly(data.questionsAnsweredCorrectly() + 1);
    }
    const auto listLength = static_cast<int32_t>(Questions.Questions.size());
    // Worked out before the index moves on, hence the extra 1: in a list of 250, position 10
    // leaves 239 and position 249 leaves 0, which ends the game.
    data.questionsLeft(listLength - data.currentQuestion() - 1);
    if (data.questionsLeft() <= 0) {
        data.currentQuestion(0);
        GamePassed();
        return;
    }
    IncreaseQuestionIndex(comingFromSkippedQuestion);
    data.currentLevelProgress(data.currentLevelProgress() + 1);
    if (!comingFromSkippedQuestion && !data.isGameFinished()) data.score(data.score() + 10);
    data.questionAttempt(0);
    Log::l("TQ: {0}, CQ: {1}, NQ: {2}", listLength, currentQuestionIndex, currentQuestionIndex + 1);
    // IncreaseQuestionIndex has moved the stored position, but currentQuestionIndex still names
    // the question just answered. With 10 questions a level, index 9 gives 10 % 10 = 0 and clears
    // the level.
    if ((currentQuestionIndex + 1) % noOfQuestionInALevel == 0) {
        Log::l("Level Cleared");
        // LevelCompleted has to run first, as LevelClearedContinue then resets the level's data.
        // This path returns without starting another question.
        LevelCompleted();
        LevelClearedContinue();
        return;
    }
    if (!comingFromSkippedQuestion) {
        const int32_t p = (currentQuestionIndex + 1) % noOfQuestionInALevel;
        for (int32_t after : _motivitionlMesssageAfterQuestionNo) {
            if (after != p) continue;
            // The message takes the place of NextQuestion on this path. Positions other than 4 and
            // 7 show it without a sound from here.
            AfterExplanation([p] {
                if (auto* ui = UIManager::Existing()) ui->ShowMotivationalMessage();
                if (p == 7) PlayOn(&SoundController::encourage2);
                if (p == 4) PlayOn(&SoundController::encourage1);
            });
            return;
        }
    }
    NextQuestion();
}

void GameManager::NextQuestion(BaseQuestion* /*question*/) {
    // Wrong is the standing verdict until an answer changes it, which is what lets a question that
    // runs out of time count as failed.
    result = AnswerResult::Wrong;
    if (CurrentQuestion && CurrentQuestion->HasSequentialQuestions) {
        // With a RepeatValue of 3, parts 0 and 1 lead to the next part and part 2 closes the set.
        // The whole set then counts as one correct answer, one step of the streak and one question
        // fewer left.
        if (currentSequentialQuestionIndex >= CurrentQuestion->RepeatValue - 1) {
            GameDataManager& data = Data();
            data.questionsAnsweredCorrectly(data.questionsAnsweredCorrectly() + 1);
            data.winStreakRegular(data.winStreakRegular() + 1);
            data.questionsLeft(data.questionsLeft() - 1);
            DropSequentialQuestions();
            IncreaseQuestionIndex(false);
            // The clock stands still for one real second before the next question.
            // AfterExplanation restores the scale it finds, which is 0 here, so the inner callback
            // sets it to 1 itself.
            personalTimeScale = 0;
            AfterRealSeconds(1.0f, [this] {
                AfterExplanation([this] {
                    personalTimeScale = 1;
                    PlayGame(true);
                });
            });
            return;
        }
        ++currentSequentialQuestionIndex;
    } else {
        status(GameStatus::OutOfSession);
    }
    AfterExplanation([this] { PlayGame(true); });
}

bool GameManager::QuestionIsOver() const {
    // The second test may use CurrentQuestion unchecked, because it is reached only when
    // SequentialQuestionRunning has found one.
    return !SequentialQuestionRunning() || currentSequentialQuestionIndex >= CurrentQuestion->RepeatValue - 1;
}

// Runs goOn at once when no explanation is waiting or there is no UI; otherwise goOn waits until
// the explanation calls back.
void GameManager::AfterExplanation(std::function<void()> goOn) {
    auto* ui = UIManager::Existing();
    if (!_explanationDue || !ui) {
        goOn();
        return;
    }
    // Taking the explanation out while reading it makes sure it is shown once. The clock scale is
    // swapped for 0 in the same way and put back before goOn runs.
    const ExplanationDue due = *std::exchange(_explanationDue, std::nullopt);
    const float clockScale = std::exchange(personalTimeScale, 0.0f);
    // The callback can come after this manager is gone, so it holds a Ref and tests it. That also
    // protects goOn, since several callers capture a plain `this` in it.
    Engine::Ref<GameManager> self(this);
    ui->ShowExplanation(due.text, due.skipped, [self, clockScale, goOn = std::move(goOn)] {
        if (!self) return;
        self->personalTimeScale = clockScale;
        goOn();
    });
}

void GameManager::IncreaseQuestionIndex(bool isFromSkip) {
    GameDataManager& data = Data();
    if (data.testMode()) {
        data.currentTestQuestion(data.currentTestQuestion() + 1);
        data.lastFallBackQuestion(data.currentTestQuestion());
        return;
    }
    data.currentQuestion(data.currentQuestion() + 1);
    if (!isFromSkip) {
        data.lastFallBackQuestion(data.currentQuestion());
    } else if (ChainOf(data.lastFailedQuestion())) {
        data.currentQuestion(data.lastFailedQuestion() + 1);
        data.lastFallBackQuestion(data.lastFailedQuestion() + 1);
    }
}

void GameManager::LevelCompleted(bool /*comingFromSkippedQuestion*/) {
    GameDataManager& data = Data();
    // Reported before the number goes up, so the event names the level just finished.
    if (auto* analytics = Analytics()) analytics->LevelComplete(data.currentLevel());
    data.currentLevel(data.currentLevel() + 1);
    data.remainingLevels(data.totalLevels() - data.currentLevel());
    // The index has already moved on, so this is the first question of the new level: 10 after
    // clearing positions 0 to 9.
    data.levelFallBackQuestion(data.currentQuestion());
    data.currentLevelProgress(0);
    data.numberOfAttemptsInThisLevel(0);
    data.questionAttempt(0);
    AfterExplanation([] {
        if (auto* ui = UIManager::Existing()) ui->LevelCompleted();
    });
}

void GameManager::LevelClearedContinue() { Data().ResetData(ResetType::LevelSpecific); }

void GameManager::GamePassed() {
    Log::l("Game Passed certificate shown");
    status(GameStatus::OutOfSession);
    GameDataManager& data = Data();
    data.isGameFinished(true);
    // Posted before ResetData clears anything. With isGameFinished set, the regular result methods
    // no longer change the score.
    data.PostHighScore();
    data.currentLevel(data.currentLevel() + 1);
    data.remainingLevels(data.totalLevels() - data.currentLevel());
    data.ResetData(ResetType::GameFinishedOrStart);
    AfterExplanation([] {
        GoTo(ScreensEnum::PassedCertificate);
        if (auto* ui = UIManager::Existing()) {
            ui->GamePassedParticles();
            ui->BlankMotivationalMessage();
        }
    });
}

// ---- Status, pause and resume ------------------------------------------------------------------------

void GameManager::status(GameStatus value) {
    // Stored first, so that whatever runs through Resume already sees the new status. Both session
    // states restart the clock; OutOfSession leaves its scale alone.
    _status = value;
    auto* ui = UIManager::Existing();
    auto* screens = ScreenManager::Existing();
    switch (value) {
        case GameStatus::IntroSession:
            if (ui) ui->HideAllQuestionPanels();
            Resume();
            break;
        case GameStatus::InSession:
            if (screens) screens->ShowQuestionPanel();
            Resume();
            break;
        case GameStatus::OutOfSession:
            if (ui) ui->OnGameOutOfSession();
            break;
        default:
            if (screens) screens->HideQuestionPanel();
            break;
    }
}

void GameManager::Pause() {
    if (auto* ui = UIManager::Existing()) ui->BlankMotivationalMessage();
    PauseAction();
    auto* data = GameDataManager::Existing();
    // While the record says firstTime, the clock runs on through a pause, although PauseAction has
    // still been called.
    if (!data || !data->firstTime()) personalTimeScale = 0;
}

void GameManager::Resume() {
    personalTimeScale = 1;
    ResumeAction();
}

void GameManager::ResumeAfterFailOrRidicule() {
    auto* screens = ScreenManager::Existing();
    // Decides between a fresh question and a resumed one. It is worked out before OpenGameplay
    // asks for a screen change, because it depends on the previous screen.
    const bool flag = _status == GameStatus::OutOfSession ||
                      (_status == GameStatus::InBetweenSession && screens && screens->previousScreen == ScreensEnum::Intro);
    OpenGameplay();
    StartCoroutine(WaitAndPlayGame(flag, 0));
}

Engine::Routine GameManager::WaitAndPlayGame(bool flag, float wait) {
    if (wait > 0) {
        co_await Engine::WaitForSeconds(wait);
    } else {
        // Even without a wait one frame passes, so the gameplay screen is asked for before the
        // question is set up.
        co_await Engine::NextFrame();
    }
    PlayGame(flag);
    // An intro page shown again keeps the session in its intro until the page is closed.
    if (!_introPageOnScreen) status(GameStatus::InSession);
}

void GameManager::FireStoreClose() {
    if (!OnStoreClose.empty()) OnStoreClose();
}

// ---- Test aids ---------------------------------------------------------------------------------------

void GameManager::SetTestMode() {
    GameDataManager& data = Data();
    data.testMode(!data.testMode());
    isTestingMode = data.testMode();
}

void GameManager::SetTestQuestionNo(const std::string& QuestionNo) {
    // Text that is not a whole number selects position 0, while a negative number makes PlayGame
    // look for a question by pattern. The flags below take effect in test mode alone.
    testingQuestion_QuestionNumber = WholeNumber(QuestionNo).value_or(0);
    const bool testMode = Data().testMode();
    isTestingMode = testingQuestion_regularModeStart = testingQuestion_isTestModeOn = testMode;
}

void GameManager::SetLifeForTest(const std::string& value) {
    // Unlike the question number, unreadable text changes nothing here.
    if (const auto lives = WholeNumber(value)) Data().totalLives(*lives);
}

}  // namespace Tavrix::Game
