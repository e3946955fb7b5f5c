/*
 * Checks the rules a question must meet once it has been read, working on BaseQuestion values
 * instead of JSON. Each pattern has a valid sample from CatalogueTestSupport; the tables of
 * RuleCase change a sample in one way, and ExpectRule looks for the problem CheckQuestion must
 * then report. Further tests make sure that the untouched samples pass and that changes just
 * inside a limit are still accepted. The tables lean on the samples' exact contents, so changing a
 * sample can break cases that do not mention it.
 */
#include <gtest/gtest.h>

#include "questions/CatalogueRules.h"
#include "questions/catalogue/CatalogueTestSupport.h"

namespace {

using namespace Tavrix::Game;
using CatalogueTest::EveryPattern;
using CatalogueTest::Sample;
using Tavrix::Core::Extension::EnumUtil::GetValues;
using Tavrix::Core::Extension::EnumUtil::ToString;

// Gives an empty string when there are no problems, so comparing with "" both tests that a
// question is valid and prints what was wrong with it.
std::string Lines(const std::vector<FieldProblem>& problems) {
    std::string lines;
    for (const auto& problem : problems) lines += problem.field + ": " + problem.message + "\n";
    return lines;
}

TEST(CatalogueRules, EveryPatternHasAValidSample) {
    std::vector<QPattern> covered;
    // The samples are kept in the UniqueQuestions list, one record for each pattern.
    for (const auto& sample : EveryPattern().UniqueQuestions) {
        covered.push_back(sample.Pattern);
        EXPECT_EQ(Lines(CheckQuestion(sample)), "") << ToString(sample.Pattern);
    }
    // Compares against the enumeration itself, so a new QPattern value fails here until it has a
    // sample at the matching place.
    EXPECT_EQ(covered, GetValues<QPattern>()) << "one sample per pattern, in pattern order";
}

TEST(CatalogueRules, TimeLimitsRoundToWholeSecondsTiesToEven) {
    // A tie goes to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. The 0.5 that becomes 0
    // matters to the rules below: such a limit counts as no limit at all.
    const std::pair<float, int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.49f, 1}, {10, 10}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(RoundedSeconds(seconds), expected) << seconds;
}

// A valid sample, changed in one way, and the problem that change must cause.
struct RuleCase {
    const char* name;
    // The pattern whose valid sample the case starts from.
    QPattern sample;
    // A plain function pointer, so the lambdas in the tables cannot capture anything.
    void (*change)(BaseQuestion&);
    // Must equal the reported field exactly, including list indexes, unlike the message.
    std::string field;
    std::string message;  // a part of the message
};

// The MemorizeOrder sample: balls 0, 1, 2 tapped once each as steps 1, 2, 3, clock not checked.
void TimeChecked(BaseQuestion& q, int32_t first, int32_t second, int32_t third) {
    // The sample ignores the clock, so the flag has to be cleared before the seconds count.
    // Options 0 to 2 must each still have a step list with an entry, because the lists are
    // dereferenced without a check; call this before replacing or emptying them.
    q.IgnoreClickTime = false;
    (*q.Options[0].SequenceInfo)[0].ClickOnTime = first;
    (*q.Options[1].SequenceInfo)[0].ClickOnTime = second;
    (*q.Options[2].SequenceInfo)[0].ClickOnTime = third;
}

// Rules that do not depend on one panel: text, options, time limits, series and flags that must go
// together. The quiz sample's correct option is not option 0, so marking that one as well gives
// the two correct options the message counts.
const RuleCase kGeneralRules[] = {
    {"a question needs its text", QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.Question.clear(); },
     "Question", "needs its text"},
    {"quiz option count", QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.Options.pop_back(); }, "Options",
     "QuestionAnd4Answers needs exactly 4 options, found 3"},
    {"one correct quiz option", QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.Options[0].IsCorrect = true; },
     "Options", "exactly one option must be correct, found 2"},
    {"a quiz option shows something", QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.Options[2].text.clear(); },
     "Options[2]", "neither a text nor a picture"},
    {"no correct option at all", QPattern::Umbrellas, [](BaseQuestion& q) { q.Options[1].IsCorrect = false; },
     "Options", "no option is correct"},
    {"a visible timer needs a whole second", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) {
         // Half a second rounds to 0, and a timer on show cannot start from 0. The same limit
         // without HasTimerValue is accepted, as the edge cases below show.
         q.HasTimerValue = true;
         q.TimeForQuestion = 0.5f;
     },
     "TimeForQuestion", "at least 1 whole second"},
    {"a timed question needs its deadline", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) { q.TimeForQuestion = 10; }, "QuestionData_Float",
     "a deadline in seconds for each of its 1 step(s), found 0"},
    {"a deadline below the first second", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) {
         // A question without a sequence counts as one step and needs one deadline. The entry is
         // there, so the count is right, but 0.5 s passes before the clock reaches its first
         // second.
         q.TimeForQuestion = 10;
         q.QuestionData_Float = {0.5f};
     },
     "QuestionData_Float[0]", "at the clock's first second"},
    {"series belong to two patterns", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) {
         // RepeatValue gets a sensible count, so that the fault lies in the pattern and not in an
         // empty series.
         q.HasSequentialQuestions = true;
         q.RepeatValue = 3;
     },
     "HasSequentialQuestions", "only ConfusionTouch and SpeedTouch"},
    {"a series is not empty", QPattern::ConfusionTouch, [](BaseQuestion& q) { q.RepeatValue = 0; }, "RepeatValue",
     "at least 1 sub-question"},
    {"a series pattern needs the flag", QPattern::SpeedTouch, [](BaseQuestion& q) { q.HasSequentialQuestions = false; },
     "HasSequentialQuestions", "must be set for SpeedTouch"},
    {"if/else data elsewhere", QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.IfElseData = IfElsePattern{}; },
     "IfElseData", "only IfElse reads IfElseData"},
    {"steps need a sequence answer", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) {
         // The step itself is well formed; what is missing is HasSequenceAnswer, without which the
         // list is not read.
         q.Options[1].SequenceInfo = std::vector<SequenceOfClick>{{1, 1, 0}};
     },
     "Options[1].SequenceInfo", "only read when HasSequenceAnswer"},
    {"order-free counting needs a sequence answer", QPattern::QuestionAnd4Answers,
     [](BaseQuestion& q) { q.CountSequenceIgnoreValue = true; }, "CountSequenceIgnoreValue", "HasSequenceAnswer"},
};

// These cases start from the MemorizeOrder sample with its steps 1, 2, 3. Renumbering the last
// step to 4 leaves 3 missing. In the far case 2147483647 is the largest int32_t, so the gap runs
// from 3 to one less than that, and adding one to the step number would overflow. With seconds 5,
// 3, 6, step 2 falls due before step 1.
const RuleCase kSequenceRules[] = {
    {"steps are numbered without gaps", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { (*q.Options[2].SequenceInfo)[0].SequenceNumber = 4; }, "Options", "missing: 3"},
    {"a far step number is a gap, named without counting to it", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { (*q.Options[2].SequenceInfo)[0].SequenceNumber = 2147483647; }, "Options",
     "missing: 3 … 2147483646"},
    {"every option carries a step list", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { q.Options[1].SequenceInfo.reset(); }, "Options[1].SequenceInfo",
     "a step list on every option"},
    {"an option with steps is correct", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { q.Options[0].IsCorrect = false; }, "Options[0].IsCorrect", "always wrong"},
    {"taps are counted from 1", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { (*q.Options[1].SequenceInfo)[0].RequiredClicks = 0; },
     "Options[1].SequenceInfo[0].RequiredClicks", "counted from 1"},
    {"a button's tap count only grows", QPattern::MemorizeOrder,
     [](BaseQuestion& q) {
         // Ball 0 takes steps 1 and 3, both at its second tap, but a button's taps add up, so step
         // 3 would need at least 3. Ball 2 gives up step 3 with an empty list, not a missing one,
         // because a sequence needs a list on every option.
         q.Options[0].SequenceInfo = std::vector<SequenceOfClick>{{1, 2, 0}, {3, 2, 0}};
         q.Options[2].SequenceInfo = std::vector<SequenceOfClick>{};
     },
     "Options[0].SequenceInfo[1].RequiredClicks", "only grows"},
    {"a second tap is wrong with IgnoreClickCount", QPattern::MemorizeOrder,
     [](BaseQuestion& q) {
         // Two steps on one ball, at taps 1 and 2, are valid while taps are counted, as an edge
         // case below shows. With IgnoreClickCount set, a second tap on the same ball is wrong, so
         // its second step could not be reached.
         q.IgnoreClickCount = true;
         q.Options[0].SequenceInfo = std::vector<SequenceOfClick>{{1, 1, 0}, {3, 2, 0}};
         q.Options[2].SequenceInfo = std::vector<SequenceOfClick>{};
     },
     "Options[0].SequenceInfo", "one step at most"},
    {"a time-checked step needs its second", QPattern::MemorizeOrder, [](BaseQuestion& q) { TimeChecked(q, 2, 4, 0); },
     "Options[2].SequenceInfo[0].ClickOnTime", "the clock's first second is 1"},
    {"steps follow the clock", QPattern::MemorizeOrder, [](BaseQuestion& q) { TimeChecked(q, 5, 3, 6); },
     "Options[1].SequenceInfo[0].ClickOnTime", "step 2 cannot be due before step 1"},
    {"one deadline per step", QPattern::MemorizeOrder,
     [](BaseQuestion& q) {
         // The clock is checked and there is a time limit, so three steps need three deadlines,
         // and one entry is too few.
         TimeChecked(q, 2, 4, 6);
         q.TimeForQuestion = 10;
         q.QuestionData_Float = {2};
     },
     "QuestionData_Float", "each of its 3 step(s), found 1"},
    {"a deadline before its step", QPattern::MemorizeOrder,
     [](BaseQuestion& q) {
         // The deadlines match the steps by position: step 2 is due at second 4, but its entry,
         // index 1, runs out at 3.
         TimeChecked(q, 2, 4, 6);
         q.TimeForQuestion = 10;
         q.QuestionData_Float = {2, 3, 6};
     },
     "QuestionData_Float[1]", "step 2 is due at second 4, after its deadline of 3 s"},
    {"a step after the time-out", QPattern::MemorizeOrder,
     [](BaseQuestion& q) {
         // Each step is due right at its own deadline, but the whole question ends at 5, so step 3
         // at second 6 comes too late.
         TimeChecked(q, 2, 4, 6);
         q.HasTimerValue = true;
         q.TimeForQuestion = 5;
         q.QuestionData_Float = {2, 4, 6};
     },
     "Options[2].SequenceInfo[0].ClickOnTime", "times out after 5 seconds"},
};

// Rules tied to what one pattern's panel reads. QuestionData_Int and QuestionData_Float mean
// something different from pattern to pattern, such as seconds, speeds or a zone, so an entry that
// is right for one can be wrong for another.
const RuleCase kPatternRules[] = {
    {"the monkey's floats are no deadlines", QPattern::CatchMonkey, [](BaseQuestion& q) { q.TimeForQuestion = 20; },
     "IgnoreClickTime", "keeps its own numbers in QuestionData_Float"},
    {"the tape is correct", QPattern::CatchMonkey, [](BaseQuestion& q) { q.Options[0].IsCorrect = false; },
     "Options[0].IsCorrect", "the tape"},
    {"the catch zone runs forwards", QPattern::CatchMonkey,
     [](BaseQuestion& q) {
         // The first entry is where the zone starts and the second where it ends, so 6 and 3 give
         // a zone that runs backwards.
         q.QuestionData_Float = {6, 3, 2};
     },
     "QuestionData_Float[1]", "must end (at 3) beyond its start (at 6)"},
    {"the catch needs its verdict flag", QPattern::CatchMonkey, [](BaseQuestion& q) { q.HasBoolValue = false; },
     "HasBoolValue", "must be set for CatchMonkey"},
    {"if/else needs its data", QPattern::IfElse, [](BaseQuestion& q) { q.IfElseData.reset(); }, "IfElseData",
     "IfElse needs IfElseData"},
    {"if/else names one of three options", QPattern::IfElse,
     [](BaseQuestion& q) { q.IfElseData->IfFirst = OptionOrder::Fourth; }, "IfElseData.IfFirst",
     "Fourth names no option"},
    {"the previous screen's display time", QPattern::ObjectInPrevious,
     [](BaseQuestion& q) { q.QuestionData_Float.clear(); }, "QuestionData_Float",
     "ObjectInPrevious needs at least 1 entry (seconds the pictures are shown), found 0"},
    {"a picture question has its picture", QPattern::PictureAnd4Answers,
     [](BaseQuestion& q) { q.QuestionSprite.clear(); }, "QuestionSprite", "PictureAnd4Answers shows QuestionSprite[0]"},
    {"a speed per monkey", QPattern::SlowFast, [](BaseQuestion& q) { q.QuestionData_Float.pop_back(); },
     "QuestionData_Float", "one entry per option (3"},
    {"a monkey that never runs", QPattern::SlowFast, [](BaseQuestion& q) { q.QuestionData_Float[1] = 200; },
     "QuestionData_Float[1]", "below 200"},
    {"one ball per option", QPattern::SmallestAndBiggest, [](BaseQuestion& q) { q.Options.pop_back(); }, "Options",
     "one option per ball (3), found 2"},
    {"the monkey's box is the correct one", QPattern::TestYourSight,
     [](BaseQuestion& q) { q.Options[0].ID = AnswerID::Correct; }, "Options[0].ID", "has ID Correct"},
    {"boxes come in threes to fives", QPattern::TestYourSight, [](BaseQuestion& q) { q.QuestionData_Int[0] = 6; },
     "QuestionData_Int[0]", "threes, fours or fives"},
    {"pictures are tapped in appearance order", QPattern::TouchAppearOrder3,
     [](BaseQuestion& q) {
         // Both entries are for step 3, at the first and the second tap. The number is right for
         // the third picture, but a picture may hold just one step.
         q.Options[2].SequenceInfo = std::vector<SequenceOfClick>{{3, 1, 0}, {3, 2, 0}};
     },
     "Options[2].SequenceInfo", "exactly one step, numbered 3"},
    {"every appearing picture is correct", QPattern::TouchAppearOrder5,
     [](BaseQuestion& q) { q.Options[4].IsCorrect = false; }, "Options", "every option must be correct; found 4 of 5"},
    {"the memorise countdown", QPattern::TouchFiveMen, [](BaseQuestion& q) { q.QuestionData_Float = {0.4f}; },
     "QuestionData_Float[0]", "at least 1 second"},
    {"the men are not time-checked", QPattern::TouchFiveMen, [](BaseQuestion& q) { q.IgnoreClickTime = false; },
     "IgnoreClickTime", "must be set for TouchFiveMen"},
    {"the one man needs his intro", QPattern::TouchOneManQuickly, [](BaseQuestion& q) { q.IntrosForQuestion.reset(); },
     "IntrosForQuestion", "at least 1 intro screen, found 0"},
    {"the go sign follows the steps", QPattern::XYZSeconds, [](BaseQuestion& q) { q.QuestionData_Float[1] = 6; },
     "QuestionData_Float[1]", "must be step 2's ClickOnTime (5), found 6"},
    {"the seconds are the answer", QPattern::XYZSeconds, [](BaseQuestion& q) { q.IgnoreClickTime = true; },
     "IgnoreClickTime", "must be clear for XYZSeconds"},
    {"the giraffe's objects in order", QPattern::Giraffe,
     [](BaseQuestion& q) {
         // The second object would appear at second 2, before the first one at second 5.
         q.QuestionData_Int = {5, 2};
     },
     "QuestionData_Int[1]", "cannot appear before the first"},
    {"a balloon before the first second", QPattern::NextThreeBalloons,
     [](BaseQuestion& q) { q.QuestionData_Int[0] = 0; }, "QuestionData_Int[0]", "at 0 it never appears"},
    {"a second per balloon", QPattern::ThirdBalloon, [](BaseQuestion& q) { q.QuestionData_Int.pop_back(); },
     "QuestionData_Int", "one entry per option (4"},
    {"the true count is what counts", QPattern::TouchBallsWrongCount,
     [](BaseQuestion& q) { q.IgnoreClickCount = true; }, "IgnoreClickCount", "must be clear for TouchBallsWrongCount"},
    {"a homophone is a pair", QPattern::Homophone, [](BaseQuestion& q) { q.Options.push_back(q.Options[0]); },
     "Options", "Homophone needs exactly 2 options, found 3"},
    // The timed and trick panels.
    {"if/else shows three objects", QPattern::IfElse, [](BaseQuestion& q) { q.Options.pop_back(); }, "Options",
     "IfElse needs exactly 3 options, found 2"},
    {"the giraffe's two seconds", QPattern::Giraffe, [](BaseQuestion& q) { q.QuestionData_Int = {3}; },
     "QuestionData_Int", "Giraffe needs at least 2 entries"},
    {"the giraffe's window before the time limit", QPattern::Giraffe,
     [](BaseQuestion& q) {
         // The answer window opens at second 6, so a limit of 6 ends the question just as
         // answering becomes possible.
         q.HasTimerValue = true;
         q.TimeForQuestion = 6;
     },
     "TimeForQuestion", "times out before its answer window (from second 6)"},
    {"a second per balloon of the next five", QPattern::NextFiveBalloons,
     [](BaseQuestion& q) { q.QuestionData_Int.pop_back(); }, "QuestionData_Int", "one entry per option (5"},
    {"the next three balloons are tapped as they come", QPattern::NextThreeBalloons,
     [](BaseQuestion& q) {
         // Turns the sample into a sequence with taps and clock ignored, which is why the zeros
         // for clicks and seconds in the steps below do no harm.
         q.HasSequenceAnswer = q.IgnoreClickCount = q.IgnoreClickTime = true;
         for (int32_t i = 0; i < 3; ++i) q.Options[static_cast<size_t>(i)].SequenceInfo = {{{i + 1, 0, 0}}};
         // An option that carries steps has to be correct, so marking them all keeps that rule
         // from adding a problem of its own.
         for (auto& option : q.Options) option.IsCorrect = true;
         // Balloon i appears at second QuestionData_Int[i]. Step 2's balloon comes at second 1 and
         // step 1's at second 2, so the order to tap is not the order of appearance.
         q.QuestionData_Int = {2, 1, 3};
     },
     "QuestionData_Int[1]", "step 2's balloon appears at second 1, before step 1's (second 2)"},
    {"the next five balloons are five steps", QPattern::NextFiveBalloons,
     [](BaseQuestion& q) {
         q.HasSequenceAnswer = q.IgnoreClickCount = q.IgnoreClickTime = true;
         // Every balloon gets an empty list first, since a sequence needs a list on each option.
         // Balloon 0 then gets the one step, leaving four of the five steps out.
         for (size_t i = 0; i < q.Options.size(); ++i)
             q.Options[i].SequenceInfo = std::vector<SequenceOfClick>{};
         q.Options[0].SequenceInfo = {{{1, 0, 0}}};
         q.Options[0].IsCorrect = true;
     },
     "Options", "NextFiveBalloons is 5 steps, one per balloon; found 1"},
    {"five slots for the third balloon", QPattern::ThirdBalloon,
     [](BaseQuestion& q) {
         // The sample has four balloons, so two copies make six, one more than the panel has slots
         // for.
         q.Options.push_back(q.Options[0]);
         q.Options.push_back(q.Options[0]);
         // Grows along with the options to six entries, so the rule of one second per balloon is
         // still met.
         q.QuestionData_Int = {1, 1, 2, 3, 4, 5};
     },
     "Options", "ThirdBalloon needs 1 to 5 options, found 6"},
    {"a second per ball", QPattern::SmallestBlueBall, [](BaseQuestion& q) { q.QuestionData_Int.push_back(4); },
     "QuestionData_Int", "one entry per option (3"},
    {"a scene answered by its object has no options", QPattern::Hifi,
     [](BaseQuestion& q) { q.Options.push_back(AnswerSpriteHolder{}); }, "Options",
     "Hifi is answered by tapping an object of its scene"},
    {"the scare takes 14 seconds", QPattern::EyeZonko,
     [](BaseQuestion& q) {
         // A limit of 10 seconds would cut off the 14-second scare. The smallest limit accepted is
         // 15, one second after it ends.
         q.HasTimerValue = true;
         q.TimeForQuestion = 10;
     },
     "TimeForQuestion", "a time limit needs at least 15"},
    {"the counter counts the green ball", QPattern::TouchBallsWrongCount,
     [](BaseQuestion& q) { q.Options[2].ID = AnswerID::Ball_Red; }, "Options[2].ID", "has ID Ball_Green"},
    {"the memorise swap needs its blue ball", QPattern::MemorizeOrder,
     [](BaseQuestion& q) { q.Options[1].ID = AnswerID::Ball_Yellow; }, "Options", "Ball_Blue ball"},
    {"three memorise balls", QPattern::MemorizeOrderHard, [](BaseQuestion& q) { q.Options.push_back(q.Options[0]); },
     "Options", "MemorizeOrderHard needs exactly 3 options, found 4"},
    {"a plain question has one right card", QPattern::Default, [](BaseQuestion& q) { q.Options[0].IsCorrect = false; },
     "Options", "exactly one option must be correct, found 0"},
};

// Changes a fresh copy of the sample, so cases cannot affect one another. One change may break
// several rules at once, so it is enough that the expected problem is among those found; a case
// does not show that it is the only one.
void ExpectRule(const RuleCase& rule) {
    BaseQuestion question = Sample(rule.sample);
    rule.change(question);
    const auto problems = CheckQuestion(question);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const FieldProblem& p) {
        return p.field == rule.field && p.message.find(rule.message) != std::string::npos;
    });
    // Prints the wanted problem next to the ones found. Being an EXPECT, it lets the remaining
    // cases in the table run.
    EXPECT_TRUE(found) << rule.name << ": expected " << rule.field << ": …" << rule.message << "…\nfound:\n"
                       << Lines(problems);
}

TEST(CatalogueRules, GeneralRulesNameTheField) {
    for (const auto& rule : kGeneralRules) ExpectRule(rule);
}

TEST(CatalogueRules, SequenceAnswersMustBePlayable) {
    for (const auto& rule : kSequenceRules) ExpectRule(rule);
}

TEST(CatalogueRules, EachPatternGetsWhatItsPanelReads) {
    for (const auto& rule : kPatternRules) ExpectRule(rule);
}

// Changes near the rules' edges that must stay valid.
TEST(CatalogueRules, RecordsAtTheEdgesStayValid) {
    // Each change here sits next to a case refused in the tables above, so a rule made too strict
    // fails in this test. One of them has steps 1 and 2 both due at second 2: steps may share a
    // second, though a later step may not come before an earlier one.
    const std::pair<QPattern, void (*)(BaseQuestion&)> cases[] = {
        {QPattern::QuestionAnd4Answers,
         [](BaseQuestion& q) {
             // A time limit usually asks for deadlines, but with IgnoreClickTime set none are
             // needed.
             q.TimeForQuestion = 10;
             q.IgnoreClickTime = true;
         }},
        {QPattern::QuestionAnd4Answers, [](BaseQuestion& q) { q.TimeForQuestion = 0.5f; }},  // rounds to no limit
        {QPattern::QuestionAnd4Answers,
         [](BaseQuestion& q) {
             // 1.5 rounds to 2, a tie going to the even number, so the timer has whole seconds to
             // show and the deadline of 2 fits in it.
             q.HasTimerValue = true;
             q.TimeForQuestion = 1.5f;
             q.QuestionData_Float = {2};
         }},
        {QPattern::MemorizeOrder,
         [](BaseQuestion& q) {
             // The same 0 taps is refused in the sequence table, where taps are counted in order.
             q.CountSequenceIgnoreValue = true;
             (*q.Options[0].SequenceInfo)[0].RequiredClicks = 0;  // not counted in order-free mode
         }},
        {QPattern::MemorizeOrder,
         [](BaseQuestion& q) {
             // The valid form of the tap count case: ball 0 is step 1 at its first tap and step 3
             // at its second, so the count grows from 1 to 2.
             q.Options[0].SequenceInfo = std::vector<SequenceOfClick>{{1, 1, 0}, {3, 2, 0}};
             q.Options[2].SequenceInfo = std::vector<SequenceOfClick>{};
         }},
        {QPattern::MemorizeOrder, [](BaseQuestion& q) { TimeChecked(q, 2, 2, 7); }},
        {QPattern::CatchMonkey,
         [](BaseQuestion& q) {
             // The monkey's floats are its own numbers and not deadlines, so a limit is accepted
             // once IgnoreClickTime is set.
             q.TimeForQuestion = 20;
             q.IgnoreClickTime = true;
         }},
        {QPattern::TestYourSight,
         [](BaseQuestion& q) {
             // Five is the largest box count accepted. The options are brought to five as well,
             // using copies of option 0; that is not the box with ID Correct, so there is still
             // one right answer.
             q.QuestionData_Int[0] = 5;
             q.Options.resize(5, q.Options[0]);
         }},
    };
    for (const auto& [pattern, change] : cases) {
        BaseQuestion question = Sample(pattern);
        change(question);
        // Compares the full list with "", so one problem of whatever kind fails the case. The
        // pattern's name is printed, but several cases share a pattern, so use the listed fields
        // to tell them apart.
        EXPECT_EQ(Lines(CheckQuestion(question)), "") << ToString(pattern);
    }
}

}  // namespace
