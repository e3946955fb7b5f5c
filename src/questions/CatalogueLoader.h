#pragma once
// Question catalogue files: reading them into QuestionHolder records, with every problem reported.
//
// A catalogue file is one JSON object, {"Questions": [ … ], "UniqueQuestions": [ … ]}, whose records use
// the field names of BaseQuestion (docs/catalogue-schema.md is the authors' reference). The loader reads
// the whole file and reports every problem it finds, each naming the file, the question's position and
// text, and the field, so that an author fixes a file in one pass. A catalogue with any problem is not
// returned at all: the game does not start on it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "questions/QuestionHolder.h"

namespace Tavrix::Game {

// Which list of the file a problem is in; None for a problem of the file itself.
enum class CatalogueList : uint8_t { None, Questions, UniqueQuestions };

struct CatalogueProblem {
    std::string file;  // as named to the loader, e.g. "data/questions/single.json"
    CatalogueList list = CatalogueList::None;
    int32_t position = 0;      // the record's position in its list, counted from 1
    std::string questionText;  // the record's Question, when it has one
    std::string field;         // path inside the record (or the file); empty for the whole
    std::string message;

    bool operator==(const CatalogueProblem&) const = default;
};

// One line: `data/questions/single.json: question 12 ("What has keys but…"): field Options: …`; long
// question texts are shortened.
std::string FormatProblem(const CatalogueProblem& problem);

struct CatalogueLoadResult {
    std::optional<QuestionHolder> catalogue;  // present exactly when `problems` is empty
    std::vector<CatalogueProblem> problems;   // in file order
};

// Reads catalogue text; `file` names it in the problems.
CatalogueLoadResult ParseCatalogue(std::string_view file, std::string_view text);
// Reads the catalogue file at `path` (named in the problems as given).
CatalogueLoadResult LoadCatalogueFile(const std::filesystem::path& path);

// The game's three catalogues: file names in the data folder's "questions" folder.
inline constexpr std::string_view SinglePlayerCatalogueFile = "single.json";
inline constexpr std::string_view TestCatalogueFile = "test.json";
inline constexpr std::string_view MultiplayerCatalogueFile = "multiplayer.json";
// A two-player match plays one set of this many consecutive questions of the two-player list.
inline constexpr size_t kQuestionsPerSet = 5;
// The last first question a match may draw: sets start at 0, 5, … up to this index.
inline constexpr size_t kLastSetStart = 160;

struct GameCatalogues {
    QuestionHolder Questions;             // the single-player run
    QuestionHolder TestQuestions;         // the test mode's run
    QuestionHolder MultiplayerQuestions;  // two-player matches
};

struct GameCataloguesResult {
    std::optional<GameCatalogues> catalogues;  // present exactly when `problems` is empty
    std::vector<CatalogueProblem> problems;
};

// Loads the three catalogues from `dataDir`/questions; a problem in any of them leaves none loaded.
GameCataloguesResult LoadGameCatalogues(const std::filesystem::path& dataDir);

// The size in canvas units of `text` drawn bold at `fontSize`, wrapped at `width`: the game's fonts.
using MeasureText = std::function<Engine::Vector2(std::string_view text, float fontSize, float width)>;

// The catalogue lint. Checks every *.json file in `dir`/questions, or in `dir` itself when it has no
// questions folder; a data folder (one that has it) must also hold the game's three catalogues. Beyond
// what the game needs to play, every question must carry an Explanation, label its options apart and
// not repeat a text of its list, and a two-player list must hold whole sets up to the last one a match
// may draw; with `measure`, every question text and explanation must fit its label (TextLabels.h).
// Prints one line per problem and then one summary line to `out`. Returns 0 when every catalogue is
// valid, 1 otherwise.
int CheckCatalogues(const std::filesystem::path& dir, std::ostream& out, const MeasureText& measure = {});

}  // namespace Tavrix::Game
