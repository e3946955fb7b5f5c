#pragma once
// What the timed and trick panels share beyond the panel base: listening to the session's clock and
// taps, the sound controller's cues, and the record on screen in a form the panels may write into (the
// giraffe's window flag).

#include <cstdint>
#include <span>

#include "gameflow/GameManager.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "presentation/SoundController.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/QuestionUIInfo.h"

class BaseQuestion;

namespace PanelCues {

using Cue = Tavrix::Game::SoundSource Tavrix::Game::SoundController::*;

// Plays one of the sound controller's effects (nothing without a sound controller).
void Play(Cue cue);
// The record on screen (GetCurrentQuestion(false)), writable; nullptr without a session or question.
BaseQuestion* QuestionOnScreen();
// Whether the question on screen is played in a two-player match.
bool InTwoPlayerMatch();

// `method` of `panel` hears every game-clock second from now on (once: a second call while `id` holds
// a subscription does nothing). Nothing without a session.
template <typename Panel>
void ListenToClock(Panel& panel, void (Panel::*method)(int32_t), Engine::SubscriptionId& id) {
    auto* session = Tavrix::Game::GameManager::Existing();
    if (!session || id) return;
    id = session->timeTicker.Subscribe([self = Engine::Ref<Panel>(&panel), method](int32_t second) {
        if (auto* listener = self.get()) (listener->*method)(second);
    });
}
// `method` of `panel` hears every accepted answer tap (tap count, AnswerID as a number), once as above.
template <typename Panel>
void ListenToTaps(Panel& panel, void (Panel::*method)(int32_t, int32_t), Engine::SubscriptionId& id) {
    auto* session = Tavrix::Game::GameManager::Existing();
    if (!session || id) return;
    id = session->Clicked.Subscribe([self = Engine::Ref<Panel>(&panel), method](int32_t count, int32_t button) {
        if (auto* listener = self.get()) (listener->*method)(count, button);
    });
}
// The balloons due at clock second `second`: every button i whose QuestionData_Int[i] is `second` is
// shown, takes ButtonAnswer[i] and sounds `apper` (before taking it when `soundFirst`, else after).
void ShowBalloonsDue(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, const QuestionUIInfo& info,
                     int32_t second, bool soundFirst);
// Shows or hides `object` (nothing when it is empty).
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
// Hides every button of `buttons`.
void HideAll(std::span<const Engine::Ref<AnswerButtonHolder>> buttons);

// Ends what ListenToClock / ListenToTaps started (if the session still exists); `id` reads 0 after.
void StopClock(Engine::SubscriptionId& id);
void StopTaps(Engine::SubscriptionId& id);

}  // namespace PanelCues
