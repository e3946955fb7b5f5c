// The fuzz targets run briefly with a fixed seed on every test run: mutations of the shipped data, a
// saved record and the suite's script lines. ZONKO_FUZZ_RUNS=N runs N inputs per reader instead (and
// ZONKO_FUZZ_SEED another seed); the libFuzzer builds of the same targets run for as long as one likes
// (README, "Fuzzing").

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"

using namespace Zonko::Fuzz;

namespace {

int RunsOr(int fallback) {
    const char* runs = std::getenv("ZONKO_FUZZ_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : fallback;
}

uint32_t Seed() {
    const char* seed = std::getenv("ZONKO_FUZZ_SEED");
    return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261225u;
}

// Byte-level mutations with the tokens that broke readers before: huge and negative numbers, deep
// nesting, quotes, bytes that are not UTF-8.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : _random(seed) {}

    std::string Mutate(std::string text) {
        const int edits = Pick(1, 4);
        for (int i = 0; i < edits; ++i) Edit(text);
        return text;
    }

private:
    static constexpr const char* kTokens[] = {
        "1e999",  "-1e999", "18446744073709551615", "2147483647", "-2147483648", "-5",  "0",  "null",
        "true",   "\"\"",   "[",                    "]",          "{",           "}",   ",",  ":",
        "\"\\u0000\"",      "\xff",                 "\xc3",       "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
        "\"a\": 1, \"a\": 2", "9999999999999999999999", "1.5", "nan", "\n"};

    int Pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(_random); }
    size_t At(const std::string& text) { return text.empty() ? 0 : static_cast<size_t>(Pick(0, static_cast<int>(text.size()))); }

    void Edit(std::string& text) {
        const size_t at = At(text);
        switch (Pick(0, 5)) {
            case 0:  // flip a byte
                if (at < text.size()) text[at] = static_cast<char>(Pick(0, 255));
                break;
            case 1:  // drop a run
                text.erase(at, static_cast<size_t>(Pick(1, 16)));
                break;
            case 2:  // repeat a run
                if (at < text.size()) text.insert(at, text.substr(at, static_cast<size_t>(Pick(1, 32))));
                break;
            case 3:  // cut the end (a save killed mid-write would, were writes not atomic)
                text.resize(at);
                break;
            default:  // put in a token
                text.insert(at, kTokens[Pick(0, static_cast<int>(std::size(kTokens)) - 1)]);
                break;
        }
    }

    std::mt19937 _random;
};

// Runs `target` on `runs` mutations of the seeds (and the seeds themselves); the number that ran clean.
int Campaign(const std::vector<std::string>& seeds, int runs, const std::function<void(std::string_view)>& target) {
    Mutator mutator(Seed());
    int clean = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string& seed = seeds[static_cast<size_t>(i) % seeds.size()];
        const std::string input = i < static_cast<int>(seeds.size()) ? seed : mutator.Mutate(seed);
        try {
            target(input);
            ++clean;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "input " << i << " broke a rule: " << error.what() << "\ninput: " << input.substr(0, 400);
        }
    }
    return clean;
}

class SeededFuzz : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetSourceRoot(ZONKO_SOURCE_DIR); }
    void Report(const char* reader, int clean, int runs) {
        RecordProperty(reader, clean);
        std::printf("fuzz: %s: %d of %d inputs ran clean\n", reader, clean, runs);
    }
};

TEST_F(SeededFuzz, SaveFile) {
    const int runs = RunsOr(10000);
    Report("save file", Campaign(SaveFileSeeds(), runs, FuzzSaveFile), runs);
}

TEST_F(SeededFuzz, Catalogue) {
    const int runs = RunsOr(2000);
    Report("catalogue", Campaign(CatalogueSeeds(), runs, FuzzCatalogue), runs);
}

TEST_F(SeededFuzz, DataFiles) {
    const int runs = RunsOr(4000);
    Report("data files", Campaign(DataFileSeeds(), runs, FuzzDataFiles), runs);
}

TEST_F(SeededFuzz, ScriptLine) {
    const int runs = RunsOr(3000);
    ScriptLineFuzzer fuzzer;
    // The game logs every step to the standard error; thousands of lines of it would bury the report.
    fflush(stderr);
    const int saved = ::dup(2);
    FILE* quiet = std::fopen("/dev/null", "w");
    ::dup2(::fileno(quiet), 2);
    const int clean = Campaign(ScriptLineSeeds(), runs, [&fuzzer](std::string_view line) { fuzzer.Run(line); });
    fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(quiet);
    Report("script line", clean, runs);
}

}  // namespace
