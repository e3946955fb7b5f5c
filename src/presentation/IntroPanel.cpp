/*
 * Fills an intro page and starts the question from either of two triggers, the OK button or the
 * countdown. SetUpIntro subscribes CountTime to the session's timeTicker, and both triggers end in
 * OkButtonClicked, which drops that subscription before the session plays on. _ticking holds the
 * subscription id, with 0 meaning none.
 */
#include "presentation/IntroPanel.h"

#include "gameflow/GameManager.h"
#include "platform/GameObject.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "questions/UI_Timer.h"

using Tavrix::Game::GameManager;

void IntroPanel::Awake() {
    if (auto* button = OkButton.get()) {
        Engine::Ref<IntroPanel> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->OkButtonClicked();
        });
    }
}

void IntroPanel::SetUpIntro(const std::string& introText, int32_t time, bool showOkButton, bool /*hasTimerValue*/) {
    if (auto* label = IntroText.get()) label->text = introText;
    auto* timer = IntroTimer.get();
    // Also needed when the new page is untimed: ticks left over from an earlier setup would
    // otherwise still start the question.
    StopCounting();
    if (time <= 0) {
        if (timer) timer->gameObject().SetActive(false);
    } else {
        counter = 0;
        timeForIntro = time;
        // A page set up again before it was closed counts once, not twice.
        if (auto* session = GameManager::Existing()) {
            Engine::Ref<IntroPanel> self(this);
            _ticking = session->timeTicker.Subscribe([self](int32_t second) {
                if (self) self->CountTime(second);
            });
        }
        if (timer) {
            timer->SetTimer(time);
            timer->SetTime(time);
            timer->gameObject().SetActive(true);
        }
    }
    if (auto* button = OkButton.get()) button->gameObject().SetActive(showOkButton);
}

void IntroPanel::CountTime(int32_t /*Time*/) {
    // Subtracts 1 because counter is raised only afterwards: with timeForIntro 3 the ticks show 2,
    // 1 and 0, and the third makes counter 3 and starts the question.
    if (auto* timer = IntroTimer.get()) timer->SetTime(timeForIntro - counter - 1);
    ++counter;
    if (counter == timeForIntro) OkButtonClicked();
}

void IntroPanel::OkButtonClicked() {
    StopCounting();
    if (auto* screens = Tavrix::Game::ScreenManager::Existing()) screens->currentScreen = Tavrix::Game::ScreensEnum::GamePlay;
    if (auto* session = GameManager::Existing()) session->PlayButtonClicked();
    if (auto* sounds = Tavrix::Game::SoundController::Existing()) sounds->PlaySound(sounds->buttonclick.get());
}

void IntroPanel::OnDisable() { StopCounting(); }

void IntroPanel::StopCounting() {
    if (_ticking == 0) return;
    if (auto* session = GameManager::Existing()) session->timeTicker.Unsubscribe(_ticking);
    _ticking = 0;
}
