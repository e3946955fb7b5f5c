#include "playerdata/SaveFile.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/World.h"
#include "platform/services/Services.h"

namespace Tavrix::Game {

namespace {

using Json = nlohmann::ordered_json;

// Reads one JSON value into a field of the record; false when the value has the wrong type or range.
bool Read(const Json& j, int32_t& out) {
    if (!j.is_number_integer()) return false;
    const auto wide = j.get<int64_t>();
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
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!Read(j[i], items[i])) return false;
    out = std::move(items);
    return true;
}

Json Write(int32_t v) { return v; }
Json Write(bool v) { return v; }
Json Write(const std::string& v) { return v; }
template <Tavrix::Core::Extension::NamedEnum E>
Json Write(E v) { return static_cast<int32_t>(v); }
template <typename T>
Json Write(const std::vector<T>& items) {
    Json array = Json::array();
    for (const auto& item : items) array.push_back(Write(item));
    return array;
}

// Every field with its key, in the file's order; the one list both directions walk.
template <typename Record, typename Visit>
void VisitFields(Record& d, Visit&& visit) {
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
    VisitFields(data, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object.dump(2);
}

SaveFileReading ParseGameData(std::string_view text, GameData& data) {
    SaveFileReading reading;
    Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (object.is_discarded() || !object.is_object()) {
        reading.outcome = SaveFileReading::Outcome::Unreadable;
        reading.error = text.empty() ? "the file is empty"
                        : object.is_discarded() ? "the file is not valid JSON"
                                                : "the file does not hold a JSON object";
        return reading;
    }
    VisitFields(data, [&](const char* key, auto& field) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!Read(*it, field)) reading.badFields.emplace_back(key);
    });
    // The same floor the lives and score properties keep.
    data.TotalLives = std::max(data.TotalLives, 0);
    data.Score = std::max(data.Score, 0);
    data.highScore = std::max(data.highScore, 0);
    if (!reading.badFields.empty()) reading.outcome = SaveFileReading::Outcome::PartlyLoaded;
    return reading;
}

}  // namespace Tavrix::Game

namespace Ollek::Utilities::Scripts {

namespace {
Engine::IDataFolder& Folder() { return Engine::Services::Get().dataFolder(); }
}  // namespace

bool FileIO::FileExists() { return Folder().Exists(kFileName); }

std::string FileIO::ReadData() { return Folder().Read(kFileName).value_or(""); }

bool FileIO::WriteData(std::string_view dataStream) { return Folder().Write(kFileName, dataStream); }

std::string FileIO::KeepDamagedCopy() {
    auto contents = Folder().Read(kFileName);
    if (!contents) return "";
    const auto t = Engine::World::Current().wallClock().UtcNow();
    const std::string name = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", kFileName, t.year, t.month, t.day,
                                         t.hour, t.minute, t.second);
    return Folder().Write(name, *contents) ? name : "";
}

}  // namespace Ollek::Utilities::Scripts
