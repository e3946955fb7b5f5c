/*
 * Fills and opens the achievement popup, handles its two claim buttons and animates its
 * appearance. SetupAchievementPopup writes the texts before activating the object; the claim
 * handlers close the popup and pass the claim on to UIManager or ButtonScript, paying nothing
 * themselves. AchievementTint slides the card in and sets the shade whenever it is enabled.
 */
#include "progression/AchievementPopup.h"

#include <string>

#include "gameflow/ButtonScript.h"
#include "platform/GameObject.h"
#include "platform/tween/RectTransformTweens.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "progression/AchievementData.h"
#include "questions/GetCorrectSpriteByID.h"

namespace Tavrix::Game {

namespace {
void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (auto* shown = label.get()) shown->text = std::move(text);
}
}  // namespace

void AchievementPopup::SetupAchievementPopup(const AchievementData& data) {
    SetText(_achName, data.displayName);
    SetText(_achDescription, data.Description());
    SetText(_rewardLive, "+" + std::to_string(data.rewardCurrency));
    // Lives double but the score does not, matching ClaimAchievementReward: 3 lives and 50 points
    // show as +3 and +50, then as +6 and +50.
    SetText(_rewardLive2x, "+" + std::to_string(data.rewardCurrency * 2));
    SetText(_rewardScore, "+" + std::to_string(data.rewardScore));
    SetText(_rewardScore2x, "+" + std::to_string(data.rewardScore));
    const auto* pictures = Utility::GetCorrectSpriteByID::Existing();
    for (auto& icon : _achImage)
        if (auto* shown = icon.get(); shown && pictures && data.sprite) shown->sprite = pictures->GetSpriteFromID(*data.sprite);
    gameObject().SetActive(true);
}

// The popup goes before the claim, so the next queued popup the claim opens stays on screen.
void AchievementPopup::Claim() {
    auto* ui = UIManager::Existing();
    if (ui) ui->HideAchievementPopup();
    if (ui) ui->ShowAchivementClaimedInfo(false);
}

void AchievementPopup::Claim2x() {
    if (auto* ui = UIManager::Existing()) ui->HideAchievementPopup();
    if (auto* buttons = ButtonScript::Existing()) buttons->OnButtonClick(ButtonID::AchievementPopupClaim2x);
}

void AchievementTint::Awake() {
    // The resting place has to be stored before OnEnable first lifts the card, or the raised
    // position would become the target.
    if (auto* card = panel.get()) initPos = card->rectTransform().anchoredPosition;
}

void AchievementTint::OnEnable() {
    if (auto* card = panel.get()) {
        auto& rect = card->rectTransform();
        // Only the height is animated: a card resting at 0 starts at 2000 and slides down in half
        // a second. Aiming at the stored height keeps the end point right even if the card is
        // enabled again in mid-slide.
        rect.anchoredPosition = rect.anchoredPosition + Engine::Vector2{0, 2000};
        Engine::DOAnchorPosY(rect, initPos.y, 0.5f).SetUpdate(true);
    }
    if (auto* shade = Tint.get()) {
        const auto* screens = ScreenManager::Existing();
        // The shade is fully transparent on the level clear screen and otherwise black at about
        // 58% opacity, also when there is no ScreenManager.
        shade->color = screens && screens->isLevelClearScreen ? Engine::Color{0, 0, 0, 0} : Engine::Color{0, 0, 0, 0.5764706f};
    }
}

}  // namespace Tavrix::Game
