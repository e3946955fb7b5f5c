/*
 * Turns clock seconds into a label, a fill and a tick sound; SetTimer has to come before SetTime,
 * which scales the fill by the stored step.
 */
#include "questions/UI_Timer.h"

#include <string>

#include "presentation/SoundController.h"

using Tavrix::Game::SoundController;

void UI_Timer::SetTimer(int32_t max) {
    ResetTimer();
    // With max 20 the step is 0.05, so SetTime(5) fills a quarter.
    step = 1.0f / static_cast<float>(max);
    maxTimer = max;
}

void UI_Timer::ResetTimer() {
    step = 0;
    if (auto* fill = TimerFill.get()) fill->fillAmount = 0;
}

void UI_Timer::SetTime(int32_t time) {
    if (auto* label = TimerText.get()) label->text = std::to_string(time);
    if (auto* fill = TimerFill.get()) fill->fillAmount = static_cast<float>(time) * step;
    if (!gameObject().activeInHierarchy()) return;
    if (auto* sound = SoundController::Existing()) sound->PlaySound(sound->timer.get());
}
