/*
 * Turns the authored scramble file into checked tables, or into one line of text saying what is
 * wrong. Loading passes the file's text to the parser, which makes its checks inside the callback
 * given to ReadAuthored. A failed check throws a Problem, and the parser sees the outcome as a
 * string that is empty on success.
 */
#include "questions/ShuffleTables.h"

#include <algorithm>

#include "platform/services/AuthoredFiles.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game {

namespace A = Authored;
using nlohmann::json;

namespace {

// A list of whole numbers that holds each of 0 … n−1 exactly once.
std::vector<int32_t> Permutation(const json& row, const std::string& entry, const char* field, size_t n) {
    const json& list = A::Member(row, entry, field);
    const auto problem = [&] {
        return A::Problem{entry, field, fmt::format("must list each of 0 … {} once", n - 1)};
    };
    if (!list.is_array() || list.size() != n) throw problem();
    std::vector<int32_t> values;
    for (const json& item : list) {
        if (!item.is_number_integer()) throw problem();
        values.push_back(item.get<int32_t>());
    }
    // Sorting a copy keeps the authored order for the return value. With n = 3, {2, 0, 1} sorts to
    // {0, 1, 2} and passes, while {0, 0, 2} fails at index 1. The size check above keeps sorted[i]
    // in range.
    std::vector<int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < n; ++i)
        if (sorted[i] != static_cast<int32_t>(i)) throw problem();
    return values;
}

swapCombinations Table(const json& root, const char* name, size_t items) {
    const json& rows = A::Member(root, "", name);
    if (!rows.is_array() || rows.empty()) throw A::Problem{"", name, "must be a non-empty list of scrambles"};
    swapCombinations table;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = fmt::format("{}[{}]", name, i);
        A::Object(rows[i], entry, {"fromIndex", "ToIndex"});
        table.combinations.push_back(
            {Permutation(rows[i], entry, "fromIndex", items), Permutation(rows[i], entry, "ToIndex", items)});
    }
    return table;
}

}  // namespace

ShuffleTablesResult ParseShuffleTables(std::string_view file, std::string_view text) {
    ShuffleTables tables;
    const std::string problem = A::ReadAuthored(file, text, [&](const json& root) {
        A::Object(root, "", {"boxMoves", "boxes3", "boxes4", "boxes5", "pictures3", "pictures5"});
        tables.iteration = A::Whole(root, "", "boxMoves", 1, 30);
        tables.for3Babushka = Table(root, "boxes3", 3);
        tables.for4Babushka = Table(root, "boxes4", 4);
        tables.for5Babushka = Table(root, "boxes5", 5);
        tables.for3items = Table(root, "pictures3", 3);
        tables.for5Items = Table(root, "pictures5", 5);
    });
    // A check may throw after some tables are already filled, so the partial set is dropped here
    // and not returned beside the problem.
    if (!problem.empty()) return {std::nullopt, problem};
    return {std::move(tables), {}};
}

ShuffleTablesResult LoadShuffleTables(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / ShuffleTablesFile;
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseShuffleTables(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game
