/*
 * Turns accepted taps into a counter reading and ball movements. SetUI records where the balls
 * stand, ButtonClicked looks up what a tap triggers, and DistractVariation plays it, aiming swaps
 * at the places in currentPosList. After a swap a delayed coroutine reads that list back from the
 * scene, so a later swap starts from the new places. defaultPos keeps the set-up places for Reset.
 */
#include "questions/panels/UI_TouchBallWrongCount.h"

#include <string>

#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "questions/panels/PanelCues.h"

namespace {

constexpr int32_t kScale = 1;
constexpr int32_t kSwap = 2;

// What the green ball's counter does at each number it shows: {mode, scale, ball, other ball}.
struct Distraction {
    int32_t shown;
    int32_t mode;
    float mul;
    int32_t arrayIndex;
    int32_t swapIndex;
};
// Rows are matched on the number shown, not on the true count. The 8th and 9th taps both show 8,
// which has no row, so nothing moves; the 10th tap shows 9 and swaps balls 1 and 3.
constexpr Distraction kDistractions[] = {
    {2, kScale, UI_TouchBallWrongCount::kGrown, 0, 0}, {3, kScale, 1, 0, 0},
    {4, kScale, UI_TouchBallWrongCount::kGrown, 3, 0}, {5, kScale, 1, 3, 0},
    {7, kSwap, 1, 0, 1},                                {9, kSwap, 1, 1, 3},
    {10, kScale, UI_TouchBallWrongCount::kGrown, 3, 0}, {11, kScale, 1, 3, 0},
};

}  // namespace

void UI_TouchBallWrongCount::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (Engine::GameObject* first = Ball(0)) parent = first->parent();
    defaultPos.clear();
    currentPosList.clear();
    InstallButtons(mButtonHolder, info, false);
    // The counter starts at nought, so the player takes it for a counter from the first look.
    if (auto* label = countNo.get()) label->text = "0";
    // An empty ref still adds a zero place, so index i means the same ball in ButtonRects,
    // defaultPos and currentPosList.
    for (const auto& ball : ButtonRects) {
        const Engine::Vector2 place = ball ? ball->rectTransform().anchoredPosition : Engine::Vector2{};
        defaultPos.push_back(place);
        currentPosList.push_back(place);
    }
    isUISet = true;
}

void UI_TouchBallWrongCount::Reset() {
    if (isUISet) {
        if (auto* label = countNo.get()) label->text.clear();
        for (size_t i = 0; i < ButtonRects.size() && i < defaultPos.size(); ++i) {
            Engine::GameObject* ball = ButtonRects[i].get();
            if (!ball) continue;
            // A swap tween still running would go on moving the ball after it has been put back.
            Engine::Tweens::Kill(*ball);
            ball->rectTransform().anchoredPosition = defaultPos[i];
            ball->rectTransform().localScale = {1, 1, 1};
        }
        // A ReassignLater still waiting would otherwise overwrite currentPosList after the reset.
        StopAllCoroutines();
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_TouchBallWrongCount::ButtonClicked(int32_t count, int32_t id) {
    const auto tapped = static_cast<AnswerID>(id);
    if (tapped == AnswerID::Ball_Blue) {
        // The second blue tap grows ball 3 to 1.1 and the third returns it to 1. The counter is
        // not touched, as only green taps get past this branch.
        if (count == 2) DistractVariation(kScale, kGrown, 3, 0);
        if (count == 3) DistractVariation(kScale, 1, 3, 0);
        return;
    }
    if (tapped != AnswerID::Ball_Green) return;
    const int32_t shown = ShownCount(count);
    if (auto* label = countNo.get()) label->text = std::to_string(shown);
    for (const Distraction& d : kDistractions)
        if (d.shown == shown) DistractVariation(d.mode, d.mul, d.arrayIndex, d.swapIndex);
}

void UI_TouchBallWrongCount::DistractVariation(int32_t mode, float mul, int32_t arrayIndex, int32_t swapIndex) {
    Engine::GameObject* ball = Ball(arrayIndex);
    if (!ball) return;
    if (mode == kScale) {
        // The scale is set outright rather than multiplied onto the current one, so a mul of 1
        // undoes an earlier growth.
        ball->rectTransform().localScale = Engine::Vector3{1, 1, 1} * mul;
        return;
    }
    Engine::GameObject* other = Ball(swapIndex);
    const auto a = static_cast<size_t>(arrayIndex);
    const auto b = static_cast<size_t>(swapIndex);
    // currentPosList is empty until SetUI has run, so a swap without recorded places does nothing.
    if (mode != kSwap || !other || a >= currentPosList.size() || b >= currentPosList.size()) return;
    Engine::DOAnchorPos(ball->rectTransform(), currentPosList[b], kSwapSeconds);
    Engine::DOAnchorPos(other->rectTransform(), currentPosList[a], kSwapSeconds);
    // The read-back waits 0.5 s against the swap's 0.3 s, so that it finds the balls landed and
    // not half-way.
    StartCoroutine(ReassignLater());
}

void UI_TouchBallWrongCount::ReassignPos() {
    Engine::GameObject* balls = parent.get();
    if (!balls) return;
    // Entry i comes from child i of the parent, so the ball indexes used for swaps hold only while
    // the children stand in ButtonRects order.
    for (size_t i = 0; i < currentPosList.size() && static_cast<int32_t>(i) < balls->childCount(); ++i)
        currentPosList[i] = balls->GetChild(static_cast<int32_t>(i))->rectTransform().anchoredPosition;
}

void UI_TouchBallWrongCount::OnEnable() {
    PanelCues::ListenToTaps(*this, &UI_TouchBallWrongCount::ButtonClicked, _clickSubscription);
}

void UI_TouchBallWrongCount::OnDisable() { PanelCues::StopTaps(_clickSubscription); }

Engine::Routine UI_TouchBallWrongCount::ReassignLater() {
    co_await Engine::WaitForSeconds(kReassignAfter);
    ReassignPos();
}

Engine::GameObject* UI_TouchBallWrongCount::Ball(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= ButtonRects.size()) return nullptr;
    return ButtonRects[static_cast<size_t>(index)].get();
}
