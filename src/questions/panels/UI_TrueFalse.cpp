/*
 * Adapts one panel to several patterns by reading the current record. SetUI notes the balls and
 * their places only for the memorise patterns; BtnClicked reads the pattern again at the tap and
 * has SwapWith trade ball 2 with ball 0 or ball 1. The monkey turns through a repeating call
 * registered by name in Awake, which must therefore run before SetUI, and Reset cancels it.
 */
#include "questions/panels/UI_TrueFalse.h"

#include "gameflow/GameManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/UIManager.h"

using Tavrix::Game::GameManager;
using Tavrix::Game::UIManager;

namespace {

constexpr const char* kFlipMonkey = "FlipMonkey";

// The pattern of the record on screen; Default when there is none (no monkey, no memorising).
QPattern CurrentPattern(const BaseQuestion* question) { return question ? question->Pattern : QPattern::Default; }

}  // namespace

void UI_TrueFalse::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    const QPattern pattern = CurrentPattern(CurrentQuestion());
    isMemorizeOrder = pattern == QPattern::MemorizeOrder || pattern == QPattern::MemorizeOrderHard;
    // Reset leaves both lists filled, so they are emptied here before the loop below appends to
    // them.
    if (isMemorizeOrder) {
        Balls.clear();
        BtnPositions.clear();
    }
    if (auto* figure = monkey.get()) figure->SetActive(pattern == QPattern::TrueFalse);
    InstallButtons(mButtonHolder, info, false);
    if (isMemorizeOrder) {
        for (const auto& button : mButtonHolder) {
            // An empty holder is left out of both lists, so Balls[i] and BtnPositions[i] stay a
            // pair.
            if (!button) continue;
            Balls.emplace_back(&button->gameObject());
            BtnPositions.push_back(button->rectTransform().anchoredPosition);
        }
    }
    InvokeRepeating(kFlipMonkey, kFirstFlip, kFlipEvery);
    isUISet = true;
}

void UI_TrueFalse::Reset() {
    ClearSecondaryQuestionFlag();
    CancelInvoke(kFlipMonkey);
    // Swapped balls go back to their places, so the next showing starts from the row in option order.
    for (size_t i = 0; i < Balls.size() && i < BtnPositions.size(); ++i) {
        if (auto* ball = Balls[i].get()) {
            // A swap still under way would otherwise pull the ball off its place again.
            Engine::Tweens::Kill(*ball);
            ball->rectTransform().anchoredPosition = BtnPositions[i];
        }
    }
    isUISet = false;
}

void UI_TrueFalse::FlipMonkey() {
    auto* figure = monkey.get();
    if (!figure) return;
    // Taken by reference, so the assignment turns the figure itself. An x scale of 1 becomes -1
    // and then 1 again, while y and z are set to 1 each time.
    Engine::Vector3& scale = figure->rectTransform().localScale;
    scale = {-scale.x, 1, 1};
}

void UI_TrueFalse::BtnClicked(int32_t count, int32_t id) {
    if (!isMemorizeOrder || count != 1) return;
    const QPattern pattern = CurrentPattern(CurrentQuestion());
    const auto tapped = static_cast<AnswerID>(id);
    if (pattern == QPattern::MemorizeOrderHard && tapped == AnswerID::Ball_Red) {
        // The hard variant first takes the question away; only a tap on a blank header swaps.
        auto* ui = UIManager::Existing();
        auto* label = ui ? ui->questionText.get() : nullptr;
        if (label && !label->text.empty()) {
            label->text.clear();
            return;
        }
        SwapWith(0);
    } else if (pattern == QPattern::MemorizeOrder && tapped == AnswerID::Ball_Blue) {
        SwapWith(1);
    }
}

void UI_TrueFalse::Awake() {
    DefineInvokable(kFlipMonkey, [this] { FlipMonkey(); });
}

void UI_TrueFalse::OnEnable() {
    auto* session = GameManager::Existing();
    if (!session) return;
    Engine::Ref<UI_TrueFalse> self(this);
    _clickSubscription = session->Clicked.Subscribe([self](int32_t count, int32_t id) {
        if (self) self->BtnClicked(count, id);
    });
}

void UI_TrueFalse::OnDisable() {
    if (auto* session = GameManager::Existing()) session->Clicked.Unsubscribe(_clickSubscription);
    _clickSubscription = 0;
}

void UI_TrueFalse::SwapWith(int k) {
    const auto index = static_cast<size_t>(k);
    // Ball 2 is the partner in each swap, so with fewer than three recorded balls nothing moves.
    if (Balls.size() < 3 || BtnPositions.size() < 3 || index >= Balls.size()) return;
    // The targets are the set-up places, not the current ones: for k = 1, ball 1 goes to place 2
    // and ball 2 to place 1. Repeating the same swap therefore does not trade them back.
    if (auto* ball = Balls[index].get()) Engine::DOAnchorPos(ball->rectTransform(), BtnPositions[2], kSwapSeconds);
    if (auto* ball = Balls[2].get()) Engine::DOAnchorPos(ball->rectTransform(), BtnPositions[index], kSwapSeconds);
}
