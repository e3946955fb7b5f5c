/*
 * Scales and freezes the answer buttons' monkeys, flashes a sign at the question's listed seconds
 * and keeps a random monkey hopping while the panel is enabled. SetUI stores the question and
 * raises isUIset, which GetTime needs before it looks up a second; Reset lowers it so that the
 * next SetUI builds again. OnEnable and OnDisable pair the pause listener, the clock subscription
 * and the repeating hop.
 */
#include "questions/panels/UI_XYZseconds.h"

#include <algorithm>

#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "presentation/ZUvur.h"

using Engine::Ref;

namespace {
constexpr const char* kAnimate = "animate";
}  // namespace

float UI_XYZseconds::SizeFactor(AnswerID id) {
    switch (id) {
        case AnswerID::Medium_MonkeySanta: return 1.2f;
        case AnswerID::Big_MonkeySanta: return 1.4f;
        default: return 1;
    }
}

void UI_XYZseconds::Awake() { DefineInvokable(kAnimate, [this] { animate(); }); }

void UI_XYZseconds::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    // The base part runs on each call, the rest once until Reset.
    if (isUIset) return;
    if (auto* sign = _goNow.get()) sign->SetActive(false);
    InstallButtons(mButtonHolder, info, false);
    for (size_t i = 0; i < mButtonHolder.size() && i < info.ButtonAnswer.size(); ++i) {
        AnswerButtonHolder* button = mButtonHolder[i].get();
        if (!button) continue;
        if (button->gameObject().childCount() > 0) button->gameObject().GetChild(0)->SetActive(true);
        MovingPanels::ShowPictureOnFigure(*button);
        // Speed 0 holds the monkey still until animate() picks it.
        if (i < monkeyAnimator.size() && monkeyAnimator[i]) monkeyAnimator[i]->speed = 0;
        SetSize(*button, i);
    }
    _uiInfo = info;
    isUIset = true;
}

void UI_XYZseconds::SetSize(AnswerButtonHolder& button, size_t index) {
    // Null buttons are skipped by SetUI, so growing the list may leave zero entries; x == 0 means
    // no scale is remembered yet.
    if (_defaultSize.size() <= index) _defaultSize.resize(index + 1, {0, 0, 0});
    Engine::Vector3& remembered = _defaultSize[index];
    // Remembered once, so factors do not pile up over showings: 0.5 for a big monkey gives 0.7
    // each time, not 0.98 on the second.
    if (remembered.x == 0) remembered = button.rectTransform().localScale;
    const float factor = SizeFactor(button.ID());
    button.rectTransform().localScale = {remembered.x * factor, remembered.y * factor, remembered.z};
}

void UI_XYZseconds::GetTime(int32_t t) {
    const auto& seconds = _uiInfo.QuestionData_Float;
    // The clock gives whole seconds and the match is exact: a listed 7.0 flashes at 7, a listed
    // 7.5 does not.
    if (!isUIset || std::find(seconds.begin(), seconds.end(), static_cast<float>(t)) == seconds.end()) return;
    auto* sign = _goNow.get();
    if (!sign) return;
    sign->SetActive(true);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(kGoNowShown, [sign = Ref<Engine::GameObject>(sign)] {
        if (sign) sign->SetActive(false);
    });
}

void UI_XYZseconds::animate() {
    if (monkeyAnimator.empty()) return;
    // The index is used unchecked, so it must stay below the size: 0 to 2 for three monkeys.
    const auto r = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(monkeyAnimator.size())));
    Engine::Animator* animator = monkeyAnimator[r].get();
    if (!animator) return;
    animator->Play(kJumpState);
    animator->speed = 1;
    MovingPanels::PlayEat();
    // One hop (1 s) ends before the next is due (2.5 s), so this stop does not cut into a later
    // hop.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(kHop, [hop = Ref<Engine::Animator>(animator)] {
        if (!hop) return;
        hop->speed = 0;
        MovingPanels::PlayEat();
    });
}

void UI_XYZseconds::OnGamePause() {
    // Cancelled first, so that no repeat starts a hop on a hidden monkey.
    CancelInvoke(kAnimate);
    for (const auto& animator : monkeyAnimator) {
        if (!animator) continue;
        animator->Play(kJumpState);
        animator->speed = 0;
        animator->gameObject().SetActive(false);
    }
}

void UI_XYZseconds::OnGameResume() {
    for (const auto& animator : monkeyAnimator)
        if (animator) animator->gameObject().SetActive(true);
    // The zero delay asks for a hop at once, then one every 2.5 s.
    InvokeRepeating(kAnimate, 0, kAnimateEvery);
}

void UI_XYZseconds::Reset() {
    if (isUIset) {
        for (size_t i = 0; i < mButtonHolder.size(); ++i) {
            AnswerButtonHolder* button = mButtonHolder[i].get();
            if (!button) continue;
            button->gameObject().SetActive(false);
            // A zero entry belongs to a button that was not sized; restoring it would shrink the
            // button to nothing.
            if (i < _defaultSize.size() && _defaultSize[i].x != 0) button->rectTransform().localScale = _defaultSize[i];
        }
        isUIset = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_XYZseconds::OnEnable() {
    Ref<UI_XYZseconds> self(this);
    _pauseListener.Attach([self] { if (self) self->OnGamePause(); }, [self] { if (self) self->OnGameResume(); });
    if (auto* session = MovingPanels::Session())
        _tick = session->timeTicker.Subscribe([self](int32_t second) {
            if (self) self->GetTime(second);
        });
    InvokeRepeating(kAnimate, 0, kAnimateEvery);
}

void UI_XYZseconds::OnDisable() {
    _pauseListener.Detach();
    // The session is looked up afresh, since there may be none by now.
    if (auto* session = MovingPanels::Session()) session->timeTicker.Unsubscribe(_tick);
    _tick = 0;
    CancelInvoke(kAnimate);
}
