// The achievement popup queue and the achievement list's tabs.

#include "foundation/Log.h"
#include "platform/ui/Button.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementPopup.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

using Utility::Ad::RewardAdType;

AchievementManager* Achievements() { return AchievementManager::Existing(); }

// The tabs show one list and hide the other.
void ShowTab(const Engine::Ref<Engine::GameObject>& shown, const Engine::Ref<Engine::GameObject>& hidden) {
    // The refresh is asked for before either object is switched, so it comes ahead of the tab
    // being shown; without a manager the switch still takes place.
    if (auto* achievements = Achievements()) achievements->UpdateAchievemntList();
    if (auto* tab = shown.get()) tab->SetActive(true);
    if (auto* tab = hidden.get()) tab->SetActive(false);
}

}  // namespace

// Settles the popup on screen: the front of the queue is taken off, paid (doubled or not as is2X
// says) and the next entry, if there is one, gets its popup. An empty queue pays nothing.
void UIManager::ShowAchivementClaimedInfo(bool is2X) {
    auto* achievements = Achievements();
    if (!achievements || achievements->achivementUnloackedInThisLevel.empty()) return;
    auto& queue = achievements->achivementUnloackedInThisLevel;
    // A copy, not a reference: the erase below moves the next entry into the front place, and a
    // reference would then pay that one.
    const Achievement claimed = queue.front();
    queue.erase(queue.begin());
    achievements->ClaimAchievementReward(claimed, is2X);
    ShowNextUnloackedAchievementPopup();
}

void UIManager::ShowNextUnloackedAchievementPopup() {
    auto* achievements = Achievements();
    if (achievements && !achievements->achivementUnloackedInThisLevel.empty()) ShowAchievementPopup();
}

void UIManager::ShowAchievementPopup() {
    auto* achievements = Achievements();
    if (!achievements) return;
    auto& queue = achievements->achivementUnloackedInThisLevel;
    // An identifier without a record cannot be shown (nor paid): it is dropped.
    while (!queue.empty() && !achievements->GetAchievmentInfoByName(queue.front())) {
        Tavrix::Core::Utility::Log::w("UIManager::ShowAchievementPopup => no record for {0}",
                                      Tavrix::Core::Extension::EnumUtil::ToString(queue.front()));
        queue.erase(queue.begin());
    }
    // The loop above may have emptied the queue, and front() needs an element.
    if (queue.empty()) return;
    const std::string placement = Tavrix::Core::Extension::EnumUtil::ToString(RewardAdType::RewardAchievementCliam2x);
    auto* ads = Utility::Ad::AdsZIR::Me();
    const bool videoReady = ads && ads->IsAdAvailable(placement);
    // Without a ready video the popup still opens, but its doubling button cannot be pressed.
    if (auto* doubleButton = _achPopup2xRewardBtn.get()) doubleButton->interactable = videoReady;
    if (videoReady)
        if (auto* analytics = Analytic::UAnalytics::Existing())
            analytics->AdAnalytic(Analytic::AdAnalyticActions::Offer, "AdMob", placement);
    // Dereferencing is allowed because the loop stopped at an entry with a record. The entry stays
    // in the queue while its popup is up and leaves when it is claimed, so calling this again
    // shows the same achievement.
    if (auto* popup = _achievementPopup.get()) popup->SetupAchievementPopup(*achievements->GetAchievmentInfoByName(queue.front()));
}

void UIManager::HideAchievementPopup() {
    if (auto* popup = _achievementPopup.get()) popup->gameObject().SetActive(false);
}

void UIManager::ShowSingleplayerAchievements() { ShowTab(_achievementRegular, _achievementMultiplayer); }
void UIManager::ShowMultiplayerAchievements() { ShowTab(_achievementMultiplayer, _achievementRegular); }

}  // namespace Tavrix::Game
