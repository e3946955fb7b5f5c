#pragma once
// The authors' arranging tool: it assembles and tidies the question catalogues, never runs in play.
//
// It works on a catalogue's records as they stand in the file (every field kept as written, in its
// order), so a rearranged catalogue loses nothing the loader would read; `ArrangedCatalogueText` writes
// them back in the authors' layout and the caller checks the result with the loader before it replaces
// a file. Positions in the operations count from 0 unless they say otherwise.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "questions/QuestionEnums.h"

namespace Tavrix::Game::Tools {

// A catalogue file's two lists, record for record.
struct ArrangedCatalogue {
    std::vector<nlohmann::ordered_json> Questions;
    std::vector<nlohmann::ordered_json> UniqueQuestions;
};

// The editor fields of a run plan: the pattern code of every slot, and the authored positions that
// order five pattern groups (one entry per question of the group, in catalogue order).
struct RunPlan {
    std::vector<std::string> indexes;
    std::vector<int32_t> Qand4A;       // QuestionAnd4Answers, taken as they are
    std::vector<int32_t> TrueFalse;    // TrueFalse, as they are
    std::vector<int32_t> Homofon;      // Homophone, counted from 1
    std::vector<int32_t> Picand4A;     // PictureAnd4Answers, counted from 1
    std::vector<int32_t> uniqueIndex;  // the NoBase questions, counted from 1
};

// A pattern code of the run plan ("Q", "TAf", …); nothing for a code the table does not have.
std::optional<QPattern> PatternOfCode(std::string_view code);

// Reads a catalogue file's text into its records; an error message (with line and column) on failure.
std::optional<ArrangedCatalogue> ReadArrangedCatalogue(std::string_view text, std::string& error);
// The catalogue in the authors' layout: one field a line, an option or a step a line.
std::string ArrangedCatalogueText(const ArrangedCatalogue& catalogue);

// Assembling a run: for each code of `plan.indexes` the next unused question of that pattern (of
// `source`, the ordered groups by their positions), or the next NoBase question for an unknown code,
// appended to `target`. Returns one line per slot that found no question left.
std::vector<std::string> AssembleRun(const ArrangedCatalogue& source, const RunPlan& plan,
                                     ArrangedCatalogue& target);
// Numbering one group: the QuestionAnd4Answers questions of `catalogue` get sortOrder = positions[i] − 1.
void NumberQuestionAndFourAnswers(ArrangedCatalogue& catalogue, const std::vector<int32_t>& positions);
// The order patterns' input delay: the seconds between pictures × the options, plus half a second.
void SetOrderWaitTimes(ArrangedCatalogue& catalogue);
// One question per pattern, the first of each in order of first appearance, appended to `test`.
void OnePerPattern(const ArrangedCatalogue& catalogue, ArrangedCatalogue& test);
// Exchanges two questions and clears every sortOrder (the numbering no longer holds). False when a
// position is outside the list.
bool SwapQuestions(ArrangedCatalogue& catalogue, size_t first, size_t second);
// Every option's text colour, in HTML notation.
inline constexpr std::string_view kOptionTextColour = "#632C10FF";
void SetOptionTextColour(ArrangedCatalogue& catalogue, std::string_view colour = kOptionTextColour);
// The numbered listing: "1)      text", each followed by a blank line.
std::string NumberedListing(const ArrangedCatalogue& catalogue);

}  // namespace Tavrix::Game::Tools
