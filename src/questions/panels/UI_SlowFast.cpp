/*
 * Races the answer buttons across the panel and gives a wrong verdict when one arrives before the
 * player has answered. SetUI installs the buttons, works out each run's seconds into monkeySpeed
 * and lets SetSpeedMonkey place the runners and start one tween per button. The tweens carry the
 * rest: their callbacks start the running animation and report the arrival. Pausing, hiding and
 * resetting therefore act on the tweens of each button, and _verdictGiven tells late arrivals to
 * stay silent.
 */
#include "questions/panels/UI_SlowFast.h"

#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"

using Engine::Ref;

namespace {

Engine::Animator* RunAnimation(const AnswerButtonHolder& button) {
    if (button.gameObject().childCount() == 0) return nullptr;
    return button.gameObject().GetChild(0)->GetComponent<Engine::Animator>();
}

}  // namespace

// With a base of 4 s, 100 % gives 4 × 1 = 4 s, 150 % gives 4 × 0.5 = 2 s and 50 % gives 4 × 1.5 =
// 6 s. The time falls in a straight line and reaches 0 at 200 %, so percentages have to stay below
// that.
float UI_SlowFast::RunSeconds(int32_t baseSeconds, float percent) {
    return static_cast<float>(baseSeconds) * (2 - percent / 100);
}

void UI_SlowFast::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    monkeySpeed.clear();
    _verdictGiven = false;
    const int32_t base = info.QuestionData_Int.empty() ? 1 : info.QuestionData_Int[0];
    const size_t inUse = MovingPanels::ButtonsInUse(mButtonHolder, info.ButtonAnswer.size());
    InstallButtons(std::span(mButtonHolder).first(inUse), info, false);
    MovingPanels::HideUnused(mButtonHolder, inUse);
    for (const auto& button : mButtonHolder)
        if (button) MovingPanels::ShowPictureOnFigure(*button);
    // Stops at the shorter of the two lists, so an index into monkeySpeed is also valid in
    // mButtonHolder. A missing percentage counts as 100, which gives the base time.
    for (size_t i = 0; i < mButtonHolder.size() && i < info.ButtonAnswer.size(); ++i)
        monkeySpeed.push_back(RunSeconds(base, i < info.QuestionData_Float.size() ? info.QuestionData_Float[i] : 100));
    SetSpeedMonkey();
    isUISet = true;
}

void UI_SlowFast::SetSpeedMonkey() {
    for (size_t i = 0; i < monkeySpeed.size(); ++i) {
        AnswerButtonHolder* button = mButtonHolder[i].get();
        if (!button) continue;
        const int32_t a = Engine::Random::Range(100, 200);
        const int32_t b = Engine::Random::Range(50, 100);
        // Either side of a: the monkeys do not line up at the start.
        const int32_t side = Engine::Random::Range(0, 2) == 0 ? 1 : -1;
        // a is 100 to 199 and b is 50 to 99, as the upper bound is left out, so the start lies
        // between 1 (100 − 99) and 298 (199 + 99).
        button->rectTransform().anchoredPosition.x = static_cast<float>(a + side * b);
        // The legs stand still during the start delay; the tween's OnStart sets them going.
        if (auto* run = RunAnimation(*button)) run->speed = 0;
        setAnimation(*button, i);
    }
}

void UI_SlowFast::setAnimation(AnswerButtonHolder& button, size_t index) {
    Ref<AnswerButtonHolder> runner(&button);
    Engine::DOAnchorPosX(button.rectTransform(), kFinishX, monkeySpeed[index])
        .SetEase(Engine::Ease::Linear)
        .SetDelay(kStartDelay)
        .OnStart([runner] {
            MovingPanels::PlayEat();
            if (runner)
                if (auto* run = RunAnimation(*runner)) run->speed = 1;
        })
        .OnComplete([self = Ref<UI_SlowFast>(this)] {
            auto* session = MovingPanels::Session();
            // Several runners can arrive in one showing; the checks let an arrival count only
            // while there is no verdict yet.
            if (self && !self->_verdictGiven && session && !session->isAnswered) session->AnsweredWrongly(false);
        });
}

void UI_SlowFast::QuestionAnswered() { _verdictGiven = true; }

void UI_SlowFast::Reset() {
    _verdictGiven = false;
    if (isUISet) {
        for (const auto& button : mButtonHolder) {
            if (!button) continue;
            // Killed before the button is parked, or a run still going would overwrite the x set
            // below.
            Engine::Tweens::Kill(button->gameObject());
            button->gameObject().SetActive(false);
            button->rectTransform().anchoredPosition.x = kParkedX;
            if (auto* run = RunAnimation(*button)) run->speed = 1;
        }
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_SlowFast::OnGamePause() {
    for (const auto& button : mButtonHolder)
        if (button) Engine::Tweens::Pause(button->gameObject());
}

void UI_SlowFast::OnGameResume() {
    for (const auto& button : mButtonHolder)
        if (button) Engine::Tweens::Play(button->gameObject());
}

void UI_SlowFast::OnEnable() {
    Ref<UI_SlowFast> self(this);
    _pauseListener.Attach([self] { if (self) self->OnGamePause(); }, [self] { if (self) self->OnGameResume(); });
    // OnDisable paused the runs, so showing the panel again has to set them going.
    OnGameResume();
}

void UI_SlowFast::OnDisable() {
    // Hidden behind the pause screen, nobody can tap a runner: the runs wait.
    OnGamePause();
    _pauseListener.Detach();
}
