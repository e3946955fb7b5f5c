/*
 * Fills the message box, wires its buttons and takes it away again. SetupPopUp replaces the texts,
 * the listeners of the buttons it shows and both callbacks. A press then hides the box and runs
 * the stored callback, while a Timed box is hidden by a coroutine. Both routes end in Hide, and
 * OnDisable stops a timer still pending and puts the labels back, so the timer id and its flag are
 * shared by set-up, coroutine and OnDisable.
 */
#include "presentation/UI_Popup_Updated.h"

#include <utility>

#include "presentation/SoundController.h"
#include "presentation/UIManager.h"

namespace Tavrix::Game {

namespace {

void Click() {
    if (auto* sound = SoundController::Existing()) sound->PlaySound(sound->buttonclick.get());
}

void SetLabel(const PopUpButtonInfo* info, const std::string& label) {
    if (info && info->ButtonText) info->ButtonText->text = label;
}

}  // namespace

PopUpButtonInfo PopUpButtonInfo::For(PopUpButtons kind, Engine::Button* button, Engine::Text* label) {
    return {Tavrix::Core::Extension::EnumUtil::ToString(kind), kind, button, label};
}

void UI_Popup_Updated::SetupPopUp(const std::string& popupText, const std::vector<std::string>& ButtonTexts,
                                  TypeOfPopUpButtons PopUpButtonType, TypeOfPopUp popUpType, float Time,
                                  std::function<void()> onYes, std::function<void()> onNo,
                                  const std::string& heading) {
    if (Heading) Heading->text = heading;
    if (PopUpText) PopUpText->text = popupText;

    // Yes and Ok take the same entry because no button type shows both: {"Retry", "Quit"} labels
    // Yes and Ok "Retry" and No "Quit".
    if (ButtonTexts.size() == 1 || ButtonTexts.size() == 2) {
        SetLabel(ButtonOf(PopUpButtons::Yes), ButtonTexts[0]);
        SetLabel(ButtonOf(PopUpButtons::Ok), ButtonTexts[0]);
        if (ButtonTexts.size() == 2) SetLabel(ButtonOf(PopUpButtons::No), ButtonTexts[1]);
    }

    // NoButton leaves both flags false, which hides all three buttons. Ok answers through
    // YesPressed, so `onYes` serves it too.
    const bool yesNo = PopUpButtonType == TypeOfPopUpButtons::YesNo;
    const bool ok = PopUpButtonType == TypeOfPopUpButtons::Ok;
    ShowButton(PopUpButtons::Yes, yesNo, &UI_Popup_Updated::YesPressed);
    ShowButton(PopUpButtons::No, yesNo, &UI_Popup_Updated::NoPressed);
    ShowButton(PopUpButtons::Ok, ok, &UI_Popup_Updated::YesPressed);

    // The other types leave the object's active state as it is, so the code that opens such a box
    // has to show it.
    if (popUpType == TypeOfPopUp::Timed) {
        gameObject().SetActive(true);
        // A timer of an earlier showing must not cut this one short.
        if (IsHideTimerRunning) StopCoroutine(HideAfterTime);
        HideAfterTime = StartCoroutine(HideAfter(Time));
    }
    OnYesPressed = std::move(onYes);
    OnNoPressed = std::move(onNo);
}

void UI_Popup_Updated::YesPressed() {
    // Hiding comes before the callback: done afterwards, it would close a popup the callback had
    // just opened in this same box.
    Hide();
    Click();
    // A copy: the callback may open the next popup, which replaces the stored one.
    if (auto callback = OnYesPressed) callback();
}

void UI_Popup_Updated::NoPressed() {
    Hide();
    Click();
    if (auto callback = OnNoPressed) callback();
}

void UI_Popup_Updated::ResetPopUp() {
    for (const PopUpButtonInfo& info : Buttons) SetLabel(&info, Tavrix::Core::Extension::EnumUtil::ToString(info.ButtonType));
}

const PopUpButtonInfo* UI_Popup_Updated::ButtonOf(PopUpButtons kind) const {
    for (const PopUpButtonInfo& info : Buttons)
        if (info.ButtonType == kind) return &info;
    return nullptr;
}

void UI_Popup_Updated::OnDisable() {
    if (IsHideTimerRunning) StopCoroutine(HideAfterTime);
    IsHideTimerRunning = false;
    ResetPopUp();
}

void UI_Popup_Updated::ShowButton(PopUpButtons kind, bool shown, void (UI_Popup_Updated::*listener)()) {
    const PopUpButtonInfo* info = ButtonOf(kind);
    Engine::Button* button = info ? info->Button.get() : nullptr;
    if (!button) return;
    button->gameObject().SetActive(shown);
    if (!shown) return;
    // The box is reused, so listeners of an earlier set-up are dropped first; otherwise one tap
    // would run the handler several times.
    button->onClick.Clear();
    button->onClick.Subscribe([self = Engine::Ref<UI_Popup_Updated>(this), listener] {
        if (self) (self.get()->*listener)();
    });
}

Engine::Routine UI_Popup_Updated::HideAfter(float seconds) {
    IsHideTimerRunning = true;
    co_await Engine::WaitForSecondsRealtime(seconds);
    // Cleared before Hide, so that the OnDisable it leads to does not stop the coroutine that is
    // still executing.
    IsHideTimerRunning = false;
    if (gameObject().activeSelf()) Hide();
}

void UI_Popup_Updated::Hide() {
    auto* ui = UIManager::Existing();
    // UIManager closes the box only while it is its current popup; in any other case the object is
    // switched off directly.
    if (ui && ui->_popup.get() == this) ui->HidePopUp();
    else gameObject().SetActive(false);
}

}  // namespace Tavrix::Game
