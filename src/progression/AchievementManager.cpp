/*
 * Unlocks achievements when a streak reaches their threshold, pays their rewards and keeps the
 * list screen in step. The streak handlers all lead to AchievementUnlocked, which writes to the
 * player record and queues the name; ClaimAchievementReward later marks it as claimed and pays.
 * Unlocked and claimed are two separate lists in the player record, and both the claim buttons and
 * the icon tints are worked out from them. Most collaborators are looked up through Existing() at
 * the moment of use and skipped when absent.
 */
#include "progression/AchievementManager.h"

#include <algorithm>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/tween/TweenSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/effects/MSOnPSManager.h"
#include "questions/GetCorrectSpriteByID.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;
using Tavrix::Core::Extension::EnumUtil::ToString;

namespace {

bool Contains(const std::vector<Achievement>& list, Achievement name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// An unset marker gives the origin, so callers can place an effect without testing for one.
Engine::Vector3 MarkerPosition(const Engine::Ref<Engine::GameObject>& marker) {
    if (!marker) return {};
    const Engine::Vector2 p = marker->rectTransform().position();
    return {p.x, p.y, 0};
}

}  // namespace

void AchievementManager::OnStreakChangedRegular(int streak) {
    AchievementUnlocked(streak, AchievementType::SingleplayerWinStreak);
}
void AchievementManager::OnStreakChangedMultiplayer(int streak) {
    AchievementUnlocked(streak, AchievementType::MultiplayerWinStreak);
}
void AchievementManager::OnLoseStreakChangedMultiplayer(int streak) {
    AchievementUnlocked(streak, AchievementType::MultiplayerLoseStreak);
}

// The match is exact, not "at least": a threshold of 5 unlocks when 5 itself is reported, and a
// counter that jumped from 4 to 6 would pass it by. Without loaded player data nothing happens.
void AchievementManager::AchievementUnlocked(int value, AchievementType type) {
    auto* record = GameDataManager::Existing();
    if (!record || !record->data) return;
    for (const AchievementData& achievement : _achievements) {
        if (achievement.value != value || achievement.type != type) continue;
        // A false result means the achievement was unlocked before. Reaching the same streak again
        // thus brings no second popup, sound or analytics event.
        if (!record->AddAchievement(achievement.name)) {
            Log::w("Achievement {0}={1}, type: {2}, value: {3} already unlocked", ToString(achievement.name),
                   achievement.displayName, ToString(achievement.type), achievement.value);
            continue;
        }
        Log::l("Achievement unlocked: {0}={1}, type: {2}, value: {3}", ToString(achievement.name),
               achievement.displayName, ToString(achievement.type), achievement.value);
        if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->RegisterAchievementUnlock(achievement);
        achivementUnloackedInThisLevel.push_back(achievement.name);
        if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->bgLevelClear.get());
        UpdateAchievemntList();
        // Saving inside the loop stores each unlock before the next match is handled.
        record->SaveData();
    }
}

// The pointer leads into _achievements itself, so it must not be kept across a change to that
// vector.
AchievementData* AchievementManager::GetAchievmentInfoByName(Achievement name) {
    auto found = std::ranges::find(_achievements, name, &AchievementData::name);
    return found == _achievements.end() ? nullptr : &*found;
}

void AchievementManager::ClaimAchievementReward(Achievement name, bool is2X) {
    auto* record = GameDataManager::Existing();
    const AchievementData* achievement = GetAchievmentInfoByName(name);
    if (!record || !record->data || !achievement) return;
    if (Contains(record->claimedAchievements(), name)) return;
    auto claimed = record->claimedAchievements();
    claimed.push_back(name);
    // The claim is recorded before anything is paid, so a second call for the same name, even one
    // made during the payment, stops at the test above.
    record->claimedAchievements(claimed);
    // Banana rewards have nothing to pay yet: such an achievement pays its score only.
    if (achievement->currency == Currency::Life) PayLives(is2X ? achievement->rewardCurrency * 2 : achievement->rewardCurrency);
    // The score ignores is2X: a reward of 3 lives and 50 points pays 6 lives and 50 points when
    // doubled.
    record->score(record->score() + achievement->rewardScore);
    record->SaveData();
    UpdateAchievemntList();
}

// Needs a player record with loaded data; ClaimAchievementReward tests for that before calling.
void AchievementManager::PayLives(int amount) {
    auto* record = GameDataManager::Existing();
    record->livesEarned(record->livesEarned() + amount);
    // totalLives is raised only at the end of this method, so the new total is computed here.
    // Moving this below that step would count the amount twice.
    if (auto* analytics = Analytic::UAnalytics::Existing())
        analytics->LifeReceive(Analytic::LifeReceiveType::FromAchievements, amount, record->totalLives() + amount);
    auto* ui = UIManager::Existing();
    if (ui)
        ui->LifeCountUpdateFly("+" + std::to_string(amount),
                               MarkerPosition(ui->lifeDecreasePositinarTR) + Engine::Vector3{0, -1, 0}, {0, 1, 0}, 0.5f);
    // The burst comes half a second later, so the callback looks up both managers again instead of
    // keeping pointers that may no longer be valid by then.
    Engine::Tweens::DelayedCall(0.5f, [] {
        auto* particles = MSOnPSManager::Existing();
        auto* screens = UIManager::Existing();
        if (particles && screens)
            particles->CreateParticle(PreCreatedParticle::StartBrust, MarkerPosition(screens->lifeParticlePositinarTR));
    }, true).SetTarget(*this);
    // With a running session the total is left to this call; the direct addition serves only when
    // there is none. The second argument grows by 0.125 per life up to 1.5: 8 lives give 1, and 12
    // or more give 1.5.
    if (auto* session = GameManager::Existing())
        session->LivesAddDedcutCounterEffect(amount, std::min(static_cast<float>(amount) * 0.125f, 1.5f));
    else
        record->totalLives(record->totalLives() + amount);
}

void AchievementManager::UpdateAchievemntList() {
    Log::l("Updateing Achievemnt List");
    auto* record = GameDataManager::Existing();
    if (!record || !record->data) return;
    for (AchievementData& achievement : _achievements) {
        const bool unlocked = Contains(record->achievementsAchived(), achievement.name);
        // The button shows only between unlock and claim, and only if _isClaimButton allows it.
        // The member is overwritten for each entry.
        showClaimButton = unlocked && !Contains(record->claimedAchievements(), achievement.name) && _isClaimButton;
        Log::l("Achivememt {0} BG update", ToString(achievement.name));
        if (auto* button = achievement.claimButton.get()) button->SetActive(showClaimButton);
        if (auto* icon = achievement.image.get()) icon->color = unlocked ? Engine::Color{1, 1, 1, 1} : _greyScaleMat;
    }
}

void AchievementManager::Start() {
    auto* record = GameDataManager::Existing();
    auto* pictures = Utility::GetCorrectSpriteByID::Existing();
    for (AchievementData& achievement : _achievements) {
        // With no player data an entry counts as locked but still gets its texts and icon. The
        // tint is not set here; that is left to UpdateAchievemntList.
        const bool unlocked = record && record->data && Contains(record->achievementsAchived(), achievement.name);
        const bool claimed = record && record->data && Contains(record->claimedAchievements(), achievement.name);
        if (auto* button = achievement.claimButton.get()) button->SetActive(unlocked && !claimed && _isClaimButton);
        if (auto* text = achievement.nameText.get()) text->text = achievement.displayName;
        if (auto* text = achievement.lifeReward.get()) text->text = std::to_string(achievement.rewardCurrency);
        if (auto* text = achievement.scoreReward.get()) text->text = std::to_string(achievement.rewardScore);
        if (auto* text = achievement.descriptionText.get()) text->text = achievement.Description();
        if (auto* icon = achievement.image.get(); icon && pictures && achievement.sprite)
            icon->sprite = pictures->GetSpriteFromID(*achievement.sprite);
    }
}

}  // namespace Tavrix::Game
