/*
 * Turns the player record into JSON text and back, and moves such text to and from the data
 * folder. One field list, VisitFields, drives both directions: saving converts each field to a
 * JSON value, loading converts each value into a copy, checks its length, clamps its number and
 * only then stores it. A damaged field therefore costs only itself, while text that is no JSON
 * object leaves the record untouched. Positions are fitted to the session's lists in a separate
 * step, since the caller supplies the list lengths. FileIO handles raw text only and does not look
 * inside it.
 */
#include "playerdata/SaveFile.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/World.h"
#include "platform/services/JsonText.h"
#include "platform/services/Services.h"

namespace Tavrix::Game {

namespace {

using Json = nlohmann::ordered_json;

// Reads one JSON value into a field of the record; false when the value has the wrong type or range.
bool Read(const Json& j, int32_t& out) {
    // A number written with a fraction, such as 3.0, is a float to the library and is refused, as
    // are booleans and strings.
    if (!j.is_number_integer()) return false;
    const auto wide = j.get<int64_t>();
    // Values above the int64_t range would wrap in the conversion above: 18446744073709551615
    // becomes -1 and would pass the check below, so the unsigned form is tested on its own.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(wide);
    return true;
}

bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool Read(const Json& j, std::string& out) {
    // A null counts as an empty text, not as damage.
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

template <Tavrix::Core::Extension::NamedEnum E>
bool Read(const Json& j, E& out) {
    int32_t number = 0;
    if (!Read(j, number)) return false;
    // Only a number that belongs to an enumerator is accepted. A GameMode of 2 matches neither 0
    // nor 1, so the read fails and out keeps its value.
    for (auto value : Tavrix::Core::Extension::EnumUtil::GetValues<E>()) {
        if (static_cast<int32_t>(value) == number) {
            out = value;
            return true;
        }
    }
    return false;
}

template <typename T>
bool Read(const Json& j, std::vector<T>& out) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_array()) return false;
    // The elements go into a separate list, so a single bad one refuses the whole list and leaves
    // out unchanged.
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!Read(j[i], items[i])) return false;
    out = std::move(items);
    return true;
}

// ---- what the game can use: lengths and ranges

using Limits = SaveFileLimits;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). A letter stored as C3 A9
// counts once, because A9 & C0 is 80.
size_t Characters(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Nicknames are typed with a limit; the other texts are stamps and identifiers (the leaderboard's
// nickname is the games service's id for the player).
size_t LongestText(std::string_view key) {
    // For friendHistory the limit holds for each name, since the list overload below passes its
    // key on to every item.
    return key == "playerName" || key == "friendHistory" ? Limits::kLongestName : Limits::kLongestText;
}

// Catches the types without a length: numbers, booleans and enumerations.
template <typename T>
bool WithinLimits(std::string_view, const T&) {
    return true;
}
bool WithinLimits(std::string_view key, const std::string& text) { return Characters(text) <= LongestText(key); }
template <typename T>
bool WithinLimits(std::string_view key, const std::vector<T>& items) {
    return items.size() <= Limits::kMostListEntries &&
           std::all_of(items.begin(), items.end(), [key](const T& item) { return WithinLimits(key, item); });
}

// Brings a number into the range the game's arithmetic is safe in; true when it moved.
template <typename T>
bool Bound(std::string_view, T&) {
    // Everything but a plain int32_t field lands here, lists included, so the numbers in
    // androidNotificationId are not clamped.
    return false;
}
bool Bound(std::string_view key, int32_t& number) {
    const int32_t least = key == "lastFailedQuestion" ? -1 : 0;  // -1: no question failed yet
    // TotalLives of -5 becomes 0 and 250,000,000 becomes 100,000,000, while lastFailedQuestion may
    // stay at -1.
    const int32_t bounded = std::clamp(number, least, Limits::kMostCount);
    if (bounded == number) return false;
    number = bounded;
    return true;
}

Json Write(int32_t v) { return v; }
Json Write(bool v) { return v; }
Json Write(const std::string& v) { return v; }
template <Tavrix::Core::Extension::NamedEnum E>
Json Write(E v) { return static_cast<int32_t>(v); }
template <typename T>
Json Write(const std::vector<T>& items) {
    // Starting from an explicit array makes an empty list save as [] instead of null.
    Json array = Json::array();
    for (const auto& item : items) array.push_back(Write(item));
    return array;
}

// Every field with its key, in the file's order; the one list both directions walk.
template <typename Record, typename Visit>
void VisitFields(Record& d, Visit&& visit) {
    // Record is const when saving and mutable when loading. A field left out of this list is
    // neither saved nor loaded, and a changed key makes the value in older saves an unknown key
    // that is ignored.
    visit("CurrentGameMode", d.CurrentGameMode);
    visit("SinglePlayerStatus", d.SinglePlayerStatus);
    visit("TotalLives", d.TotalLives);
    visit("MusicButton", d.MusicButton);
    visit("SFXButton", d.SFXButton);
    visit("testMode", d.testMode);
    visit("isLocalPushNotificaiton", d.isLocalPushNotificaiton);
    visit("WinStreak_Regular", d.WinStreak_Regular);
    visit("WinStreak_Multiplayer", d.WinStreak_Multiplayer);
    visit("LoseStreak_Multiplayer", d.LoseStreak_Multiplayer);
    visit("playerName", d.playerName);
    visit("CurrentlevelProgress", d.CurrentlevelProgress);
    visit("NumberOfAttemptsInThisLevel", d.NumberOfAttemptsInThisLevel);
    visit("QuestionAttempt", d.QuestionAttempt);
    visit("currentTestQuestion", d.currentTestQuestion);
    visit("RightAnswersForLevel", d.RightAnswersForLevel);
    visit("WrongAnswersForLevel", d.WrongAnswersForLevel);
    visit("isFailedCertificateShownInLevel", d.isFailedCertificateShownInLevel);
    visit("currentQuestion", d.currentQuestion);
    visit("currentLevel", d.currentLevel);
    visit("LivesEarned", d.LivesEarned);
    visit("QuestionsLeft", d.QuestionsLeft);
    visit("QuestionsAnsweredCorrectly", d.QuestionsAnsweredCorrectly);
    visit("TotalQuestionsAnsweredCorrectly", d.TotalQuestionsAnsweredCorrectly);
    visit("lastFailedQuestion", d.lastFailedQuestion);
    visit("OverallAttemptsTaken", d.OverallAttemptsTaken);
    visit("LevelFallBackQuestion", d.LevelFallBackQuestion);
    visit("LastFallBackQuestion", d.LastFallBackQuestion);
    visit("isGameFinished", d.isGameFinished);
    visit("Score", d.Score);
    visit("TotalLevels", d.TotalLevels);
    visit("RemainingLevels", d.RemainingLevels);
    visit("QuestionPassed", d.QuestionPassed);
    visit("lastGoBackTime", d.lastGoBackTime);
    visit("friendHistory", d.friendHistory);
    visit("Achievements", d.Achievements);
    visit("claimedAchievements", d.claimedAchievements);
    visit("IsRewardForReviewReceived", d.IsRewardForReviewReceived);
    visit("isResetDone", d.isResetDone);
    visit("isFBLikeRewardReceived", d.isFBLikeRewardReceived);
    visit("highScore", d.highScore);
    visit("userUniqueID", d.userUniqueID);
    visit("gameLeadearboardNickName", d.gameLeadearboardNickName);
    visit("email", d.email);
    visit("firstTime", d.firstTime);
    visit("isUserIntracted", d.isUserIntracted);
    visit("androidNotificationId", d.androidNotificationId);
}

}  // namespace

std::string SerializeGameData(const GameData& data) {
    Json object = Json::object();
    // The ordered JSON type keeps insertion order, so the keys appear in the file in the order
    // VisitFields walks them.
    VisitFields(data, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object.dump(2);
}

SaveFileReading ParseGameData(std::string_view text, GameData& data) {
    SaveFileReading reading;
    // Each early exit goes through here before any field is visited, so data is still as the
    // caller passed it.
    const auto unreadable = [&reading](std::string error) {
        reading.outcome = SaveFileReading::Outcome::Unreadable;
        reading.error = std::move(error);
        return reading;
    };
    if (text.empty()) return unreadable("the file is empty");
    // Checked before parsing, so an oversized text costs no parsing work; exactly 65,536 bytes
    // still passes.
    if (text.size() > Limits::kLargestFile)
        return unreadable(fmt::format("the file holds {} bytes, more than a record ever does ({})", text.size(),
                                      Limits::kLargestFile));
    const auto parsed = Engine::ParseJsonText<Json>(text, {.refuseRepeatedKeys = false});
    if (parsed.problem) return unreadable("the file is not valid JSON (" + parsed.problem->Text() + ")");
    const Json& object = parsed.value;
    if (!object.is_object()) return unreadable("the file does not hold a JSON object");
    VisitFields(data, [&](const char* key, auto& field) {
        auto it = object.find(key);
        // A missing key is not reported: a save that lacks a field can still come out as Loaded.
        if (it == object.end()) return;
        // Reading into a copy matters because Read fills it before the length is checked: a
        // 17-character playerName reaches the copy, fails WithinLimits, and the field keeps its
        // old value.
        auto value = field;
        if (!Read(*it, value) || !WithinLimits(key, value)) {
            reading.badFields.emplace_back(key);
            return;
        }
        // An out-of-range number is stored after clamping, unlike a bad one, so a key lands in at
        // most one of the two lists.
        if (Bound(key, value)) reading.boundedFields.emplace_back(key);
        field = std::move(value);
    });
    if (!reading.badFields.empty() || !reading.boundedFields.empty())
        reading.outcome = SaveFileReading::Outcome::PartlyLoaded;
    return reading;
}

std::vector<std::string> KeepPositionsInLists(GameData& data, int32_t questions, int32_t testQuestions) {
    std::vector<std::string> moved;
    const auto keep = [&moved](const char* key, int32_t& position, int32_t least, int32_t entries) {
        // With no entries the upper bound would be -1, below a least of 0, and std::clamp requires
        // the bounds in order.
        if (entries <= 0) return;
        const int32_t kept = std::clamp(position, least, entries - 1);
        if (kept == position) return;
        position = kept;
        moved.emplace_back(key);
    };
    // With 15 questions a currentQuestion of 20 moves to 14, the last valid index; a
    // lastFailedQuestion of -1 stays, as it means none failed.
    keep("currentQuestion", data.currentQuestion, 0, questions);
    keep("LevelFallBackQuestion", data.LevelFallBackQuestion, 0, questions);
    keep("lastFailedQuestion", data.lastFailedQuestion, -1, questions);
    keep("currentTestQuestion", data.currentTestQuestion, 0, testQuestions);
    // The restart point follows the test list's position too while test mode plays.
    keep("LastFallBackQuestion", data.LastFallBackQuestion, 0, std::max(questions, testQuestions));
    return moved;
}

}  // namespace Tavrix::Game

namespace Ollek::Utilities::Scripts {

namespace {
Engine::IDataFolder& Folder() { return Engine::Services::Get().dataFolder(); }
}  // namespace

bool FileIO::FileExists() { return Folder().Exists(kFileName); }

std::optional<std::string> FileIO::ReadData() { return Folder().Read(kFileName); }

bool FileIO::WriteData(std::string_view dataStream) { return Folder().Write(kFileName, dataStream); }

std::string FileIO::KeepDamagedCopy() {
    // Copies the raw text without parsing it, and leaves the original file in place.
    auto contents = Folder().Read(kFileName);
    if (!contents) return "";
    const auto t = Engine::World::Current().wallClock().UtcNow();
    // The zero-padded UTC fields make names sort by time: hour 9, minute 5, second 2 end in
    // 090502.
    const std::string name = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", kFileName, t.year, t.month, t.day,
                                         t.hour, t.minute, t.second);
    // The name is returned only after a successful write, so a non-empty result tells the caller
    // that the copy was written.
    return Folder().Write(name, *contents) ? name : "";
}

}  // namespace Ollek::Utilities::Scripts
