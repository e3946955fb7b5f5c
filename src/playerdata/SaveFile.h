#pragma once
// The save file: the player record as one pretty-printed JSON object, keys in the record's order,
// enumerations and achievements as their numbers.

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/GameData.h"

namespace Engine {
class IDataFolder;
}

namespace Tavrix::Game {

// What reading a save file's text found.
struct SaveFileReading {
    enum class Outcome {
        Loaded,         // every key that was there was readable
        PartlyLoaded,   // some fields had the wrong type and kept their new-record values
        Unreadable,     // not a JSON object at all (empty, truncated, garbage)
    };
    Outcome outcome = Outcome::Loaded;
    std::vector<std::string> badFields;  // keys whose values could not be used
    std::string error;                   // why the text was unreadable
};

// The record as the file's text (two-space indentation).
std::string SerializeGameData(const GameData& data);

// Reads `text` into `data`, which should hold a new record: unknown keys are ignored, a missing key or
// a wrong-typed value leaves that field as it was, negative lives and score read as 0.
SaveFileReading ParseGameData(std::string_view text, GameData& data);

}  // namespace Tavrix::Game

namespace Ollek::Utilities::Scripts {

// The save file "gameData.oll" in the app's persistent data folder.
class FileIO {
public:
    static constexpr std::string_view kFileName = "gameData.oll";

    static bool FileExists();
    // The whole file, or "" when it does not exist.
    static std::string ReadData();
    // Replaces the whole file atomically; false when the write failed (the old file stays).
    static bool WriteData(std::string_view dataStream);
    // Keeps a copy of the current file beside it as "gameData.oll.damaged-<yyyyMMdd-HHmmss>";
    // returns the copy's name, or "" when nothing could be kept.
    static std::string KeepDamagedCopy();
};

}  // namespace Ollek::Utilities::Scripts
