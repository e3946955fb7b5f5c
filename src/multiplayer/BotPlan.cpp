/*
 * Reads and checks the bot profiles, turns one into a random match plan, and plays that plan
 * against the countdown. Loading goes from file text through ReadProfile for each entry to
 * CheckCoverage, and any problem empties the result. PlanBotMatch makes all the random choices up
 * front, so BotMatch itself is deterministic: it walks the plan one question at a time as ticks
 * arrive. Start must come before the ticks, and GameOver makes it idle again.
 */
#include "multiplayer/BotPlan.h"

#include <climits>
#include <utility>

#include "foundation/FisherYatesShuffle.h"
#include "platform/Random.h"
#include "platform/services/AuthoredFiles.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game::Multiplayer {

using namespace Tavrix::Game::Authored;
using Ollek::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;

namespace {

// A uniform whole number from range.x to range.y, both included.
int32_t Draw(IntPair range) { return Engine::Random::Range(range.x, range.y + 1); }

IntPair ReadPair(const json& profile, const std::string& entry, std::string_view name, int32_t least, int32_t most) {
    const std::string field(name);
    try {
        const json& pair = Member(profile, entry, name);
        Object(pair, entry, {"x", "y"});
        const IntPair range{Whole(pair, entry, "x", least, most), Whole(pair, entry, "y", least, most)};
        if (range.x > range.y) throw Problem{entry, "", "x must not be above y"};
        return range;
    } catch (Problem& problem) {
        // Names the pair as well as its part: a bad x in questionToAnswer is reported as
        // questionToAnswer.x, while x above y is reported as questionToAnswer alone. The bare
        // throw passes on this same changed object.
        problem.field = problem.field.empty() || problem.field == field ? field : field + "." + problem.field;
        throw;
    }
}

AIUnit ReadProfile(const json& profile, const std::string& entry, int32_t questionsPerMatch) {
    Object(profile, entry, {"type", "minScore", "maxSocre", "questionToAnswer", "first3AnswerTime", "last2AnswerTime"});
    AIUnit unit;
    unit.type = Enum<AITypes>(profile, entry, "type");
    unit.minScore = Whole(profile, entry, "minScore", 0, INT32_MAX);
    unit.maxSocre = Whole(profile, entry, "maxSocre", 0, INT32_MAX);
    if (unit.minScore > unit.maxSocre) throw Problem{entry, "maxSocre", "must not be below minScore"};
    unit.questionToAnswer = ReadPair(profile, entry, "questionToAnswer", 0, questionsPerMatch);
    // A second of zero would need the countdown to show the match length itself, which it never does.
    unit.first3AnswerTime = ReadPair(profile, entry, "first3AnswerTime", 1, 3600);
    unit.last2AnswerTime = ReadPair(profile, entry, "last2AnswerTime", 1, 3600);
    return unit;
}

// The profiles must follow one another from main score 0 to the largest, so every player meets a bot.
void CheckCoverage(const std::vector<AIUnit>& profiles) {
    if (profiles.empty()) throw Problem{"", "profiles", "must hold at least one profile"};
    // The main score the next profile must start at. It is 64-bit because one past INT32_MAX would
    // overflow int32_t.
    int64_t next = 0;
    for (size_t i = 0; i < profiles.size(); ++i) {
        // After a profile ending at 99 the next must start at 100: 101 would leave a gap and 99 an
        // overlap.
        if (profiles[i].minScore != next)
            throw Problem{std::to_string(i + 1), "minScore",
                          fmt::format("must be {}, right after the profile before it", next)};
        next = int64_t{profiles[i].maxSocre} + 1;
    }
    if (next <= INT32_MAX)
        throw Problem{std::to_string(profiles.size()), "maxSocre",
                      fmt::format("must be {}: the last profile covers every main score above it", INT32_MAX)};
}

}  // namespace

std::string_view AINameAt(int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < kAINames.size() ? kAINames[static_cast<size_t>(position)]
                                                                             : std::string_view("AI");
}

// The upper end of Range is excluded, so the size itself is never drawn.
std::string_view GetRandomAIName() { return AINameAt(Engine::Random::Range(0, static_cast<int32_t>(kAINames.size()))); }

// The result points into the caller's list and lasts only as long as that list is unchanged.
const AIUnit* ProfileFor(std::span<const AIUnit> profiles, int32_t mainScore) {
    for (const auto& profile : profiles)
        if (profile.minScore <= mainScore && mainScore <= profile.maxSocre) return &profile;
    return nullptr;
}

std::vector<QuestionAnswerInfo> PlanBotMatch(const AIUnit& profile, const BotScoring& scoring) {
    const int32_t rightAnswers = Draw(profile.questionToAnswer);
    std::vector<QuestionAnswerInfo> plan;
    // Holds the countdown value after each answer: with a match length of 100 and durations 5, 8
    // and 6, the answers fall at 95, 87 and 81. Durations that add up to more than the length give
    // negative values, and those questions are never reached because the match ends at 0.
    int32_t remaining = scoring.maxAllowedTime;
    for (int32_t i = 0; i < scoring.questionsPerMatch; ++i) {
        const int32_t seconds = Draw(i < 3 ? profile.first3AnswerTime : profile.last2AnswerTime);
        remaining -= seconds;
        plan.push_back({.timeToAnswerQuestion = remaining, .answeredInTime = seconds});
    }
    FisherYatesShuffle positions(scoring.questionsPerMatch);
    positions.ShuffleList();
    // The first rightAnswers places of the shuffled list pick the questions to get right; the
    // second bound keeps the index inside the list.
    for (int32_t i = 0; i < rightAnswers && i < scoring.questionsPerMatch; ++i)
        plan[static_cast<size_t>(positions.ShuffledList[static_cast<size_t>(i)])].isCorrectAnswer = true;
    return plan;
}

void BotMatch::Start(std::vector<QuestionAnswerInfo> plan, const BotScoring& scoring) {
    _plan = std::move(plan);
    _scoring = scoring;
    _aiCurrnetQeustionNo = 0;
    _aiScore = 0;
    _active = true;
}

// The question index counts from 0, so the fourth question still scores at the ordinary rate
// although its time came from last2AnswerTime. With 100 points and 5 off per second, 8 seconds
// give 60 and 25 seconds give -25.
int32_t BotMatch::PointsFor(size_t question) const {
    const int32_t seconds = _plan[question].answeredInTime;
    if (question <= 3) return _scoring.scorePerQuestion - seconds * _scoring.questionMultiplier;
    if (question == 4) return _scoring.scoreForLastQuestion - _scoring.lastQuestionMultiplier * seconds;
    return 0;
}

BotMatch::Announcement BotMatch::MultiplayerTimer(int32_t timeTick) {
    Announcement announcement;
    // The tick must equal the planned value, so the countdown has to announce each one: a skipped
    // value leaves the bot waiting at that question until 0.
    if (_active && _aiCurrnetQeustionNo < _plan.size() && timeTick == _plan[_aiCurrnetQeustionNo].timeToAnswerQuestion) {
        if (_plan[_aiCurrnetQeustionNo].isCorrectAnswer) {
            _aiScore += PointsFor(_aiCurrnetQeustionNo);
            announcement.score = _aiScore;
        }
        ++_aiCurrnetQeustionNo;
    }
    // Checked after the answer, so one due at 0 still scores, and the last answer finishes the
    // match on its own tick. Once idle, GameOver returns false and later ticks announce nothing.
    if (timeTick == 0 || _aiCurrnetQeustionNo >= static_cast<size_t>(_scoring.questionsPerMatch))
        announcement.finished = GameOver();
    return announcement;
}

// Leaves the plan and the score in place, readable until the next Start.
bool BotMatch::GameOver() {
    const bool wasPlaying = _active;
    _aiCurrnetQeustionNo = 0;
    _active = false;
    return wasPlaying;
}

AIProfilesResult ParseAIProfiles(std::string_view file, std::string_view text, int32_t questionsPerMatch) {
    AIProfilesResult result;
    result.problem = ReadAuthored(file, text, [&](const json& root) {
        Object(root, "", {"profiles"});
        const json& list = Member(root, "", "profiles");
        if (!list.is_array()) throw Problem{"", "profiles", "must be a list"};
        for (size_t i = 0; i < list.size(); ++i)
            result.profiles.push_back(ReadProfile(list[i], std::to_string(i + 1), questionsPerMatch));
        CheckCoverage(result.profiles);
    });
    // Entries read before the failing one are already in the list, so they are dropped.
    if (!result.problem.empty()) result.profiles.clear();
    return result;
}

AIProfilesResult LoadAIProfiles(const std::filesystem::path& dataDir, int32_t questionsPerMatch) {
    const std::filesystem::path path = dataDir / AIProfilesFile;
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseAIProfiles(file, *text, questionsPerMatch);
    return {{}, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game::Multiplayer
