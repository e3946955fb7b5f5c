/*
 * Checks one question record against the rules of its pattern and hands back each broken rule as a
 * field path with a message. CheckQuestion picks the pattern's row from the kNeeds table, runs the
 * general checks that read that row (flags, counts, correct options, steps, deadlines) and then
 * the row's own extra check, if it has one. They append to one shared problem list, and a problem
 * found by one check does not stop the next, so a check in that sequence has to test sizes and
 * optional members itself before it reads them. The table is indexed by the pattern's numeric
 * value, which a compile-time check ties to the row order.
 */
#include "questions/CatalogueRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string_view>

namespace Tavrix::Game {

namespace {

using Problems = std::vector<FieldProblem>;
using Tavrix::Core::Extension::EnumUtil::ToString;

// Both strings are taken by value and moved into the record, so callers can pass temporaries and
// literals alike. The braces fill FieldProblem by position: the field path first, then the
// message.
void Add(Problems& out, std::string field, std::string message) {
    out.push_back({std::move(field), std::move(message)});
}

std::string OptionPath(size_t option) { return fmt::format("Options[{}]", option); }

// The path of the first step numbered `number`: the one the evaluator judges against.
std::string StepPath(const BaseQuestion& q, int32_t number) {
    for (size_t i = 0; i < q.Options.size(); ++i) {
        // An option may have no step list at all. It is skipped here, because the dereference
        // below needs one.
        if (!q.Options[i].SequenceInfo) continue;
        const auto& steps = *q.Options[i].SequenceInfo;
        for (size_t j = 0; j < steps.size(); ++j)
            if (steps[j].SequenceNumber == number) return fmt::format("Options[{}].SequenceInfo[{}]", i, j);
    }
    // Reached when no option holds a step with that number; the problem then points at the whole
    // list. CheckClickTimes asks only for numbers that CheckSteps has already found present, so it
    // gets a precise path.
    return "Options";
}

int32_t CountCorrect(const BaseQuestion& q) {
    return static_cast<int32_t>(
        std::count_if(q.Options.begin(), q.Options.end(), [](const AnswerSpriteHolder& o) { return o.IsCorrect; }));
}

// Sizes become signed here so that they compare directly with the int32_t counts of the table and
// of the question data, without mixing signed and unsigned operands.
int32_t Size(const auto& list) { return static_cast<int32_t>(list.size()); }

// ---- the patterns' own checks --------------------------------------------------------------------------

void CheckCatchMonkey(const BaseQuestion& q, Problems& out) {
    // A missing option or a short float list is reported by CheckCounts from the table row, so the
    // tests here only look at entries that exist and stay silent about absent ones.
    if (!q.Options.empty() && !q.Options[0].IsCorrect)
        Add(out, "Options[0].IsCorrect",
            "the tape is option 0 and must be correct: a tap on it is judged by where the monkey is");
    const auto& f = q.QuestionData_Float;
    // The range test is written as a negation so that a NaN, which fails both comparisons, is
    // reported too. The limits themselves are allowed: 0 and 9 both pass.
    for (size_t i = 0; i < 2 && i < f.size(); ++i)
        if (!(f[i] >= 0 && f[i] <= 9))
            Add(out, fmt::format("QuestionData_Float[{}]", i),
                fmt::format("the catch zone must lie on the tape, from 0 to 9; {} is off it", f[i]));
    // Each end can lie on the tape and the zone still be unusable: 7 to 4 passes the range test
    // above and fails here, and so does an empty zone such as 4 to 4.
    if (f.size() >= 2 && !(f[0] < f[1]))
        Add(out, "QuestionData_Float[1]",
            fmt::format("the catch zone must end (at {}) beyond its start (at {}) on the tape's 0 … 9 scale", f[1],
                        f[0]));
    if (f.size() >= 3 && !(f[2] > 0))
        Add(out, "QuestionData_Float[2]", "the monkey needs more than 0 seconds for one leg along the tape");
}

void CheckIfElse(const BaseQuestion& q, Problems& out) {
    // CheckCounts reports the missing data, because the IfElse row sets ifElseData; here there is
    // just nothing to look into.
    if (!q.IfElseData) return;
    // One test serves both fields, and each is reported under its own path. The comparison depends
    // on the enumerator order: whatever comes after Third counts as naming no visible option.
    const auto check = [&](OptionOrder order, const char* field) {
        if (order > OptionOrder::Third)
            Add(out, field,
                fmt::format("{} names no option: only three appear, so it is First, Second or Third",
                            ToString(order)));
    };
    check(q.IfElseData->IfFirst, "IfElseData.IfFirst");
    check(q.IfElseData->IfSecond, "IfElseData.IfSecond");
}

void CheckObjectInPrevious(const BaseQuestion& q, Problems& out) {
    if (!q.QuestionData_Float.empty() && !(q.QuestionData_Float[0] > 0))
        Add(out, "QuestionData_Float[0]", "the pictures must stay on screen for more than 0 seconds");
}

void CheckSlowFast(const BaseQuestion& q, Problems& out) {
    if (!q.QuestionData_Int.empty() && q.QuestionData_Int[0] < 1)
        Add(out, "QuestionData_Int[0]", "a monkey at normal speed needs at least 1 second to cross the screen");
    // Entries are checked one by one whatever their number; CheckCounts compares that number with
    // the options through the row's perOption. A speed of 199 passes, while 200 and NaN are
    // reported.
    for (size_t i = 0; i < q.QuestionData_Float.size(); ++i)
        if (!(q.QuestionData_Float[i] < 200))
            Add(out, fmt::format("QuestionData_Float[{}]", i),
                fmt::format("a speed of {} % of normal must stay below 200 %, or the monkey never runs",
                            q.QuestionData_Float[i]));
}

// The ball count in QuestionData_Int[0] is the reference for the other two lists. The table row
// bounds the options to 2 to 6, and this check then ties options and size factors to the stated
// count. With 4 balls, 3 options and 3 factors, it reports both lists and leaves the factors'
// values unchecked.
void CheckSmallestAndBiggest(const BaseQuestion& q, Problems& out) {
    if (q.QuestionData_Int.empty()) return;
    const int32_t balls = q.QuestionData_Int[0];
    if (balls < 2) {
        Add(out, "QuestionData_Int[0]", fmt::format("a row of balls needs at least 2 balls, found {}", balls));
        // A count below 2 is itself the mistake, so comparing the other lists with it would only
        // add misleading problems.
        return;
    }
    if (Size(q.Options) != balls)
        Add(out, "Options", fmt::format("needs one option per ball ({}), found {}", balls, q.Options.size()));
    if (Size(q.QuestionData_Float) < balls) {
        Add(out, "QuestionData_Float",
            fmt::format("needs one size factor per ball ({}), found {}", balls, q.QuestionData_Float.size()));
        // The loop below indexes the floats up to balls − 1, so a shorter list must not reach it.
        // A longer list may: its surplus entries are not looked at.
        return;
    }
    for (int32_t i = 0; i < balls; ++i)
        if (!(q.QuestionData_Float[static_cast<size_t>(i)] > 0))
            Add(out, fmt::format("QuestionData_Float[{}]", i), "a ball's size factor must be above 0");
}

// The number of options here follows from the question's own box count, not from a fixed number in
// the table row. The options are compared with that count only when it is 3, 4 or 5, so a wrong
// count gives one problem and not two. The last loop demands that two marks agree on each option:
// a correct option with another ID is reported, and so is an incorrect option whose ID is Correct.
void CheckTestYourSight(const BaseQuestion& q, Problems& out) {
    if (!q.QuestionData_Int.empty()) {
        const int32_t boxes = q.QuestionData_Int[0];
        if (boxes < 3 || boxes > 5)
            Add(out, "QuestionData_Int[0]",
                fmt::format("the boxes are shuffled in threes, fours or fives, not {}", boxes));
        else if (Size(q.Options) != boxes)
            Add(out, "Options", fmt::format("needs one option per box ({}), found {}", boxes, q.Options.size()));
    }
    if (!q.QuestionData_Float.empty() && !(q.QuestionData_Float[0] > 0))
        Add(out, "QuestionData_Float[0]", "one shuffle move needs more than 0 seconds");
    // The panel lifts the lid of the box whose ID is Correct; the evaluator judges by IsCorrect.
    for (size_t i = 0; i < q.Options.size(); ++i)
        if (q.Options[i].IsCorrect != (q.Options[i].ID == AnswerID::Correct))
            Add(out, OptionPath(i) + ".ID",
                "the box with the monkey is the correct option and has ID Correct; no other has either");
}

// Pictures appear in option order, so option k is tapped as step k + 1.
void CheckAppearanceOrder(const BaseQuestion& q, Problems& out) {
    // The three tests in the condition depend on their order: the list must exist before its size
    // is read, and hold a step before front() is. Option 2, for example, must carry a single step
    // numbered 3; a second step on it is reported even if the first is right.
    for (size_t i = 0; i < q.Options.size(); ++i) {
        const auto& steps = q.Options[i].SequenceInfo;
        const int32_t expected = static_cast<int32_t>(i) + 1;
        if (!steps || steps->size() != 1 || steps->front().SequenceNumber != expected)
            Add(out, OptionPath(i) + ".SequenceInfo",
                fmt::format("option {} appears as number {}, so it needs exactly one step, numbered {}", i, expected,
                            expected));
    }
}

// The countdown is compared after rounding, so 0.5 becomes 0 and is reported, while 0.6 becomes 1
// and passes.
void CheckTouchFiveMen(const BaseQuestion& q, Problems& out) {
    if (!q.QuestionData_Float.empty() && RoundedSeconds(q.QuestionData_Float[0]) < 1)
        Add(out, "QuestionData_Float[0]",
            "the memorise countdown must round to at least 1 second (it rounds ties to even)");
}

// The panel flashes its "go" sign at the seconds listed in the floats; they must be the steps' seconds.
void CheckXYZSeconds(const BaseQuestion& q, Problems& out) {
    // The highest step number decides how many seconds are expected. Because this pattern must
    // leave IgnoreClickTime clear, a timed question has the same floats read by CheckDeadlines as
    // step deadlines; a float equal to its step's ClickOnTime satisfies both checks.
    const int32_t steps = q.GetMaximumSequence();
    if (Size(q.QuestionData_Float) != steps)
        Add(out, "QuestionData_Float",
            fmt::format("needs one second per step ({}), found {}", steps, q.QuestionData_Float.size()));
    // Runs over the part that both lists cover, so a wrong length does not hide wrong values. Step
    // k is compared with entry k − 1, and a number without a step is passed over. The match is
    // exact: a listed 3 fits a ClickOnTime of 3, a listed 3.5 fits none.
    for (int32_t k = 1; k <= std::min(steps, Size(q.QuestionData_Float)); ++k) {
        const SequenceOfClick* step = q.GetCurrentSequence(k);
        const float listed = q.QuestionData_Float[static_cast<size_t>(k - 1)];
        if (step && listed != static_cast<float>(step->ClickOnTime))
            Add(out, fmt::format("QuestionData_Float[{}]", k - 1),
                fmt::format("must be step {}'s ClickOnTime ({}), found {}", k, step->ClickOnTime, listed));
    }
}

// The seconds are integers and the time limit is rounded before it is compared with them. With
// seconds 3 and 5 the answer window opens at second 6, so the limit must round to at least 7: a
// limit of 6.5 rounds to 6 and is reported. A question without HasTimerValue skips that last rule.
void CheckGiraffe(const BaseQuestion& q, Problems& out) {
    const auto& seconds = q.QuestionData_Int;
    if (!seconds.empty() && seconds[0] < 0)
        Add(out, "QuestionData_Int[0]", "the clock counts from 0; the first object's second cannot be negative");
    // Both objects may appear at the same second; only a second object that comes earlier is
    // reported.
    if (seconds.size() >= 2 && seconds[1] < seconds[0])
        Add(out, "QuestionData_Int[1]",
            fmt::format("the second object (second {}) cannot appear before the first (second {})", seconds[1],
                        seconds[0]));
    // The window opens at second data2 + 1; the player needs at least that second to tap in it.
    if (seconds.size() >= 2 && q.HasTimerValue && RoundedSeconds(q.TimeForQuestion) < seconds[1] + 2)
        Add(out, "TimeForQuestion",
            fmt::format("the question times out before its answer window (from second {}) has a whole second",
                        seconds[1] + 1));
}

// The clock's first tick is second 1; a balloon listed at an earlier second never appears.
void CheckAppearanceSeconds(const BaseQuestion& q, Problems& out) {
    for (size_t i = 0; i < q.QuestionData_Int.size(); ++i)
        if (q.QuestionData_Int[i] < 1)
            Add(out, fmt::format("QuestionData_Int[{}]", i),
                fmt::format("a balloon appears at a clock second from 1 up; at {} it never appears",
                            q.QuestionData_Int[i]));
}

// Balloons tapped as steps in order are tapped as they come: no step's balloon may appear after the
// next step's. `count` is how many balloons the question names (the next five, the next three).
void CheckBalloonsInOrder(const BaseQuestion& q, int32_t count, Problems& out) {
    CheckAppearanceSeconds(q, out);
    // Order only matters when the balloons are tapped as numbered steps. The lists must also be of
    // equal length, because the loop below uses an option's index to read its balloon's second;
    // CheckCounts reports a mismatch.
    if (!q.HasSequenceAnswer || q.CountSequenceIgnoreValue || q.QuestionData_Int.size() != q.Options.size()) return;
    if (q.GetMaximumSequence() != count)
        Add(out, "Options", fmt::format("{} is {} steps, one per balloon; found {}", ToString(q.Pattern), count,
                                        q.GetMaximumSequence()));
    // Holds the latest appearance second among the steps visited so far. Starting from 0 lets the
    // first step's balloon pass at whatever valid second it has.
    int32_t previous = 0;
    // Walks the steps by number, not the options by position, since a file may list the balloons
    // in another order than they are tapped. If steps 1, 2 and 3 have balloons at seconds 2, 5 and
    // 4, the third is reported because 4 is before 5. Two balloons at the same second are fine.
    for (int32_t k = 1; k <= q.GetMaximumSequence(); ++k) {
        for (size_t i = 0; i < q.Options.size(); ++i) {
            const auto& steps = q.Options[i].SequenceInfo;
            if (!steps || std::none_of(steps->begin(), steps->end(),
                                       [k](const SequenceOfClick& step) { return step.SequenceNumber == k; }))
                continue;
            if (q.QuestionData_Int[i] < previous)
                Add(out, fmt::format("QuestionData_Int[{}]", i),
                    fmt::format("step {}'s balloon appears at second {}, before step {}'s (second {})", k,
                                q.QuestionData_Int[i], k - 1, previous));
            // The maximum is kept so that one balloon that is too early does not lower the bar for
            // the steps after it.
            previous = std::max(previous, q.QuestionData_Int[i]);
            // The first option that holds step k settles it; later options with the same number
            // are not compared.
            break;
        }
    }
}

// The table's extra member is called with just the question and the problem list, so patterns that
// share a check but need another value get a small wrapper that fixes it. The memorise patterns do
// the same with the ball's ID.
void CheckNextFiveBalloons(const BaseQuestion& q, Problems& out) { CheckBalloonsInOrder(q, 5, out); }
void CheckNextThreeBalloons(const BaseQuestion& q, Problems& out) { CheckBalloonsInOrder(q, 3, out); }

// The counter counts the green ball's taps, so the green ball is the one to tap.
void CheckWrongCount(const BaseQuestion& q, Problems& out) {
    // Options without steps are left alone whatever their ID, so the other balls are free to use
    // theirs.
    for (size_t i = 0; i < q.Options.size(); ++i) {
        const auto& steps = q.Options[i].SequenceInfo;
        if (steps && !steps->empty() && q.Options[i].ID != AnswerID::Ball_Green)
            Add(out, OptionPath(i) + ".ID", "the counter counts the green ball: the ball with the step has ID Ball_Green");
    }
}

// The memorise balls trade places on the first tap of one ball, known by its ID.
void CheckMemorizeBall(const BaseQuestion& q, AnswerID ball, Problems& out) {
    // The problem is reported on the whole list, because no single option is at fault when the ID
    // is absent.
    if (std::none_of(q.Options.begin(), q.Options.end(), [ball](const AnswerSpriteHolder& o) { return o.ID == ball; }))
        Add(out, "Options", fmt::format("{} moves the balls on the first tap of the {} ball; no option has that ID",
                                        ToString(q.Pattern), ToString(ball)));
}
void CheckMemorizeOrder(const BaseQuestion& q, Problems& out) { CheckMemorizeBall(q, AnswerID::Ball_Blue, out); }
void CheckMemorizeOrderHard(const BaseQuestion& q, Problems& out) { CheckMemorizeBall(q, AnswerID::Ball_Red, out); }

// The scene's object named as the answer is tapped; options would never be shown.
void CheckNamedObjectScene(const BaseQuestion& q, Problems& out) {
    if (!q.Options.empty())
        Add(out, "Options",
            fmt::format("{} is answered by tapping an object of its scene; its options would never be shown",
                        ToString(q.Pattern)));
}

// Waiting through the scare (7 + 4 + 3 s) is the answer; a shorter time limit fails the player first.
void CheckScare(const BaseQuestion& q, Problems& out) {
    // This pattern is also answered without options, so the shared scene check runs first. The
    // limit is rounded before the comparison: 14.5 rounds to 14 and is reported, 14.6 rounds to 15
    // and passes. Without HasTimerValue no limit is demanded.
    CheckNamedObjectScene(q, out);
    if (q.HasTimerValue && RoundedSeconds(q.TimeForQuestion) < 15)
        Add(out, "TimeForQuestion", "the scare is over after 14 seconds; a time limit needs at least 15");
}

// ---- the table -----------------------------------------------------------------------------------------

using namespace QuestionFlag;
constexpr CountRange Exactly(int32_t n) { return {n, n}; }
// Leaves max at CountRange's own default, which stands for "no upper limit"; CountText recognises
// the range by that same default.
constexpr CountRange AtLeast(int32_t n) { return {n}; }

// One row per pattern, in QPattern order. A row names only what its pattern needs; every other member
// keeps its default, which GCC reports under -Wmissing-field-initializers all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr PatternNeeds kNeeds[] = {
    {.pattern = QPattern::CatchMonkey,
     .options = AtLeast(1),
     .floats = 3,
     .floatsMeaning = "zone start and zone end on the tape's 0 … 9 scale, seconds per leg",
     .mustSet = HasBoolValue,
     .floatsAreOwnData = true,
     .questionSprites = 1,
     .extra = CheckCatchMonkey},
    {.pattern = QPattern::ConfusionTouch, .mustSet = HasSequentialQuestions},
    {.pattern = QPattern::Homophone,
     .options = Exactly(2),
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true},
    {.pattern = QPattern::IfElse, .options = Exactly(3), .ifElseData = true, .extra = CheckIfElse},
    {.pattern = QPattern::ObjectInPrevious,
     .floats = 1,
     .floatsMeaning = "seconds the pictures are shown",
     .floatsAreOwnData = true,
     .extra = CheckObjectInPrevious},
    {.pattern = QPattern::PictureAnd4Answers,
     .options = Exactly(4),
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true,
     .questionSprites = 1},
    {.pattern = QPattern::QuestionAnd4Answers,
     .options = Exactly(4),
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true},
    // Four lanes of runners, six places in the row of balls.
    {.pattern = QPattern::SlowFast,
     .options = {1, 4},
     .correct = CorrectOptions::AtLeastOne,
     .floatsMeaning = "each monkey's speed in percent of normal",
     .ints = 1,
     .intsMeaning = "seconds a monkey at normal speed takes",
     .perOption = PerOption::Floats,
     .floatsAreOwnData = true,
     .extra = CheckSlowFast},
    {.pattern = QPattern::SmallestAndBiggest,
     .options = {2, 6},
     .correct = CorrectOptions::ExactlyOne,
     .floatsMeaning = "each ball's size factor",
     .ints = 1,
     .intsMeaning = "number of balls",
     .floatsAreOwnData = true,
     .extra = CheckSmallestAndBiggest},
    {.pattern = QPattern::SpeedTouch, .mustSet = HasSequentialQuestions},
    {.pattern = QPattern::TestYourSight,
     .correct = CorrectOptions::ExactlyOne,
     .floats = 1,
     .floatsMeaning = "seconds per shuffle move",
     .ints = 1,
     .intsMeaning = "number of boxes",
     .floatsAreOwnData = true,
     .extra = CheckTestYourSight},
    {.pattern = QPattern::TextAnd4Answers,
     .options = Exactly(4),
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true,
     .questionSprites = 1},
    {.pattern = QPattern::TouchAppearOrder3,
     .options = Exactly(3),
     .correct = CorrectOptions::All,
     .floats = 1,
     .floatsMeaning = "seconds between appearances",
     .mustSet = HasSequenceAnswer,
     .floatsAreOwnData = true,
     .extra = CheckAppearanceOrder},
    {.pattern = QPattern::TouchAppearOrder5,
     .options = Exactly(5),
     .correct = CorrectOptions::All,
     .floats = 1,
     .floatsMeaning = "seconds between appearances",
     .mustSet = HasSequenceAnswer,
     .floatsAreOwnData = true,
     .extra = CheckAppearanceOrder},
    {.pattern = QPattern::TouchFiveMen,
     .options = Exactly(5),
     .floats = 1,
     .floatsMeaning = "seconds to memorise the order",
     .mustSet = HasSequenceAnswer | IgnoreClickCount | IgnoreClickTime,
     .floatsAreOwnData = true,
     .stepsFromVariation = true,
     .extra = CheckTouchFiveMen},
    {.pattern = QPattern::TouchOneManQuickly, .options = Exactly(5), .intros = 1},
    {.pattern = QPattern::TrueFalse,
     .options = Exactly(2),
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true},
    {.pattern = QPattern::XYZSeconds,
     .options = Exactly(3),
     .correct = CorrectOptions::All,
     .floatsMeaning = "each step's second",
     .mustSet = HasSequenceAnswer,
     .mustClear = IgnoreClickTime,
     .extra = CheckXYZSeconds},
    {.pattern = QPattern::Giraffe,
     .options = Exactly(2),
     .correct = CorrectOptions::AtLeastOne,
     .ints = 2,
     .intsMeaning = "the clock seconds after which the two objects appear",
     .mustSet = HasBoolValue,
     .extra = CheckGiraffe},
    // The play-button panel judges the scene object tapped, by name; the record only brings its texts.
    {.pattern = QPattern::Hifi, .extra = CheckNamedObjectScene},
    {.pattern = QPattern::KeysLocks, .extra = CheckNamedObjectScene},
    {.pattern = QPattern::KnockTheDoor, .extra = CheckNamedObjectScene},
    {.pattern = QPattern::LadyHands, .extra = CheckNamedObjectScene},
    // Three balls: the swap moves ball 2.
    {.pattern = QPattern::MemorizeOrder,
     .options = Exactly(3),
     .correct = CorrectOptions::AtLeastOne,
     .mustSet = HasSequenceAnswer,
     .extra = CheckMemorizeOrder},
    {.pattern = QPattern::MemorizeOrderHard,
     .options = Exactly(3),
     .correct = CorrectOptions::AtLeastOne,
     .mustSet = HasSequenceAnswer,
     .extra = CheckMemorizeOrderHard},
    // The balloon panel has six balloons, the bursting-balloon panel five slots.
    {.pattern = QPattern::NextFiveBalloons,
     .options = {1, 6},
     .correct = CorrectOptions::AtLeastOne,
     .intsMeaning = "each balloon's clock second of appearance",
     .perOption = PerOption::Ints,
     .extra = CheckNextFiveBalloons},
    {.pattern = QPattern::NextThreeBalloons,
     .options = {1, 6},
     .correct = CorrectOptions::AtLeastOne,
     .intsMeaning = "each balloon's clock second of appearance",
     .perOption = PerOption::Ints,
     .extra = CheckNextThreeBalloons},
    {.pattern = QPattern::OpenCloseDoor, .extra = CheckNamedObjectScene},
    {.pattern = QPattern::ThirdBalloon,
     .options = {1, 5},
     .correct = CorrectOptions::AtLeastOne,
     .intsMeaning = "each balloon's clock second of appearance",
     .perOption = PerOption::Ints,
     .extra = CheckAppearanceSeconds},
    // The counter shows a wrong count on purpose; the step's RequiredClicks is the true one.
    {.pattern = QPattern::TouchBallsWrongCount,
     .options = Exactly(4),
     .correct = CorrectOptions::AtLeastOne,
     .mustSet = HasSequenceAnswer,
     .mustClear = IgnoreClickCount,
     .extra = CheckWrongCount},
    {.pattern = QPattern::TouchExceptYellowBall,
     .options = {1, 6},
     .correct = CorrectOptions::AtLeastOne,
     .intsMeaning = "each ball's clock second of appearance",
     .perOption = PerOption::Ints,
     .extra = CheckAppearanceSeconds},
    // Four answer places on each umbrella scene.
    {.pattern = QPattern::Umbrellas, .options = {1, 4}, .correct = CorrectOptions::AtLeastOne},
    {.pattern = QPattern::PlayButton, .extra = CheckNamedObjectScene},
    {.pattern = QPattern::Different_Umbrellas, .options = {1, 4}, .correct = CorrectOptions::AtLeastOne},
    {.pattern = QPattern::SmallestBlueBall,
     .options = {1, 5},
     .correct = CorrectOptions::ExactlyOne,
     .intsMeaning = "each ball's clock second of appearance",
     .perOption = PerOption::Ints,
     .extra = CheckAppearanceSeconds},
    {.pattern = QPattern::SpotMistake, .options = {1, 4}, .correct = CorrectOptions::AtLeastOne},
    {.pattern = QPattern::EyeZonko, .extra = CheckScare},
    // The bounce panel makes the monkey's button correct only while it is in the air.
    {.pattern = QPattern::BouncingMonkey, .options = Exactly(1)},
    // Four plain cards.
    {.pattern = QPattern::Default,
     .options = {1, 4},
     .correct = CorrectOptions::ExactlyOne,
     .visibleOptions = true},
};
#pragma GCC diagnostic pop

// NeedsOf uses a pattern's value as an index, so row i must belong to the pattern with value i.
// The loop proves that for the rows present, and the size test proves that they run up to Default.
// Without the size test, rows missing at the end would go unnoticed.
constexpr bool RowsFollowThePatterns() {
    for (size_t i = 0; i < std::size(kNeeds); ++i)
        if (static_cast<size_t>(kNeeds[i].pattern) != i) return false;
    return std::size(kNeeds) == static_cast<size_t>(QPattern::Default) + 1;
}
// Evaluated while compiling: a pattern inserted before Default without its own row in the same
// place stops the build, instead of giving the later patterns their neighbours' rules.
static_assert(RowsFollowThePatterns(), "one row per QPattern member, in value order");

// ---- the general rules ---------------------------------------------------------------------------------

struct FlagField {
    uint32_t bit;
    // A pointer to member, so that one loop can read each flag from whatever question it is given.
    bool BaseQuestion::*member;
    std::string_view name;
};
// CheckFlags looks only at the bits listed here. A new flag needs an entry in this table before a
// row's mustSet or mustClear can have an effect on it.
constexpr FlagField kFlags[] = {
    {HasBoolValue, &BaseQuestion::HasBoolValue, "HasBoolValue"},
    {HasSequenceAnswer, &BaseQuestion::HasSequenceAnswer, "HasSequenceAnswer"},
    {IgnoreClickCount, &BaseQuestion::IgnoreClickCount, "IgnoreClickCount"},
    {IgnoreClickTime, &BaseQuestion::IgnoreClickTime, "IgnoreClickTime"},
    {HasSequentialQuestions, &BaseQuestion::HasSequentialQuestions, "HasSequentialQuestions"},
};

void CheckFlags(const BaseQuestion& q, const PatternNeeds& needs, Problems& out) {
    const std::string pattern = ToString(q.Pattern);
    for (const auto& flag : kFlags) {
        if ((needs.mustSet & flag.bit) && !(q.*flag.member))
            Add(out, std::string(flag.name), fmt::format("must be set for {}", pattern));
        if ((needs.mustClear & flag.bit) && q.*flag.member)
            Add(out, std::string(flag.name), fmt::format("must be clear for {}", pattern));
    }
    // The bit in mustSet doubles as permission: a series of sub-questions is refused for a pattern
    // whose row does not demand one. The message names the two patterns whose rows have the bit,
    // so it must change along with those rows.
    if (q.HasSequentialQuestions && !(needs.mustSet & HasSequentialQuestions))
        Add(out, "HasSequentialQuestions", "only ConfusionTouch and SpeedTouch questions are series of sub-questions");
    if (q.HasSequentialQuestions && q.RepeatValue < 1)
        Add(out, "RepeatValue", "a series of sub-questions needs at least 1 sub-question");
    if (q.CountSequenceIgnoreValue && !q.HasSequenceAnswer)
        Add(out, "CountSequenceIgnoreValue", "only applies to sequence answers (HasSequenceAnswer)");
    // Compares the rounded time, so 0.5 seconds becomes 0 and is reported although it is above
    // zero.
    if (q.HasTimerValue && RoundedSeconds(q.TimeForQuestion) < 1)
        Add(out, "TimeForQuestion",
            fmt::format("a question with HasTimerValue needs at least 1 whole second, found {}", q.TimeForQuestion));
}

// Words a range for the messages: {3, 3} gives "exactly 3", AtLeast(1) gives "at least 1" and {1,
// 4} gives "1 to 4".
std::string CountText(CountRange range) {
    if (range.min == range.max) return fmt::format("exactly {}", range.min);
    if (range.max == CountRange{}.max) return fmt::format("at least {}", range.min);
    return fmt::format("{} to {}", range.min, range.max);
}

void CheckListLength(Problems& out, const char* field, const std::string& pattern, int32_t least, const char* meaning,
                     size_t found) {
    // This is a minimum only, so extra entries pass. The cast needs a least of 0 or more: a
    // negative one would turn into a huge unsigned number and fail every list.
    if (found >= static_cast<size_t>(least)) return;
    Add(out, field,
        fmt::format("{} needs at least {} {} ({}), found {}", pattern, least, least == 1 ? "entry" : "entries", meaning,
                    found));
}

void CheckCounts(const BaseQuestion& q, const PatternNeeds& needs, Problems& out) {
    const std::string pattern = ToString(q.Pattern);
    const int32_t options = Size(q.Options);
    if (options < needs.options.min || options > needs.options.max)
        Add(out, "Options", fmt::format("{} needs {} options, found {}", pattern, CountText(needs.options), options));
    CheckListLength(out, "QuestionData_Float", pattern, needs.floats, needs.floatsMeaning, q.QuestionData_Float.size());
    CheckListLength(out, "QuestionData_Int", pattern, needs.ints, needs.intsMeaning, q.QuestionData_Int.size());
    // Compared with the options the question really has, not with the row's range, and for
    // equality, unlike the minimum above. Five runners with five speeds therefore give one problem
    // for SlowFast, the number of options, and none for the floats.
    if (needs.perOption == PerOption::Floats && Size(q.QuestionData_Float) != options)
        Add(out, "QuestionData_Float",
            fmt::format("needs one entry per option ({}: {}), found {}", options, needs.floatsMeaning,
                        q.QuestionData_Float.size()));
    if (needs.perOption == PerOption::Ints && Size(q.QuestionData_Int) != options)
        Add(out, "QuestionData_Int",
            fmt::format("needs one entry per option ({}: {}), found {}", options, needs.intsMeaning,
                        q.QuestionData_Int.size()));
    // A question without an intro list counts as having 0 intros, so one rule covers both an
    // absent and an empty list.
    const int32_t intros = q.IntrosForQuestion ? Size(*q.IntrosForQuestion) : 0;
    if (intros < needs.intros)
        Add(out, "IntrosForQuestion",
            fmt::format("{} needs at least {} intro screen, found {}", pattern, needs.intros, intros));
    if (Size(q.QuestionSprite) < needs.questionSprites)
        Add(out, "QuestionSprite", fmt::format("{} shows QuestionSprite[0], found no picture", pattern));
    if (needs.ifElseData && !q.IfElseData) Add(out, "IfElseData", fmt::format("{} needs IfElseData", pattern));
    // The reverse is reported as well: such data on another pattern would go unread, which
    // suggests that the Pattern field holds the wrong value.
    if (!needs.ifElseData && q.IfElseData)
        Add(out, "IfElseData", fmt::format("only IfElse reads IfElseData; is {} the right pattern?", pattern));
}

// The problems here are about a total, so they are reported on the list as a whole and not on a
// single option.
void CheckCorrectOptions(const BaseQuestion& q, const PatternNeeds& needs, Problems& out) {
    const int32_t correct = CountCorrect(q);
    switch (needs.correct) {
        case CorrectOptions::Unchecked:
            break;
        case CorrectOptions::AtLeastOne:
            if (correct == 0) Add(out, "Options", "no option is correct, so the question cannot be answered right");
            break;
        case CorrectOptions::ExactlyOne:
            if (correct != 1) Add(out, "Options", fmt::format("exactly one option must be correct, found {}", correct));
            break;
        case CorrectOptions::All:
            // With no options at all, 0 equals 0 and nothing is reported here. The rows that use
            // All also ask for an exact number of options, so CheckCounts catches the empty list.
            if (correct != Size(q.Options))
                Add(out, "Options",
                    fmt::format("every option is tapped, so every option must be correct; found {} of {}", correct,
                                q.Options.size()));
            break;
    }
}

void CheckVisibleOptions(const BaseQuestion& q, Problems& out) {
    for (size_t i = 0; i < q.Options.size(); ++i) {
        const auto& option = q.Options[i];
        // Two sprite values count as no picture: the dummy and the plain answer background. An
        // option with either of them needs a text; an option with another sprite may leave its
        // text empty.
        const bool picture = option.Sprite != SpriteID::DummySprite && option.Sprite != SpriteID::AnswerBackGround;
        if (option.text.empty() && !picture) Add(out, OptionPath(i), "the option shows neither a text nor a picture");
    }
}

// Ordered sequences: the evaluator counts a button's taps since the question was shown.
void CheckTapCounts(const BaseQuestion& q, Problems& out) {
    // Relies on CheckSteps having returned early if an option lacks its step list, since the lists
    // are dereferenced below without a test.
    for (size_t i = 0; i < q.Options.size(); ++i) {
        const auto& steps = *q.Options[i].SequenceInfo;
        if (q.IgnoreClickCount) {
            if (steps.size() > 1)
                Add(out, OptionPath(i) + ".SequenceInfo",
                    "with IgnoreClickCount a second tap on a button is wrong, so an option holds one step at most");
            // Tap counts are not compared in this mode, so RequiredClicks may hold whatever the
            // file says.
            continue;
        }
        // Sorts indexes and not the steps themselves: the taps must be compared in the order the
        // steps are played, while a problem must still name the step's position in the file. The
        // stable sort keeps steps with equal numbers in file order.
        std::vector<size_t> byNumber(steps.size());
        for (size_t j = 0; j < steps.size(); ++j) byNumber[j] = j;
        std::stable_sort(byNumber.begin(), byNumber.end(),
                         [&](size_t a, size_t b) { return steps[a].SequenceNumber < steps[b].SequenceNumber; });
        // RequiredClicks is a running total for the button, not a number of taps per step. If a
        // button serves steps 1 and 4 and each is meant to take two taps, the values must be 2 and
        // 4; with 2 and 2 the second is reported, because the count has already reached 2.
        int32_t previous = 0;
        for (size_t j : byNumber) {
            const std::string field = fmt::format("{}.SequenceInfo[{}].RequiredClicks", OptionPath(i), j);
            if (steps[j].RequiredClicks < 1)
                Add(out, field, "taps are counted from 1, so a step needs at least 1 (or set IgnoreClickCount)");
            else if (steps[j].RequiredClicks <= previous)
                Add(out, field,
                    fmt::format("a button's tap count only grows: this step needs more than the {} taps of its "
                                "earlier step",
                                previous));
            // An invalid low value must not lower the bar: with 2, 0, 2 both the second and the
            // third step are reported.
            previous = std::max(previous, steps[j].RequiredClicks);
        }
    }
}

// Ordered sequences with time checking: step k's completing tap must come at its own clock second.
void CheckClickTimes(const BaseQuestion& q, int32_t highest, Problems& out) {
    // Rounded once for the loop; it is compared only when the question has HasTimerValue.
    const int32_t limit = RoundedSeconds(q.TimeForQuestion);
    int32_t previous = 0;
    for (int32_t k = 1; k <= highest; ++k) {
        // Used below without a null test. CheckSteps calls this function only after it has found
        // each number from 1 to the highest, so there is a step to return for each k.
        const SequenceOfClick* step = q.GetCurrentSequence(k);
        const std::string field = StepPath(q, k) + ".ClickOnTime";
        // The tests are chained, so a step gets one problem at most. Equal seconds are allowed:
        // due seconds 2, 2 and 5 under a limit of 4 give a problem for the third step alone.
        if (step->ClickOnTime < 1)
            Add(out, field, "the clock's first second is 1: set the step's second, or IgnoreClickTime");
        else if (step->ClickOnTime < previous)
            Add(out, field, fmt::format("step {} cannot be due before step {} (second {})", k, k - 1, previous));
        else if (q.HasTimerValue && step->ClickOnTime > limit)
            Add(out, field, fmt::format("the question times out after {} seconds, before this step is due", limit));
        previous = std::max(previous, step->ClickOnTime);
    }
}

// The numbers missing below the highest of `numbers` (all from 1), as "3" or "5 … 2147483646": found
// from the numbers there are, however far apart they lie.
std::vector<std::string> Gaps(const std::set<int32_t>& numbers) {
    std::vector<std::string> gaps;
    // The smallest number not yet accounted for. It is 64 bits wide because the highest int32_t
    // plus 1 would overflow. For {1, 3, 7} it becomes 2 after the 1; the 3 then adds "2" and moves
    // it to 4, and the 7 adds "4 … 6".
    int64_t next = 1;
    for (const int32_t number : numbers) {
        if (number > next + 1) gaps.push_back(fmt::format("{} … {}", next, number - 1));
        else if (number == next + 1) gaps.push_back(std::to_string(next));
        next = int64_t{number} + 1;
    }
    return gaps;
}

// Works in stages, each of which returns when it finds a problem that would make the next one
// unsound or misleading: first the presence of the lists, then numbers from 1, then numbers
// without gaps, and last the taps and seconds. Within a stage the loop goes on, so that each
// offending option or step is reported.
void CheckSteps(const BaseQuestion& q, const PatternNeeds& needs, Problems& out) {
    // For such a pattern the steps do not come from the record, so its lists are not judged here.
    if (needs.stepsFromVariation) return;
    if (!q.HasSequenceAnswer) {
        for (size_t i = 0; i < q.Options.size(); ++i)
            if (q.Options[i].SequenceInfo && !q.Options[i].SequenceInfo->empty())
                Add(out, OptionPath(i) + ".SequenceInfo", "steps are only read when HasSequenceAnswer is set");
        return;
    }
    // Remembers a missing list without leaving the loop, so the other options without one are
    // named in the same pass.
    bool everyList = true;
    for (size_t i = 0; i < q.Options.size(); ++i) {
        if (q.Options[i].SequenceInfo) continue;
        everyList = false;
        Add(out, OptionPath(i) + ".SequenceInfo",
            "a sequence answer needs a step list on every option (an empty one will do): the steps are counted "
            "only up to the first option without one");
    }
    // The code from here on dereferences each option's list, also in CheckTapCounts.
    if (!everyList) return;
    bool numbered = true;
    std::set<int32_t> numbers;
    for (size_t i = 0; i < q.Options.size(); ++i) {
        const auto& steps = *q.Options[i].SequenceInfo;
        for (size_t j = 0; j < steps.size(); ++j) {
            // The set sorts the numbers and merges equal ones, so the same number on two steps is
            // no problem for the gap search.
            numbers.insert(steps[j].SequenceNumber);
            if (steps[j].SequenceNumber >= 1) continue;
            numbered = false;
            Add(out, fmt::format("{}.SequenceInfo[{}].SequenceNumber", OptionPath(i), j), "steps are numbered from 1");
        }
    }
    // Gaps counts up from 1, so a 0 or a negative number must not get that far.
    if (!numbered) return;
    if (numbers.empty()) {
        Add(out, "Options", "a sequence answer needs at least one step");
        return;
    }
    if (const auto gaps = Gaps(numbers); !gaps.empty()) {
        Add(out, "Options",
            fmt::format("steps are numbered 1 … {} without gaps; missing: {}", *numbers.rbegin(), fmt::join(gaps, ", ")));
        return;
    }
    // The set is not empty here, and its last element is the largest number. As there are no gaps,
    // it is also the number of distinct steps.
    const int32_t highest = *numbers.rbegin();
    for (size_t i = 0; i < q.Options.size(); ++i)
        if (!q.Options[i].IsCorrect && !q.Options[i].SequenceInfo->empty())
            Add(out, OptionPath(i) + ".IsCorrect",
                "an option with steps must be correct: a tap on an incorrect option is always wrong");
    // When the order of the steps is ignored, the rules below, which compare a step with earlier
    // ones, do not apply.
    if (q.CountSequenceIgnoreValue) return;
    CheckTapCounts(q, out);
    if (!q.IgnoreClickTime) CheckClickTimes(q, highest, out);
}

// A timed question without IgnoreClickTime fails once the clock passes entry k − 1 of QuestionData_Float
// while step k is the current one (entry 0 for a question without steps).
void CheckDeadlines(const BaseQuestion& q, const PatternNeeds& needs, Problems& out) {
    // Whether the question is timed is decided here by TimeForQuestion alone: it must round to at
    // least 1 second.
    if (RoundedSeconds(q.TimeForQuestion) < 1 || q.IgnoreClickTime) return;
    // The floats of these patterns mean something else, such as speeds or size factors. Comparing
    // them with step seconds would give nonsense, so the one problem reported is the missing flag.
    if (needs.floatsAreOwnData) {
        Add(out, "IgnoreClickTime",
            fmt::format("{} keeps its own numbers in QuestionData_Float; a timed question of this pattern needs "
                        "IgnoreClickTime, or they are read as step deadlines",
                        ToString(q.Pattern)));
        return;
    }
    // At least one deadline is needed even when there are no steps, because entry 0 is then the
    // one that is read.
    const int32_t steps = q.HasSequenceAnswer ? std::max(1, q.GetMaximumSequence()) : 1;
    const auto& deadlines = q.QuestionData_Float;
    // Does not return: the deadlines that do exist are still checked below, up to the shorter of
    // the two lengths.
    if (Size(deadlines) < steps) {
        Add(out, "QuestionData_Float",
            fmt::format("a timed question without IgnoreClickTime needs a deadline in seconds for each of its {} "
                        "step(s), found {}",
                        steps, deadlines.size()));
    }
    const bool timedSteps = q.HasSequenceAnswer && !q.CountSequenceIgnoreValue;
    for (int32_t k = 1; k <= std::min(steps, Size(deadlines)); ++k) {
        const float deadline = deadlines[static_cast<size_t>(k - 1)];
        const std::string field = fmt::format("QuestionData_Float[{}]", k - 1);
        // Stays null when the steps have no due second to compare, or when no step has that
        // number; the deadline is then only held to the 1 second minimum. A step due at second 5
        // is reported with a deadline of 4.5 and accepted with one of 5.
        const SequenceOfClick* step = timedSteps ? q.GetCurrentSequence(k) : nullptr;
        if (deadline < 1)
            Add(out, field, fmt::format("a deadline of {} s ends the question at the clock's first second", deadline));
        else if (step && deadline < static_cast<float>(step->ClickOnTime))
            Add(out, field,
                fmt::format("step {} is due at second {}, after its deadline of {} s", k, step->ClickOnTime, deadline));
    }
}

}  // namespace

int32_t RoundedSeconds(float seconds) {
    // nearbyint rounds in the current mode, which the game never changes from nearest-even.
    const double rounded = std::nearbyint(static_cast<double>(seconds));
    // The negated test also catches NaN, which compares false with everything. It comes out as the
    // lowest int32_t, so rules that ask for a minimum time report it like a time that is too
    // short.
    if (!(rounded > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    // Casting a double outside the int32_t range is undefined behaviour, so both ends are clamped
    // before the cast. A double holds the two limits exactly, which makes the comparisons exact.
    if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// Returns a reference into the constant table, so it stays valid for the whole run. A value beyond
// the table gets the last row, which is Default's; a negative value turns into a large index
// through the cast and ends up there too.
const PatternNeeds& NeedsOf(QPattern pattern) {
    const auto index = static_cast<size_t>(pattern);
    return index < std::size(kNeeds) ? kNeeds[index] : kNeeds[std::size(kNeeds) - 1];
}

// The order of the calls is the order of the problems in the result, and an empty result means
// that no rule was broken. The question is only read, so checking it again gives the same list.
std::vector<FieldProblem> CheckQuestion(const BaseQuestion& question) {
    Problems out;
    const PatternNeeds& needs = NeedsOf(question.Pattern);
    if (question.Question.empty()) Add(out, "Question", "every question needs its text");
    CheckFlags(question, needs, out);
    CheckCounts(question, needs, out);
    CheckCorrectOptions(question, needs, out);
    if (needs.visibleOptions) CheckVisibleOptions(question, out);
    CheckSteps(question, needs, out);
    CheckDeadlines(question, needs, out);
    // Runs even when the general checks found problems. An extra check can therefore be given a
    // question with too few options or numbers and must guard its own indexing.
    if (needs.extra) needs.extra(question, out);
    return out;
}

}  // namespace Tavrix::Game
