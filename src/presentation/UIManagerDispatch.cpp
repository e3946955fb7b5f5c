// The popup, how a paid option is paid and the free-life offer.

#include <string>

#include "platform/tween/TweenSystem.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "playerdata/GameDataManager.h"
#include "presentation/UIManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

// Hands back two things: the button as the result and its text through label. The label sits on a
// child object of its own, beneath the object that carries the button.
Engine::Button* AddPlainButton(Engine::GameObject& parent, PopUpButtons kind, Engine::Text*& label) {
    Engine::World& world = parent.world();
    auto* object = world.CreateGameObject(Tavrix::Core::Extension::EnumUtil::ToString(kind), &parent);
    label = world.CreateGameObject("Label", object)->AddComponent<Engine::Text>();
    return object->AddComponent<Engine::Button>();
}

// A popup with labels and buttons but no look, for a manager whose scene has not bound one.
UI_Popup_Updated* CreatePlainPopUp(Engine::GameObject& parent) {
    Engine::World& world = parent.world();
    auto* object = world.CreateGameObject("PopUp", &parent);
    auto* popup = object->AddComponent<UI_Popup_Updated>();
    popup->Heading = world.CreateGameObject("Heading", object)->AddComponent<Engine::Text>();
    popup->PopUpText = world.CreateGameObject("Text", object)->AddComponent<Engine::Text>();
    for (PopUpButtons kind : {PopUpButtons::Yes, PopUpButtons::No, PopUpButtons::Ok}) {
        Engine::Text* label = nullptr;
        Engine::Button* button = AddPlainButton(*object, kind, label);
        // The entry ties the kind to its button and text; UIManager::popUp later walks this list
        // in the same order, Yes, No, Ok.
        popup->Buttons.push_back(PopUpButtonInfo::For(kind, button, label));
    }
    popup->ResetPopUp();
    // Left inactive, so creating the popup on demand does not put it on screen; ShowPopUp
    // activates it once it has been filled.
    object->SetActive(false);
    return popup;
}

bool VideoReady(const std::string& placement) {
    auto* ads = Utility::Ad::AdsZIR::Existing();
    return ads && ads->IsAdAvailable(placement);
}

}  // namespace

// Creates the plain popup on first need, under the manager's own object, and keeps it in _popup. A
// popup bound by the scene is used as it is, so callers can rely on getting a reference.
UI_Popup_Updated& UIManager::Popup() {
    if (!_popup) _popup = CreatePlainPopUp(gameObject());
    return *_popup;
}

void UIManager::ShowPopUp(const std::string& popupText, const std::vector<std::string>& ButtonTexts,
                          TypeOfPopUpButtons PopUpButtonType, TypeOfPopUp PopUpType, float Time,
                          std::function<void()> OnYesPressed, std::function<void()> OnNoPressed,
                          const std::string& Heading) {
    ++_popUpsShown;
    UI_Popup_Updated& popup = Popup();
    // Filled before it is activated, so the texts and buttons of the previous popup do not appear
    // first. Both callbacks are moved into the popup and are not to be used here afterwards.
    popup.SetupPopUp(popupText, ButtonTexts, PopUpButtonType, PopUpType, Time, std::move(OnYesPressed),
                     std::move(OnNoPressed), Heading);
    popup.gameObject().SetActive(true);
}

void UIManager::HidePopUp() {
    // Goes through _popup rather than Popup(), since hiding should not create a popup that does
    // not exist yet.
    if (auto* popup = _popup.get()) popup->gameObject().SetActive(false);
}

void UIManager::YesPressed() { Popup().YesPressed(); }

void UIManager::NoPressed() { Popup().NoPressed(); }

// A snapshot of what the popup holds, taken without creating one: with no popup the default
// content comes back. The texts are filled in even while the popup is hidden, so a caller has to
// look at shown as well.
PopUpContent UIManager::popUp() const {
    PopUpContent content;
    const UI_Popup_Updated* popup = _popup.get();
    if (!popup) return content;
    content.shown = popup->gameObject().activeSelf();
    if (popup->Heading) content.heading = popup->Heading->text;
    if (popup->PopUpText) content.text = popup->PopUpText->text;
    // Tests each button's own active flag, so buttons switched off for the current popup are left
    // out and the rest keep their order in the list.
    for (const PopUpButtonInfo& info : popup->Buttons)
        if (info.Button && info.Button->gameObject().activeSelf() && info.ButtonText)
            content.buttonTexts.push_back(info.ButtonText->text);
    return content;
}

// Decides how an option is paid, styles its button to match and returns the decision for the
// caller to act on. A ready video wins over a life: with a video and 3 lives the result is Video,
// without a video and 3 lives it is Life, without a video and 0 lives it is None. Nothing is
// deducted here.
VideoLifeBaseReward UIManager::CheckVideoLifeBased2xSkipReward(Engine::Button* button, Engine::Image* buttonImage,
                                                              Utility::Ad::RewardAdType adType) {
    const std::string placement = Tavrix::Core::Extension::EnumUtil::ToString(adType);
    VideoLifeBaseReward how = VideoLifeBaseReward::None;
    if (VideoReady(placement)) {
        // Reported on each call that finds a video, so calling this again for a mere redraw would
        // count another offer.
        if (auto* analytics = Analytic::UAnalytics::Existing())
            analytics->AdAnalytic(Analytic::AdAnalyticActions::Offer, "AdMob", placement);
        how = VideoLifeBaseReward::Video;
    } else if (auto* data = GameDataManager::Existing(); data && data->data && data->totalLives() > 0) {
        how = VideoLifeBaseReward::Life;
    }
    ShowHowOptionIsPaid(button, buttonImage, how);
    return how;
}

void UIManager::ShowHowOptionIsPaid(Engine::Button* button, Engine::Image* buttonImage, VideoLifeBaseReward how) {
    if (button) button->interactable = how != VideoLifeBaseReward::None;
    if (!buttonImage) return;
    // None shares the life picture and is told apart by the inactive colour below. A picture that
    // is not set leaves the image's present one in place, while the colour still changes.
    const Engine::SpritePtr& picture = how == VideoLifeBaseReward::Video ? _videoSprite : _lifeSprite;
    if (picture) buttonImage->sprite = picture;
    buttonImage->color = how == VideoLifeBaseReward::None ? _deactiveImageColor : _activeImageColor;
}

// Setting the flag also restyles the buttons, so the two stay in step; writing _isFreeLifeVideoAd
// directly would leave the buttons behind.
void UIManager::isFreeLifeVideoAd(bool value) {
    _isFreeLifeVideoAd = value;
    ChangeLifeButtonVisual();
}

void UIManager::ChangeLifeButtonVisual() {
    for (const auto& button : _freeLifeAdButtons) {
        if (!button) continue;
        button->interactable = _isFreeLifeVideoAd;
        auto* group = button->GetComponent<Engine::CanvasGroup>();
        // The fade works on a canvas group, so a button that came without one gets it here the
        // first time and keeps it.
        if (!group) group = button->gameObject().AddComponent<Engine::CanvasGroup>();
        // Ends a fade still running on this group; otherwise the old and the new one would both
        // write its alpha. SetTarget below is what lets this call find the fade next time.
        Engine::Tweens::Kill(*group);
        Engine::DOFade(*group, _isFreeLifeVideoAd ? 1.0f : 0.5f, 0.2f).SetUpdate(true).SetTarget(*group);
    }
}

// Once a video is known to be ready the flag stays up until the reward flow clears it.
Engine::Routine UIManager::CheckForFreeLifeAd() {
    while (true) {
        // While no video is ready each pass sets the flag to false again; once it is true the
        // check is skipped.
        if (!_isFreeLifeVideoAd) isFreeLifeVideoAd(VideoReady("RewardWatchVideo4Life"));
        // Counted in real time, so the polling goes on when the game's time is slowed or stopped.
        co_await Engine::WaitForSecondsRealtime(_freeLifeAdCheckSeconds);
    }
}

}  // namespace Tavrix::Game
