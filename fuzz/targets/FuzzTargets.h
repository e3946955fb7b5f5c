#pragma once
// One fuzz target per reader of outside input: the save file, a question catalogue, the tunables files
// (settings, ads, achievements) and a line of a headless script. Each takes any bytes, runs the real
// reader on them and checks what must hold whatever the bytes are; a broken rule throws FuzzFailure
// (the libFuzzer entry points turn it into a crash, the seeded test into a failure). Crashes, leaks and
// undefined behaviour are caught by the sanitizers of the build that runs them.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zonko::Fuzz {

struct FuzzFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A record read from a file is within the game's ranges and round-trips through its own text.
void FuzzSaveFile(std::string_view bytes);
// A catalogue is either accepted or refused with problems, each of which formats to one line.
void FuzzCatalogue(std::string_view bytes);
// Each tunables file is either accepted or refused with one line starting with its name.
void FuzzDataFiles(std::string_view bytes);

// Plays script lines against one game scene, made again when a line quits it.
class ScriptLineFuzzer {
public:
    ScriptLineFuzzer();
    ~ScriptLineFuzzer();
    // A line ends as a script line must: ran, an expect failed, or refused as a bad line; never
    // "the game failed". A wait or frame count past a few seconds is skipped (the fuzzer's time).
    void Run(std::string_view bytes);

private:
    struct Game;
    std::unique_ptr<Game> _game;
};

// Inputs to mutate from, per reader: the shipped data and the scripts of the test suite.
std::vector<std::string> SaveFileSeeds();
std::vector<std::string> CatalogueSeeds();
std::vector<std::string> DataFileSeeds();
std::vector<std::string> ScriptLineSeeds();

// The repository's root (for the seeds and the game's content).
void SetSourceRoot(std::string root);

}  // namespace Zonko::Fuzz
