/*
 * Moves the player through the steps of a question and turns taps and timeouts into right or wrong
 * verdicts. A setter gets the callback from EvaluatorCallback, which passes taps to the evaluator.
 * A verdict marks the question answered, fixes the clock second for its result, notifies the
 * screens and sounds, and stores `result` for ShowAnswerResult to judge. Both verdict methods
 * share `isAnswered`, `questionTimer` and the sub-question set, so the order of their statements
 * matters.
 */
#include "gameflow/GameManager.h"

#include <array>

#include "foundation/Log.h"
#include "platform/Random.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "questions/Evaluator.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

// ---- The sequence cursor -----------------------------------------------------------------------------

void GameManager::SetMaxValuesForQuestion() {
    const BaseQuestion* question = GetCurrentQuestion(false);
    // With no question on screen the maximum becomes 0, so no step count from the previous
    // question lingers.
    maxSequence = question ? question->GetMaximumSequence() : 0;
    sequenceCount.clear();
}

void GameManager::IncreaseSequenceNumber() {
    ClickedButton();
    ++_nextAnswerSequence;
    SetSequence();
    RunTapEffects();
}

void GameManager::SetSequence() {
    const BaseQuestion* question = GetCurrentQuestion(false);
    // On this early return `sequenceOfClick` keeps its old value; it is emptied only when a
    // question with steps has none at the cursor.
    if (!question || !question->HasSequenceAnswer) return;
    const SequenceOfClick* step = question->GetCurrentSequence(_nextAnswerSequence);
    sequenceOfClick = step ? std::optional<SequenceOfClick>(*step) : std::nullopt;
}

// ---- Verdicts ----------------------------------------------------------------------------------------

namespace {

// Only the first verdict of a question counts, unless it runs sub-questions or takes several answers.
bool IgnoresFurtherVerdicts(bool isAnswered, const BaseQuestion* question) {
    return isAnswered && !(question && (question->HasSequentialQuestions || question->AllowMultipleAnswers));
}

}  // namespace

void GameManager::AnsweredCorrectly() {
    if (IgnoresFurtherVerdicts(isAnswered, GetCurrentQuestion(false))) return;
    // For a question that takes several answers this does nothing after the first verdict, so the
    // result time set then stands.
    CheckIfAnswered(true);
    if (auto* ui = UIManager::Existing()) ui->ShowVerdict(true, false);
    ClickedButton();
    questionTimer = 0;
    TellPanelAnswered();
    result = AnswerResult::Correct;
    // A sub-question is judged at once instead of waiting for the clock, and `result` must already
    // be set because ShowAnswerResult reads it.
    if (isSequentialQuestionSet) ShowAnswerResult(false);
    GetRandomSoundCorrectAnswer();
}

void GameManager::AnsweredWrongly(bool dueToTimeExceed) {
    // This precedes the check below, so even a wrong verdict that is then ignored disables input.
    if (auto* ui = UIManager::Existing()) ui->DisableInputForTime(1.1f);
    if (IgnoresFurtherVerdicts(isAnswered, GetCurrentQuestion(false))) return;
    CheckIfAnswered(false);
    if (auto* ui = UIManager::Existing()) ui->ShowVerdict(false, dueToTimeExceed);
    ClickedButton();
    MuteFeedbackSoundsForASecond();
    if (auto* sounds = SoundController::Existing())
        sounds->PlaySound(dueToTimeExceed ? sounds->buzzer.get() : sounds->wrongAnswer.get());
    result = AnswerResult::Wrong;
    TellPanelAnswered();
    // A failed sequential question gets a new set of sub-questions when it is shown again.
    isSequentialQuestionSet = false;
    // Cleared last, because the calls above still look up the question on screen, which may be one
    // of these sub-questions.
    _sequentialQuestions.clear();
}

void GameManager::GetRandomSoundCorrectAnswer() {
    auto* sounds = SoundController::Existing();
    if (sounds && sounds->IsAnyCorrectSoundsPlaying()) return;
    // The pick indexes the three-entry array below, so it must stay within 0 to 2; a pick of 2
    // logs sound 3 and plays `correctAnswer3`.
    const int32_t pick = Engine::Random::Range(0, 3);
    Log::l("correct sound {0} will played", pick + 1);
    if (!sounds) return;
    const std::array<Engine::AudioSource*, 3> correct{sounds->correctAnswer1.get(), sounds->correctAnswer2.get(),
                                                      sounds->correctAnswer3.get()};
    sounds->PlaySound(correct[static_cast<size_t>(pick)]);
}

void GameManager::TellPanelAnswered() {
    if (auto* ui = UIManager::Existing()) ui->QuestionAnswered();
    RunTapEffects();
}

// The wrong-answer sound must not be drowned by a balloon or a correct-answer sound still ringing.
void GameManager::MuteFeedbackSoundsForASecond() {
    auto* sounds = SoundController::Existing();
    if (!sounds) return;
    const auto setVolumes = [](SoundController& s, float f) {
        s.ChangeBalloonVolume(f);
        s.ChangeCorrectAnswerVolume(f);
        if (auto* touch = s.monkeyTouch.get()) touch->volume(f);
    };
    setVolumes(*sounds, 0);
    AfterRealSeconds(1.0f, [setVolumes] {
        // The controller is looked up again because it may be gone after the wait; volumes return
        // to 1, not to their earlier levels.
        if (auto* s = SoundController::Existing()) setVolumes(*s, 1);
    });
}

void GameManager::CheckIfAnswered(bool isCorrect) {
    if (isAnswered) return;
    isAnswered = true;
    const BaseQuestion* question = GetCurrentQuestion(false);
    const bool waits =
        isCorrect ||
        (question && (question->Pattern == QPattern::CatchMonkey || question->Pattern == QPattern::TestYourSight));
    // A correct answer at second 12 with a wait of 2 is due at 14; a wrong one is due at 12,
    // except in the two patterns above, which wait too.
    _answeredTimer = timerInt + (waits && question ? question->WaitTimeAfterAnswer : 0);
}

void GameManager::ClickedButton() {
    if (auto* ui = UIManager::Existing()) ui->AnswerButtonClicked();
}

void GameManager::RunTapEffects() {
    if (auto* ui = UIManager::Existing()) ui->CheckForEffectsOnButtonClick();
}

bool GameManager::CheckStepDeadline(int32_t second) {
    if (isAnswered && !isSequentialQuestionSet) return false;
    const BaseQuestion* question = GetCurrentQuestion(false);
    if (!question || questionTimer < 1 || question->IgnoreClickTime) return false;
    const auto step = static_cast<size_t>(_nextAnswerSequence - 1);
    // A cursor below 1 would wrap to a huge index in the cast, so it is rejected along with steps
    // past the end of the list.
    if (_nextAnswerSequence < 1 || step >= question->QuestionData_Float.size()) {
        Log::w("GameManager::CheckStepDeadline => \"{0}\" has no deadline for step {1}", question->Question,
               _nextAnswerSequence);
        return false;
    }
    // The deadline second itself still counts as in time: with deadlines 3 and 5 and the cursor at
    // 2, second 5 passes and second 6 times out.
    if (!(question->QuestionData_Float[step] < static_cast<float>(second))) return false;
    // `question` may point into the sub-question set this call clears, so it must not be used
    // afterwards.
    AnsweredWrongly(true);
    // AnsweredWrongly leaves the timer running, unlike AnsweredCorrectly, so it is stopped here.
    questionTimer = 0;
    return true;
}

// ---- The setter and the evaluator --------------------------------------------------------------------

ISetter* GameManager::CurrentSetter() const { return _setter ? _setter->GetComponent<ISetter>() : nullptr; }

AnswerClickAction GameManager::EvaluatorCallback() const {
    // The callback holds its own copy of the reference, so assigning `_evaluator` later does not
    // redirect callbacks already handed out.
    return [evaluator = _evaluator](int32_t buttonID, int32_t clickCount, bool isCorrect,
                                    const std::vector<SequenceOfClick>& steps) {
        if (auto* judge = evaluator.get()) judge->ButtonClicked(buttonID, clickCount, isCorrect, steps);
    };
}

}  // namespace Tavrix::Game
