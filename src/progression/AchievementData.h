#pragma once
// The authored achievements (data/achievements.json, explained in docs/achievements.md): what each one
// counts, the streak value at which it unlocks, and what it pays.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "gameflow/CurrencyTypes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerEnums.h"
#include "questions/QuestionEnums.h"

namespace Tavrix::Game {

// What an achievement counts; only the three streaks are ever fed.
enum class AchievementType : int32_t {
    SingleplayerWinStreak = 0,
    MultiplayerWinStreak = 1,
    MultiplayerLoseStreak = 2,
    TotalCorrectAnswers = 3,
    TotalQuestionsPassed = 4,
    TotalLivesOwned = 5,
    TotalBananasOwned = 6,
    TotalDoubleScoreLose = 7,
    TotlDoubleScoreWin = 8,
};

struct AchievementData {
    // Authored.
    std::string displayName;
    std::string discription;  // "{0}" stands for `value`
    Achievement name = Achievement::GoodGoing;
    AchievementType type = AchievementType::SingleplayerWinStreak;
    Currency currency = Currency::Life;
    int32_t value = 0;  // the counter value at which it unlocks (exactly)
    int32_t rewardCurrency = 0;
    int32_t rewardScore = 0;
    std::optional<::SpriteID> sprite;  // its icon

    // Its entry in the achievements list (bound when the list is built; unset entries are skipped).
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> lifeReward;
    Engine::Ref<Engine::Text> scoreReward;
    Engine::Ref<Engine::GameObject> claimButton;

    // `discription` with "{0}" replaced by `value`.
    std::string Description() const;
};

// The achievement list loaded once at start; every build of the game scene hands it to AchievementManager.
class AchievementsContent final : public Engine::WorldSystem {
public:
    explicit AchievementsContent(Engine::World&) {}
    std::vector<AchievementData> achievements;
};

inline constexpr std::string_view AchievementsFile = "achievements.json";

struct AchievementsResult {
    std::optional<std::vector<AchievementData>> achievements;  // present exactly when `problem` is empty
    std::string problem;                                        // one line naming the file, the entry and the field
};

// Reads the list: one record per identifier, each field present and in range, "{0}" in every description.
AchievementsResult ParseAchievements(std::string_view file, std::string_view text);
// Reads `dataDir`/achievements.json.
AchievementsResult LoadAchievements(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::AchievementType> {
    using E = Tavrix::Game::AchievementType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::SingleplayerWinStreak, "SingleplayerWinStreak"}, {E::MultiplayerWinStreak, "MultiplayerWinStreak"},
        {E::MultiplayerLoseStreak, "MultiplayerLoseStreak"}, {E::TotalCorrectAnswers, "TotalCorrectAnswers"},
        {E::TotalQuestionsPassed, "TotalQuestionsPassed"}, {E::TotalLivesOwned, "TotalLivesOwned"},
        {E::TotalBananasOwned, "TotalBananasOwned"}, {E::TotalDoubleScoreLose, "TotalDoubleScoreLose"},
        {E::TotlDoubleScoreWin, "TotlDoubleScoreWin"},
    });
};
