#pragma once
// The question intro: a page of text shown before a question, with an OK button and, when the page is
// timed, a countdown on the session's clock that starts the question by itself when it runs out.

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class UI_Timer;

class IntroPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> IntroText;
    Engine::Ref<Engine::Button> OkButton;
    Engine::Ref<UI_Timer> IntroTimer;
    int32_t counter = 0;      // clock seconds counted since the page was set up
    int32_t timeForIntro = 0; // seconds the page stays before the question starts by itself

    // Shows `introText`; a `timeForIntro` above 0 starts the countdown on the session's clock (the timer
    // shows it), else the timer is hidden. The OK button shows exactly when `showOkButton`.
    // `hasTimerValue` is not used here.
    void SetUpIntro(const std::string& introText, int32_t timeForIntro, bool showOkButton, bool hasTimerValue);
    // The question starts: the gameplay screen is current again and the session plays on.
    void OkButtonClicked();
    // One second of the session's clock: the timer shows the seconds left, and the last one starts the
    // question (the clock's second itself is not used).
    void CountTime(int32_t Time);

protected:
    void Awake() override;
    // Stops counting.
    void OnDisable() override;

private:
    void StopCounting();
    Engine::SubscriptionId _ticking = 0;
};
