#pragma once
// The authored scrambles of the shuffle panels (data/shuffles.json, explained in docs/shuffles.md): for
// each number of boxes or pictures a table of position swaps, and how many moves a box shuffle makes.
// Read and checked once at start; a table row that is not a permutation stops the game with its file,
// table and row.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"

// One scramble: item fromIndex[k] moves to the place item ToIndex[k] held; both lists are permutations
// of 0 … n−1.
struct posSwap {
    std::vector<int32_t> fromIndex;
    std::vector<int32_t> ToIndex;
};

// Every scramble authored for one number of items.
struct swapCombinations {
    std::vector<posSwap> combinations;
};

namespace Tavrix::Game {

struct ShuffleTables {
    int32_t iteration = 6;  // moves of one box shuffle
    swapCombinations for3Babushka;
    swapCombinations for4Babushka;
    swapCombinations for5Babushka;
    swapCombinations for3items;
    swapCombinations for5Items;
};

// The tables loaded once at start; every build of the game scene hands them to the shuffle panels.
class ShuffleContent final : public Engine::WorldSystem {
public:
    explicit ShuffleContent(Engine::World&) {}
    ShuffleTables tables;
};

inline constexpr std::string_view ShuffleTablesFile = "shuffles.json";

struct ShuffleTablesResult {
    std::optional<ShuffleTables> tables;  // present exactly when `problem` is empty
    std::string problem;                  // one line naming the file, the table's row and the field
};

// Reads shuffle tables text; `file` names it in the problem.
ShuffleTablesResult ParseShuffleTables(std::string_view file, std::string_view text);
// Reads `dataDir`/shuffles.json.
ShuffleTablesResult LoadShuffleTables(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game
