#pragma once
// The computer opponent's mind: its difficulty profiles (data/bots.json, explained in docs/bots.md),
// its names, the plan of one bot match (which of the five questions it gets right and at which countdown
// second it answers each), and BotMatch, which plays a plan against the match countdown. The AIManager
// component starts a BotMatch and passes what it announces on to the game controller.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "platform/World.h"

namespace Tavrix::Game::Multiplayer {

enum class AITypes : int32_t { Easy = 0, Medium = 1, Hard = 2 };

// An inclusive range of whole numbers.
struct IntPair {
    int32_t x = 0;
    int32_t y = 0;
};

// One difficulty profile, chosen by the player's main score.
struct AIUnit {
    AITypes type = AITypes::Easy;
    int32_t minScore = 0;
    int32_t maxSocre = 0;
    IntPair questionToAnswer;  // how many questions the bot gets right
    IntPair first3AnswerTime;  // seconds on each of the first three questions
    IntPair last2AnswerTime;   // seconds on each later question
};

// The plan for one question.
struct QuestionAnswerInfo {
    int32_t timeToAnswerQuestion = 0;  // the countdown value at which the bot answers
    int32_t answeredInTime = 0;        // seconds the bot spends on it
    bool isCorrectAnswer = false;
};

// The match's scoring, as the player's (so the bot's points follow the same rule).
struct BotScoring {
    int32_t scorePerQuestion = 0;        // points of a right answer before its seconds are taken off
    int32_t scoreForLastQuestion = 0;    // the same for the fifth question
    int32_t questionMultiplier = 0;      // points off per second spent
    int32_t lastQuestionMultiplier = 0;  // the same for the fifth question
    int32_t maxAllowedTime = 0;          // the match length in seconds
    int32_t questionsPerMatch = 5;
};

// The bots' nicknames; a pick is uniform over them.
inline constexpr std::array<std::string_view, 47> kAINames{
    "YouPotato", "IamPsycho", "Deepmind",  "SmartAzz",  "CantLoose", "DontTry",   "TopClass",  "FirstBench",
    "Dirtymind", "Trickery",  "Donkiiii",  "BrainFart", "ThirdEye",  "SoQuick",   "CantPass",  "FailFail",
    "IamThief",  "NotMoron",  "SheZonko",  "Beatyou",   "Eyensteen", "ResignMan", "Lalooji",   "ZadooHai",
    "Battamiz",  "IamBrill",  "SorryBro",  "WinnerMe",  "MagicBabe", "IamBond",   "Messedup",  "Shutup",
    "Giveitup",  "CrazyBabe", "Fooledme",  "Dontfail",  "Lastfail",  "TheMoron",  "SoooHard",  "Pooryou",
    "Mistakes",  "WrongAns",  "Badchoice", "GoSleep",   "EmptyHead", "EggHead",   "PoorJoke"};
// The name at `position` (from 0); "AI" outside the list.
std::string_view AINameAt(int32_t position);
// A name drawn from the engine's random source.
std::string_view GetRandomAIName();

// The first profile whose score range holds `mainScore`. The profiles file covers every main score
// from 0 up, and a main score is never negative, so a loaded list always has one; an empty list has none.
const AIUnit* ProfileFor(std::span<const AIUnit> profiles, int32_t mainScore);

// The plan of a bot match: durations drawn from the profile's ranges, question i answered when the
// countdown shows the match length minus the durations so far, and a uniform number of right answers
// spread over the questions by a shuffle. Draws from the engine's random source.
std::vector<QuestionAnswerInfo> PlanBotMatch(const AIUnit& profile, const BotScoring& scoring);

// Plays a plan against the match countdown: Idle until Start, then Active until the countdown shows 0
// or every planned question is done.
class BotMatch {
public:
    // What one countdown announcement made the bot do.
    struct Announcement {
        std::optional<int32_t> score;  // the bot's new match score to show (it answered right)
        bool finished = false;         // the bot is done: tell the game controller
    };

    void Start(std::vector<QuestionAnswerInfo> plan, const BotScoring& scoring);
    // Called with every announced countdown value.
    Announcement MultiplayerTimer(int32_t timeTick);
    // Ends the bot's match; true when it was playing (the game controller is to be told).
    bool GameOver();

    bool active() const { return _active; }
    // The bot's own total: never clamped, so a negative answer is carried into later gains.
    int32_t score() const { return _aiScore; }
    const std::vector<QuestionAnswerInfo>& plan() const { return _plan; }

private:
    int32_t PointsFor(size_t question) const;

    std::vector<QuestionAnswerInfo> _plan;
    BotScoring _scoring;
    size_t _aiCurrnetQeustionNo = 0;
    int32_t _aiScore = 0;
    bool _active = false;
};

// ---- the profiles file -----------------------------------------------------------------------------------

inline constexpr std::string_view AIProfilesFile = "bots.json";

struct AIProfilesResult {
    std::vector<AIUnit> profiles;  // valid exactly when `problem` is empty
    std::string problem;           // one line naming the file, the entry and the field
};

// Reads profiles text; `file` names it in the problem. The profiles must cover every main score from 0
// to the largest whole number without gaps or overlaps, in order; right answers at most
// `questionsPerMatch`; every answer time at least one second.
AIProfilesResult ParseAIProfiles(std::string_view file, std::string_view text, int32_t questionsPerMatch = 5);
// Reads `dataDir`/bots.json.
AIProfilesResult LoadAIProfiles(const std::filesystem::path& dataDir, int32_t questionsPerMatch = 5);

// The profiles loaded once at start, for every build of the game scene.
class AIProfilesContent final : public Engine::WorldSystem {
public:
    explicit AIProfilesContent(Engine::World&) {}
    std::vector<AIUnit> profiles;
};

}  // namespace Tavrix::Game::Multiplayer

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Multiplayer::AITypes> {
    using E = Tavrix::Game::Multiplayer::AITypes;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Easy, "Easy"}, {E::Medium, "Medium"}, {E::Hard, "Hard"}});
};
