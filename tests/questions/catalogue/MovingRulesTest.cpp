// What the catalogue check refuses in the moving patterns' records before they could play wrongly: each
// case changes one field of the pattern's valid sample and names the field the check must report.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CatalogueTestSupport.h"
#include "questions/CatalogueRules.h"

namespace {

using namespace CatalogueTest;
using Tavrix::Game::CheckQuestion;
using Tavrix::Game::FieldProblem;

// Joins each problem as "field: message" on its own line for the failure output; an empty list
// gives an empty string.
std::string Problems(const std::vector<FieldProblem>& problems) {
    std::string lines;
    for (const auto& p : problems) lines += p.field + ": " + p.message + "\n";
    return lines;
}

// One row of the table: the change made to a copy of the pattern's sample, and the problem it must
// lead to. A plain function pointer is enough for `change` because the lambdas below capture
// nothing.
struct BadRecord {
    const char* name;
    QPattern pattern;
    void (*change)(BaseQuestion&);
    // Must equal the reported field exactly, index included, so QuestionData_Float and
    // QuestionData_Float[0] are different answers.
    const char* field;
    // Only has to occur somewhere in the reported message. An empty string occurs in every
    // message, so such a row checks the field alone.
    const char* message;
};

// Rows don't build on each other, since each change gets a fresh sample. A change should break one
// rule only; where a rule ties several lists together, the row changes them together.
const BadRecord kBadRecords[] = {
    {"a zone that starts before the tape", QPattern::CatchMonkey, [](BaseQuestion& q) { q.QuestionData_Float[0] = -1; },
     "QuestionData_Float[0]", "must lie on the tape, from 0 to 9; -1 is off it"},
    {"a zone that ends beyond the tape", QPattern::CatchMonkey, [](BaseQuestion& q) { q.QuestionData_Float[1] = 9.5f; },
     "QuestionData_Float[1]", "9.5 is off it"},
    {"a missing leg time", QPattern::CatchMonkey, [](BaseQuestion& q) { q.QuestionData_Float.pop_back(); },
     "QuestionData_Float", "needs at least 3 entries"},
    {"an empty speed list", QPattern::SlowFast, [](BaseQuestion& q) { q.QuestionData_Float.clear(); },
     "QuestionData_Float", "one entry per option (3"},
    {"a fifth runner, with no lane of its own", QPattern::SlowFast,
     [](BaseQuestion& q) {
         // The speed list grows in step with the options. The sample's three options become five
         // with five speeds, so the option count is what the check has to refuse, not a list of
         // the wrong length.
         while (q.Options.size() < 5) {
             q.Options.push_back(q.Options[0]);
             q.QuestionData_Float.push_back(100);
         }
     },
     "Options", "1 to 4"},
    {"no normal run time", QPattern::SlowFast, [](BaseQuestion& q) { q.QuestionData_Int.clear(); }, "QuestionData_Int",
     "at least 1 entry"},
    {"two boxes", QPattern::TestYourSight, [](BaseQuestion& q) { q.QuestionData_Int[0] = 2; }, "QuestionData_Int[0]",
     "threes, fours or fives, not 2"},
    {"no box count", QPattern::TestYourSight, [](BaseQuestion& q) { q.QuestionData_Int.clear(); }, "QuestionData_Int",
     "at least 1 entry"},
    {"a shuffle move of no time", QPattern::TestYourSight, [](BaseQuestion& q) { q.QuestionData_Float[0] = 0; },
     "QuestionData_Float[0]", "more than 0 seconds"},
    {"no appearance pause", QPattern::TouchAppearOrder3, [](BaseQuestion& q) { q.QuestionData_Float.clear(); },
     "QuestionData_Float", "at least 1 entry"},
    {"a ball without its size", QPattern::SmallestAndBiggest, [](BaseQuestion& q) { q.QuestionData_Float.pop_back(); },
     "QuestionData_Float", "one size factor per ball"},
    {"a seventh ball, with no place in the row", QPattern::SmallestAndBiggest,
     [](BaseQuestion& q) {
         // Sizes are added together with the options for the same reason as in the fifth runner's
         // row.
         while (q.Options.size() < 7) {
             q.Options.push_back(q.Options[0]);
             q.QuestionData_Float.push_back(1);
         }
         // Follows the new number of balls, so the record still agrees with itself apart from
         // having one ball too many.
         q.QuestionData_Int[0] = 7;
     },
     "Options", "2 to 6"},
    {"a second bouncing monkey", QPattern::BouncingMonkey, [](BaseQuestion& q) { q.Options.push_back(q.Options[0]); },
     "Options", "exactly 1 option"},
    {"balloon tasks without a count", QPattern::SpeedTouch, [](BaseQuestion& q) { q.RepeatValue = 0; }, "RepeatValue",
     ""},
};

TEST(MovingRules, ARecordThatWouldPlayWronglyIsRefusedWithItsField) {
    for (const BadRecord& bad : kBadRecords) {
        BaseQuestion question = Sample(bad.pattern);
        // Checked before the change, because a problem already in the sample could otherwise pass
        // for the one the change should cause. A failure here ends the whole test, while the
        // EXPECT below lets the remaining rows run.
        ASSERT_TRUE(CheckQuestion(question).empty()) << bad.name << ": the sample itself is valid";
        bad.change(question);
        const auto problems = CheckQuestion(question);
        // One change may lead to several problems, so the others are tolerated. Field and message
        // must match within the same problem, though.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const FieldProblem& p) {
            return p.field == bad.field && p.message.find(bad.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << bad.name << ": expected " << bad.field << ": …" << bad.message << "…\nfound:\n"
                           << Problems(problems);
    }
}

TEST(MovingRules, AZoneAtTheTapesEndsIsOnTheTape) {
    BaseQuestion question = Sample(QPattern::CatchMonkey);
    // The zone runs from 0 to 9 and the last entry is the leg time. Both limits are inclusive: 0
    // and 9 pass here, while -1 and 9.5 are refused in the table above.
    question.QuestionData_Float = {0, 9, 2};
    EXPECT_TRUE(CheckQuestion(question).empty()) << Problems(CheckQuestion(question));
}

}  // namespace
