// The evaluator's judging rules, as a table of questions and taps, and the step deadline on the clock.

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "questions/Evaluator.h"

namespace QuestionEngineTests {
namespace {

// One tap: which option, at which second of the game clock, and the verdict the panel holds then.
struct Tap {
    // An index into the question's Options, not an AnswerID.
    int option;
    int32_t second = 0;
    bool returnValue = false;
};

// Taps and outcomes pair up by position. Play returns one outcome per tap, so a row with lists of
// different lengths fails.
struct JudgeCase {
    const char* name;
    BaseQuestion question;
    std::vector<Tap> taps;
    // Per tap, what the session controller was asked: its calls joined by "+", "step" when the sequence
    // cursor moved on, "-" for nothing at all.
    std::vector<std::string> outcomes;
};

// Option 1 is the correct one; 0 and 2 are not. The table's taps rely on these positions.
BaseQuestion Plain(bool ignoreClickCount = false) {
    BaseQuestion q;
    q.IgnoreClickCount = ignoreClickCount;
    q.Options = {Option(false), Option(true), Option(false)};
    return q;
}

// Here a correct option is not enough: the verdict also depends on the panel's value, which each
// tap sets through `returnValue`.
BaseQuestion WithBoolVerdict() {
    BaseQuestion q = Plain();
    q.HasBoolValue = true;
    return q;
}

// Options holding the given steps; the first option is incorrect and has none.
BaseQuestion Sequence(std::vector<std::vector<SequenceOfClick>> stepsPerOption, bool ignoreClickTime = true,
                      bool ignoreClickCount = false) {
    // Because of the incorrect option in front, the steps at index 0 belong to option 1, those at
    // index 1 to option 2, and so on. A step reads as its number in the order, the tap count it
    // needs and the second from which it may be completed.
    BaseQuestion q;
    q.HasSequenceAnswer = true;
    q.IgnoreClickTime = ignoreClickTime;
    q.IgnoreClickCount = ignoreClickCount;
    q.Options.push_back(Option(false, std::vector<SequenceOfClick>{}));
    for (auto& steps : stepsPerOption) q.Options.push_back(Option(true, std::move(steps)));
    return q;
}

BaseQuestion OrderFree(std::vector<std::vector<SequenceOfClick>> stepsPerOption) {
    BaseQuestion q = Sequence(std::move(stepsPerOption));
    // The steps stay as they are; with this flag they may be completed in any order, without a
    // sound or a cursor move along the way.
    q.CountSequenceIgnoreValue = true;
    return q;
}

// Tap counts belong to the button, not to the step. With steps 1 and 3 on option 1 and step 2 on
// option 2, the taps 1, 2, 1 reach option 1 with counts 1 and 2, so its step 3 has to ask for 2
// taps. Where one step needs three taps, counts 1 and 2 give only the sound, count 3 the verdict,
// and count 4 is wrong. A step due at second 4 is wrong when completed at 3 and correct at 4.
std::vector<JudgeCase> Cases() {
    return {
        {"plain, the correct option", Plain(), {{1}}, {"correct"}},
        {"plain, another option", Plain(), {{0}}, {"wrong"}},
        {"plain, a second verdict reaches the answered guard", Plain(), {{1}, {1}}, {"correct", "correct"}},
        {"IgnoreClickCount, second tap on the same button", Plain(true), {{1}, {1}}, {"correct", "wrong"}},
        {"HasBoolValue while the panel says no", WithBoolVerdict(), {{1, 0, false}}, {"wrong"}},
        {"HasBoolValue once the panel says yes", WithBoolVerdict(), {{1, 0, true}}, {"correct"}},
        {"HasBoolValue, an incorrect option stays wrong", WithBoolVerdict(), {{0, 0, true}}, {"wrong"}},
        {"ordered, three buttons in order",
         Sequence({{{1, 1, 0}}, {{2, 1, 0}}, {{3, 1, 0}}}),
         {{1}, {2}, {3}},
         {"sound+step", "sound+step", "sound+correct"}},
        {"ordered, the third button first", Sequence({{{1, 1, 0}}, {{2, 1, 0}}, {{3, 1, 0}}}), {{3}}, {"wrong"}},
        {"ordered, an incorrect option", Sequence({{{1, 1, 0}}}), {{0}}, {"wrong"}},
        {"ordered, three taps for the last step",
         Sequence({{{1, 3, 0}}}),
         {{1}, {1}, {1}, {1}},
         {"sound", "sound", "sound+correct", "wrong"}},
        {"ordered, tap counts run over the whole question",
         Sequence({{{1, 1, 0}, {3, 2, 0}}, {{2, 1, 0}}}),
         {{1}, {2}, {1}},
         {"sound+step", "sound+step", "sound+correct"}},
        {"ordered, IgnoreClickCount needs no count", Sequence({{{1, 5, 0}}}, true, true), {{1}}, {"sound+correct"}},
        {"ordered, completing tap a second early", Sequence({{{1, 1, 4}}}, false), {{1, 3}}, {"sound+wrong"}},
        {"ordered, completing tap on its second", Sequence({{{1, 1, 4}}}, false), {{1, 4}}, {"sound+correct"}},
        {"ordered, no step numbered 1", Sequence({{{2, 1, 0}}}), {{1}, {0}}, {"-", "wrong"}},
        {"order-free, any order",
         OrderFree({{{1, 1, 0}}, {{2, 1, 0}}, {{3, 1, 0}}}),
         {{3}, {1}, {2}},
         {"-", "-", "correct"}},
        {"order-free, a button already counted", OrderFree({{{1, 1, 0}}, {{2, 1, 0}}}), {{1}, {1}}, {"-", "wrong"}},
        {"order-free, a button with two numbers counts its next one",
         OrderFree({{{1, 1, 0}, {2, 1, 0}}, {{3, 1, 0}}}),
         {{1}, {1}, {2}},
         {"-", "-", "correct"}},
    };
}

class Judging : public QuestionEngineTest {
protected:
    // What the taps of `judgeCase` led to, one outcome per tap.
    std::vector<std::string> Play(JudgeCase& judgeCase) {
        // Puts the cursor back to step 1 and empties the recorded calls, so all cases can share
        // one world without affecting each other.
        Show(judgeCase.question);
        // Stands in for the counters of real buttons: one per option, starting at 1 and never
        // reset within a case.
        std::map<int, int32_t> counts;
        std::vector<std::string> outcomes;
        for (const Tap& tap : judgeCase.taps) {
            const AnswerSpriteHolder& option = judgeCase.question.Options[static_cast<size_t>(tap.option)];
            // The clock and the panel's value must be in place before the tap, since they are read
            // while it is judged.
            session->timerInt = tap.second;
            judgeCase.question.ReturnValue_Bool = tap.returnValue;
            const int32_t stepBefore = session->_nextAnswerSequence;
            // The options all keep AnswerID::None, so the verdicts here rest on correctness, count
            // and steps. An option without a list is passed as an empty one.
            evaluator->ButtonClicked(static_cast<int32_t>(option.ID), ++counts[tap.option], option.IsCorrect,
                                     option.SequenceInfo.value_or(std::vector<SequenceOfClick>{}));
            // A cursor move is no recorded call, so it is found by comparing before and after. It
            // is added last, which says nothing about whether the sound or the move came first.
            if (session->_nextAnswerSequence != stepBefore) session->calls.push_back("step");
            std::string outcome;
            for (const std::string& call : session->calls) outcome += (outcome.empty() ? "" : "+") + call;
            outcomes.push_back(outcome.empty() ? "-" : outcome);
            // Keeps each outcome to what its own tap caused.
            session->calls.clear();
        }
        return outcomes;
    }

    // Initialised after the base class constructor has run, so the world and the session already
    // exist.
    Evaluator* evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
};

TEST_F(Judging, EachRuleCombinationGivesItsVerdicts) {
    // Taken by non-const reference because the session keeps a pointer to the question and Play
    // writes the panel's value into it.
    for (JudgeCase& judgeCase : Cases()) EXPECT_EQ(Play(judgeCase), judgeCase.outcomes) << judgeCase.name;
}

TEST_F(Judging, ACompletedStepMovesTheCursorToTheNextStep) {
    BaseQuestion q = Sequence({{{1, 1, 0}}, {{2, 2, 7}}});
    Show(q);
    // Count 1 completes step 1, so the session must now hold step 2 with its own count of 2 and
    // time of 7, not values left over from step 1.
    evaluator->ButtonClicked(0, 1, true, *q.Options[1].SequenceInfo);
    EXPECT_EQ(session->_nextAnswerSequence, 2);
    ASSERT_TRUE(session->sequenceOfClick);
    EXPECT_EQ(*session->sequenceOfClick, (SequenceOfClick{2, 2, 7}));
    EXPECT_EQ(session->maxSequence, 2);
    EXPECT_FALSE(session->isAnswered) << "a step on the way is no verdict";
}

TEST_F(Judging, TheFirstVerdictStandsUnlessTheQuestionTakesMore) {
    BaseQuestion q = Plain();
    Show(q);
    evaluator->ButtonClicked(0, 1, true, {});
    // The evaluator does pass this second verdict on; the session's answered guard ignores it.
    // With AllowMultipleAnswers the guard lets it through, and the later verdict replaces the
    // first.
    evaluator->ButtonClicked(0, 1, false, {});
    EXPECT_EQ(session->result, AnswerResult::Correct);

    q.AllowMultipleAnswers = true;
    Show(q);
    evaluator->ButtonClicked(0, 1, true, {});
    evaluator->ButtonClicked(0, 1, false, {});
    EXPECT_EQ(session->result, AnswerResult::Wrong);
}

TEST_F(Judging, AWrongVerdictDropsTheSubQuestionSet) {
    BaseQuestion record;
    record.HasSequentialQuestions = true;
    record.RepeatValue = 2;
    Show(record);
    // The set is put in place by hand after Show, as if the record had already handed out its two
    // sub-questions.
    session->_sequentialQuestions = {Plain(), Plain()};
    session->isSequentialQuestionSet = true;
    evaluator->ButtonClicked(0, 1, false, {});
    EXPECT_FALSE(session->isSequentialQuestionSet);
    EXPECT_TRUE(session->_sequentialQuestions.empty());
    // Compares addresses, so an equal copy of the record would not pass.
    EXPECT_EQ(session->GetCurrentQuestion(false), &record) << "the record itself is on screen again";
}

// ---- the step deadline on the clock ------------------------------------------------------------------

class Deadline : public QuestionEngineTest {
protected:
    Deadline() {
        question.TimeForQuestion = 5;
        // One deadline per step, in seconds: 2.5 for step 1 and 4 for step 2.
        question.QuestionData_Float = {2.5f, 4};
        question.Options = {Option(true)};
    }
    // The seconds at which the clock gave a verdict, ticking from 1 to `last`.
    std::vector<int32_t> Tick(int32_t last) {
        // Plays the part of the clock, one whole second at a time. It carries on after a verdict,
        // so a deadline that fired twice would show up as a second entry.
        std::vector<int32_t> verdicts;
        for (int32_t second = 1; second <= last; ++second) {
            session->timerInt = second;
            if (session->CheckStepDeadline(second)) verdicts.push_back(second);
        }
        return verdicts;
    }
    BaseQuestion question;
};

TEST_F(Deadline, AMissedDeadlineIsATimeoutAndStopsTheQuestionTimer) {
    Show(question);
    EXPECT_EQ(Tick(6), std::vector<int32_t>{3}) << "2.5 is passed once the clock shows 3";
    EXPECT_EQ(session->calls, std::vector<std::string>{"timeout"});
    // With the question timer at 0, the same question can't run into its overall time limit as
    // well.
    EXPECT_EQ(session->questionTimer, 0);
    EXPECT_EQ(session->result, AnswerResult::Wrong);
}

TEST_F(Deadline, TheDeadlineFollowsTheCurrentStep) {
    Show(question);
    // Step 2 has until 4. The clock showing exactly 4 is still in time, so the timeout comes at 5.
    session->_nextAnswerSequence = 2;
    EXPECT_EQ(Tick(6), std::vector<int32_t>{5});
}

TEST_F(Deadline, NoDeadlineWithoutTimeCheckingATimerOrAfterTheVerdict) {
    // Each part switches off one condition and puts the previous one back, so a missing timeout
    // has a single cause. Show is called again each time to start the timer from the changed
    // question.
    question.IgnoreClickTime = true;
    Show(question);
    EXPECT_TRUE(Tick(6).empty()) << "IgnoreClickTime";

    question.IgnoreClickTime = false;
    question.TimeForQuestion = 0;
    Show(question);
    EXPECT_TRUE(Tick(6).empty()) << "no time limit running";

    question.TimeForQuestion = 5;
    Show(question);
    // The verdict is given directly, before the first tick, so the step 1 deadline passes at
    // second 3 on an answered question.
    session->AnsweredCorrectly();
    EXPECT_TRUE(Tick(6).empty()) << "already answered";
}

}  // namespace
}  // namespace QuestionEngineTests
