/*
 * Turns the JSON text of the achievement list into checked records, or into one line saying what
 * is wrong with it. LoadAchievements reads the file and passes its text to ParseAchievements,
 * which runs ReadList inside ReadAuthored; ReadList has each entry checked by ReadAchievement. A
 * failed check throws Problem, so the caller gets either the full list or a message, not a partial
 * list.
 */
#include "progression/AchievementData.h"

#include <set>

#include "platform/services/AuthoredFiles.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game {

namespace {

using namespace Tavrix::Game::Authored;
namespace EnumUtil = Tavrix::Core::Extension::EnumUtil;

constexpr std::string_view kPlaceholder = "{0}";

bool IsStreak(AchievementType type) {
    return type == AchievementType::SingleplayerWinStreak || type == AchievementType::MultiplayerWinStreak ||
           type == AchievementType::MultiplayerLoseStreak;
}

AchievementData ReadAchievement(const json& item, const std::string& entry) {
    Object(item, entry,
           {"name", "displayName", "description", "type", "value", "currency", "rewardCurrency", "rewardScore", "icon"});
    AchievementData data;
    data.name = Enum<Achievement>(item, entry, "name");
    data.displayName = Text(item, entry, "displayName");
    data.discription = Text(item, entry, "description");
    if (data.discription.find(kPlaceholder) == std::string::npos)
        throw Problem{entry, "description", "must contain {0} (where the threshold is shown)"};
    data.type = Enum<AchievementType>(item, entry, "type");
    // Only the streaks are ever counted: any other type would never unlock.
    if (!IsStreak(data.type))
        throw Problem{entry, "type", "must be SingleplayerWinStreak, MultiplayerWinStreak or MultiplayerLoseStreak"};
    // The lower bound of 1 matters to AchievementManager, which unlocks on an exact match: a
    // streak that falls back to 0 can match no record.
    data.value = Whole(item, entry, "value", 1, 10000);
    data.currency = Enum<Currency>(item, entry, "currency");
    data.rewardCurrency = Whole(item, entry, "rewardCurrency", 0, 100);
    data.rewardScore = Whole(item, entry, "rewardScore", 0, 100000);
    data.sprite = Enum<::SpriteID>(item, entry, "icon");
    return data;
}

std::vector<AchievementData> ReadList(const json& root) {
    Object(root, "", {"achievements"});
    const json& list = Member(root, "", "achievements");
    if (!list.is_array()) throw Problem{"achievements", "", "must be a list"};
    std::vector<AchievementData> achievements;
    std::set<Achievement> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "achievements[" + std::to_string(i) + "]";
        achievements.push_back(ReadAchievement(list[i], entry));
        if (!seen.insert(achievements.back().name).second) throw Problem{entry, "name", "repeats an earlier achievement"};
    }
    // Together with the duplicate test above, this leaves exactly one record per Achievement
    // value. A value added to the enum therefore needs its entry in the data before the list loads
    // again.
    for (const Achievement name : EnumUtil::GetValues<Achievement>())
        if (!seen.contains(name)) throw Problem{"achievements", "", "has no record for " + EnumUtil::ToString(name)};
    return achievements;
}

}  // namespace

std::string AchievementData::Description() const {
    std::string text = discription;
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number, so replaced text is not scanned again. With
    // value 5, "Win {0}" has its marker at 4, becomes "Win 5", and the next search starts at 5.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + number.size()))
        text.replace(at, kPlaceholder.size(), number);
    return text;
}

AchievementsResult ParseAchievements(std::string_view file, std::string_view text) {
    std::vector<AchievementData> achievements;
    // The outer list is assigned only once ReadList has returned, so a throw leaves it empty.
    std::string problem = ReadAuthored(file, text, [&](const json& root) { achievements = ReadList(root); });
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
    return {std::move(achievements), {}};
}

AchievementsResult LoadAchievements(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / AchievementsFile;
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseAchievements(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game
