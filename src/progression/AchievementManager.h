#pragma once
// Achievements reward streaks. The player data manager reports every change of the three streak
// counters; each achievement whose type and threshold match the new value exactly unlocks, is saved in
// the player record and queued for a popup that pays its reward once (or doubled after a video).

#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Math.h"
#include "progression/AchievementData.h"

namespace Tavrix::Game {

class AchievementManager : public Tavrix::Core::Singleton<AchievementManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.AchievementManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<AchievementManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The authored list (data/achievements.json), its entries bound to the list screen when built.
    std::vector<AchievementData> _achievements;
    // List entries may show a claim button (so an achievement whose popup was missed can still be paid).
    bool _isClaimButton = true;
    // The icon tint of achievements not yet unlocked.
    Engine::Color _greyScaleMat{0.35f, 0.35f, 0.38f, 0.55f};
    // Working value of the last entry refreshed.
    bool showClaimButton = false;
    // Achievements unlocked and waiting for their popup, oldest first (not saved).
    std::vector<Achievement> achivementUnloackedInThisLevel;

    // The single-player win streak, the two-player win streak and lose streak changed to `streak`.
    virtual void OnStreakChangedRegular(int streak);
    virtual void OnStreakChangedMultiplayer(int streak);
    virtual void OnLoseStreakChangedMultiplayer(int streak);

    // Unlocks every record of `type` whose threshold is exactly `value`.
    void AchievementUnlocked(int value, AchievementType type);
    // The first record for `name`, or null.
    AchievementData* GetAchievmentInfoByName(Achievement name);
    // Pays `name`'s reward (lives doubled with `is2X`, score never) unless it was paid already.
    void ClaimAchievementReward(Achievement name, bool is2X = false);
    // Claim buttons and icon tints of the list follow what is unlocked and claimed.
    void UpdateAchievemntList();

protected:
    // The list entries get their texts and icons.
    void Start() override;

private:
    void PayLives(int amount);
};

}  // namespace Tavrix::Game
