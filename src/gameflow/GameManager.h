#pragma once
// The session controller: the catalogues, the question in play and how it is prepared (reset, varied,
// its sub-questions generated, its setter chosen), the sequence cursor the evaluator advances, the
// verdicts, and the game clock's seconds.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "questions/BaseQuestion.h"
#include "questions/ButtonProperties.h"
#include "questions/QuestionEnums.h"
#include "questions/QuestionHolder.h"
#include "questions/Setters.h"

class ConfusionTouchSetter;
class Evaluator;
class SpeedTouchSetter;

namespace Tavrix::Game {

// Where the session stands.
enum class GameStatus : int32_t {
    OutOfSession = 0,      // no question running (menus, fail screens, after a result)
    InSession = 1,         // a question is on screen and running
    InBetweenSession = 2,  // a question is suspended behind the pause screen
    IntroSession = 4,      // the intro pages of a question are being shown
};

class GameManager : public Tavrix::Core::Singleton<GameManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.GameManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<GameManager>(Tavrix::Core::PersistentSingleton(true, true));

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

    // ---- Session state ---------------------------------------------------------------------------

    GameStatus status() const { return _status; }
    void status(GameStatus value) { _status = value; }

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

    std::vector<BaseQuestion> _sequentialQuestions;  // the generated sub-questions in use
    int32_t currentSequentialQuestionIndex = 0;      // the sub-question being shown
    bool isSequentialQuestionSet = false;            // a generated set is in use
    int32_t _currentIntroScreenIndex = 0;            // next intro page to show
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

    // The setter registry and the components preparation works with (scene references).
    std::vector<SetterHolder> SettersAndEvaluators;
    Engine::Ref<Engine::GameObject> _setter;
    Engine::Ref<::Evaluator> _evaluator;
    Engine::Ref<::SpeedTouchSetter> _speedTouchSetter;
    Engine::Ref<::ConfusionTouchSetter> _confusionTouchSetter;

private:
    // The screen layer's effects of the last tap (a tapped balloon bursts).
    void RunTapEffects();
    void VarySequential(QPattern pattern);
    void VaryIfElse(BaseQuestion& question);
    void VaryObjectInPrevious(BaseQuestion& question);
    void VaryTouchFiveMen(BaseQuestion& question);
    void VaryTouchOneManQuickly(BaseQuestion& question);

    GameStatus _status = GameStatus::OutOfSession;
    std::unique_ptr<BaseQuestion> _extractedQuestion;  // the copy CurrentQuestion may point at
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
