#pragma once
// What each question pattern needs of its record, and the check of a record against those needs.
//
// The panels, setters and the evaluator index the record's lists and trust its flags without looking;
// a record that breaks one of these rules plays wrongly or not at all. The catalogue loader runs the
// check on every record it reads, so such a record keeps the game from starting instead. The table of
// needs (one row per pattern) is in CatalogueRules.cpp; docs/catalogue-schema.md lists it for authors.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "questions/BaseQuestion.h"

namespace Tavrix::Game {

// One thing wrong with a record: the field's path inside the record, e.g.
// "Options[2].SequenceInfo[0].RequiredClicks" (list indices from 0), and what is wrong with it.
struct FieldProblem {
    std::string field;
    std::string message;

    bool operator==(const FieldProblem&) const = default;
};

// Every rule `question` breaks, general rules first, then its pattern's; empty for a playable record.
std::vector<FieldProblem> CheckQuestion(const BaseQuestion& question);

// The whole seconds the game counts for `seconds`: rounded to nearest, ties to even (2.5 → 2, 3.5 → 4).
int32_t RoundedSeconds(float seconds);

// ---- the table of needs ------------------------------------------------------------------------------

// Record flags a pattern insists on, as bits for PatternNeeds::mustSet / mustClear.
namespace QuestionFlag {
inline constexpr uint32_t HasBoolValue = 1u << 0;
inline constexpr uint32_t HasSequenceAnswer = 1u << 1;
inline constexpr uint32_t IgnoreClickCount = 1u << 2;
inline constexpr uint32_t IgnoreClickTime = 1u << 3;
inline constexpr uint32_t HasSequentialQuestions = 1u << 4;
}  // namespace QuestionFlag

// How many options must be authored correct.
enum class CorrectOptions : uint8_t {
    Unchecked,  // the variation step or the panel decides, or the pattern has no option buttons
    AtLeastOne,
    ExactlyOne,
    All,
};

// Which data list holds one entry per option.
enum class PerOption : uint8_t { None, Floats, Ints };

struct CountRange {
    int32_t min = 0;
    int32_t max = std::numeric_limits<int32_t>::max();
};

struct PatternNeeds {
    QPattern pattern = QPattern::Default;
    CountRange options;  // number of Options
    CorrectOptions correct = CorrectOptions::Unchecked;
    bool visibleOptions = false;     // every option shows a text or a picture of its own
    int32_t floats = 0;              // least number of QuestionData_Float entries
    const char* floatsMeaning = "";  // what those entries are, for messages
    int32_t ints = 0;                // least number of QuestionData_Int entries
    const char* intsMeaning = "";
    PerOption perOption = PerOption::None;
    uint32_t mustSet = 0;             // QuestionFlag bits
    uint32_t mustClear = 0;           // QuestionFlag bits
    bool floatsAreOwnData = false;    // QuestionData_Float holds the pattern's numbers, not deadlines
    bool stepsFromVariation = false;  // the variation step writes the options' steps
    int32_t intros = 0;               // least number of IntrosForQuestion entries
    int32_t questionSprites = 0;      // least number of QuestionSprite entries
    bool ifElseData = false;          // IfElseData must be present
    // The pattern's own checks, run after the general ones; they guard their own indices, since the
    // counts above may have failed.
    void (*extra)(const BaseQuestion&, std::vector<FieldProblem>&) = nullptr;
};

// The needs of `pattern`; every QPattern member has a row.
const PatternNeeds& NeedsOf(QPattern pattern);

}  // namespace Tavrix::Game
