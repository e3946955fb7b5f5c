/*
 * Runs a sequence driven by the game clock. SetUI draws up the schedule and a random place for
 * each picture, Ticker shows the pictures as their seconds pass and starts Swap once, and ShowSec,
 * invoked by name when the swap's time is up, lifts the tap layer and asks the secondary question.
 * Awake has to come before all this, since it records the places and registers ShowSec.
 */
#include "questions/panels/UI_TouchOrder.h"

#include <numeric>

#include "foundation/IListExtensions.h"
#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "platform/tween/RectTransformTweens.h"
#include "questions/panels/MovingPanelParts.h"

using Engine::Ref;

namespace {
constexpr const char* kShowSec = "ShowSec";
}  // namespace

void UI_TouchOrder::Awake() {
    BoxPosition.clear();
    for (const auto& picture : mImages) {
        if (!picture) continue;
        BoxPosition.push_back(picture->rectTransform().anchoredPosition);
        picture->SetActive(false);
    }
    DefineInvokable(kShowSec, [this] { ShowSec(); });
}

void UI_TouchOrder::SetUI(const QuestionUIInfo& panelInput) {
    UI_Base::SetUI(panelInput);
    if (isUISet) return;
    isUISet = true;
    info = panelInput;
    // The cast drops the fraction, so 1.9 counts as 1. Without data d is 0 and the thresholds lie
    // one second apart.
    const auto d = static_cast<int32_t>(info.QuestionData_Float.empty() ? 0.0f : info.QuestionData_Float[0]);
    appearTime.assign(static_cast<size_t>(_count), kNotScheduled);
    // With three pictures and d = 2 the thresholds are 3, 6 and 9, and the swap's is 12. Ticker
    // compares strictly, so on a clock of whole seconds they act at 4, 7, 10 and 13.
    for (int32_t k = 1; k <= _count; ++k) appearTime[static_cast<size_t>(k - 1)] = k * (d + 1);
    swapTime = (_count + 1) * (d + 1);
    shown.assign(static_cast<size_t>(_count), false);
    IsSwapped = false;
    order.resize(static_cast<size_t>(_count));
    std::iota(order.begin(), order.end(), 0);
    Ollek::Utilities::Extensions::IListExtensions::Shuffle(order);
    if (auto* layer = mLayer.get()) layer->raycastTarget = true;
    if (auto* session = MovingPanels::Session()) session->ResetInput();
}

void UI_TouchOrder::Ticker(int32_t timer) {
    if (!isUISet) return;
    for (int32_t k = 0; k < _count; ++k) {
        const auto index = static_cast<size_t>(k);
        // Testing for a threshold already passed, rather than for an exact second, lets a picture
        // still appear after a missed tick; the shown flag keeps it from appearing twice.
        if (shown[index] || !(appearTime[index] < timer)) continue;
        const auto place = static_cast<size_t>(order[index]);
        if (index >= mImages.size() || !mImages[index] || place >= BoxPosition.size()) continue;
        mImages[index]->rectTransform().anchoredPosition = BoxPosition[place];
        mImages[index]->SetActive(true);
        if (index < mButtonHolder.size() && index < info.ButtonAnswer.size())
            if (auto* button = mButtonHolder[index].get()) button->SetAnswerButtonProperties(info.ButtonAnswer[index]);
        Engine::DOPunchScale(mImages[index]->rectTransform(), {0.2f, 0.2f, 0}, 0.35f, 6, 0.5f);
        shown[index] = true;
        MovingPanels::PlayApper();
    }
    if (swapTime < timer && !IsSwapped) Swap();
}

void UI_TouchOrder::Swap() {
    IsSwapped = true;
    // The positions are read before any tween starts, so entry i is where child i stands after the
    // random deal. The table's ToIndex values pick from this list.
    BoxPosition.clear();
    if (auto* parent = Answers.get())
        for (int i = 0; i < parent->childCount(); ++i)
            BoxPosition.push_back(parent->GetChild(i)->rectTransform().anchoredPosition);
    // An empty table moves nothing, but the input and ShowSec steps below still follow, so the
    // panel does not stay blocked.
    if (!table.combinations.empty()) {
        const posSwap& c = table.combinations[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int32_t>(table.combinations.size())))];
        const std::vector<Engine::Vector2> places = BoxPosition;
        // A pair with fromIndex 0 and ToIndex 2 sends picture 0 to the place where child 2 stood.
        // Pairs beyond the picture count are ignored.
        for (int32_t k = 0; k < _count && k < static_cast<int32_t>(c.fromIndex.size()); ++k) {
            const auto from = static_cast<size_t>(c.fromIndex[static_cast<size_t>(k)]);
            const auto to = static_cast<size_t>(c.ToIndex[static_cast<size_t>(k)]);
            if (from < mImages.size() && mImages[from] && to < places.size())
                Engine::DOAnchorPos(mImages[from]->rectTransform(), places[to], kSwapSeconds);
        }
    }
    MovingPanels::PlayEat();
    if (InputWithSwap())
        if (auto* session = MovingPanels::Session()) session->SetInput();
    Invoke(kShowSec, kSwapSeconds);
}

void UI_TouchOrder::ShowSec() {
    if (!InputWithSwap())
        if (auto* session = MovingPanels::Session()) session->SetInput();
    if (auto* layer = mLayer.get()) layer->raycastTarget = false;
    MovingPanels::AskSecondaryQuestion();
}

void UI_TouchOrder::Reset() {
    if (isUISet) {
        isUISet = false;
        shown.assign(static_cast<size_t>(_count), false);
        IsSwapped = false;
        appearTime.assign(static_cast<size_t>(_count), kNotScheduled);
        swapTime = kNotScheduled;
        // After a Reset in mid-swap, a pending ShowSec would still lift the layer and ask the
        // secondary question on a cleared panel.
        CancelInvoke(kShowSec);
        for (const auto& picture : mImages)
            if (picture) picture->SetActive(false);
    }
    ClearSecondaryQuestionFlag();
}

void UI_TouchOrder::OnEnable() {
    auto* session = MovingPanels::Session();
    if (!session) return;
    // The handler holds a Ref and tests it before each call instead of using this directly.
    Ref<UI_TouchOrder> self(this);
    _tick = session->timeTicker.Subscribe([self](int32_t second) {
        if (self) self->Ticker(second);
    });
}

void UI_TouchOrder::OnDisable() {
    if (auto* session = MovingPanels::Session()) session->timeTicker.Unsubscribe(_tick);
    _tick = 0;
}
