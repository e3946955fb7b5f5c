#pragma once
// The save file: the player record as one pretty-printed JSON object, keys in the record's order,
// enumerations and achievements as their numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/GameData.h"

namespace Engine {
class IDataFolder;
}

namespace Tavrix::Game {

// What a save file may hold. A value beyond these is damage: no play writes it.
struct SaveFileLimits {
    // The largest file: a record is about 2 KB.
    static constexpr size_t kLargestFile = 64 * 1024;
    // Counters, lives, score and positions: far above any play, and low enough that the game's sums of a
    // few of them stay within 32 bits.
    static constexpr int32_t kMostCount = 100'000'000;
    // A nickname as typed (characters), and the other texts.
    static constexpr size_t kLongestName = 16;
    static constexpr size_t kLongestText = 256;
    // Entries of a list of names or of notification identifiers.
    static constexpr size_t kMostListEntries = 64;
};

// What reading a save file's text found.
struct SaveFileReading {
    enum class Outcome {
        Loaded,         // every key that was there was readable and in range
        PartlyLoaded,   // some fields were damaged: they kept their new-record values or were brought into range
        Unreadable,     // not a JSON object at all (empty, truncated, garbage, too large, too deep)
    };
    Outcome outcome = Outcome::Loaded;
    std::vector<std::string> badFields;      // keys whose values could not be used (wrong type, too long)
    std::vector<std::string> boundedFields;  // keys whose numbers were brought into range
    std::string error;                       // why the text was unreadable
};

// The record as the file's text (two-space indentation).
std::string SerializeGameData(const GameData& data);

// Reads `text` into `data`, which should hold a new record: unknown keys are ignored, a missing key or a
// wrong-typed or over-long value leaves that field as it was, and every number is brought into its range
// (counters, lives and score from 0 to kMostCount, positions the same, lastFailedQuestion from -1).
SaveFileReading ParseGameData(std::string_view text, GameData& data);

// Brings the positions in the record within lists of `questions` and `testQuestions` entries (a list of
// 0 entries leaves its positions alone); the keys it moved.
std::vector<std::string> KeepPositionsInLists(GameData& data, int32_t questions, int32_t testQuestions);

}  // namespace Tavrix::Game

namespace Ollek::Utilities::Scripts {

// The save file "gameData.oll" in the app's persistent data folder.
class FileIO {
public:
    static constexpr std::string_view kFileName = "gameData.oll";

    static bool FileExists();
    // The whole file; nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadData();
    // Replaces the whole file atomically; false when the write failed (the old file stays).
    static bool WriteData(std::string_view dataStream);
    // Keeps a copy of the current file beside it as "gameData.oll.damaged-<yyyyMMdd-HHmmss>";
    // returns the copy's name, or "" when nothing could be kept.
    static std::string KeepDamagedCopy();
};

}  // namespace Ollek::Utilities::Scripts
