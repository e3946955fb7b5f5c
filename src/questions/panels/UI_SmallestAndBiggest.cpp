/*
 * Lays out a row of balls in random slots and scales each by its own factor. SetUI limits the ball
 * count to the holders there are, lets setPositions deal out the slots, installs the answers and
 * then sizes the balls. Reset undoes this, and the next showing depends on it, because SetSize
 * multiplies the size it finds.
 */
#include "questions/panels/UI_SmallestAndBiggest.h"

#include "foundation/IListExtensions.h"
#include "questions/panels/MovingPanelParts.h"

namespace {
constexpr float kMarginPer1500 = 600;
}  // namespace

float UI_SmallestAndBiggest::SlotX(float width, int32_t count, int32_t i) { return MovingPanels::RowX(width, count, i); }

float UI_SmallestAndBiggest::getYpos() const {
    auto* row = answers.get();
    return row && row->childCount() > 0 ? row->GetChild(0)->rectTransform().anchoredPosition.y : 0;
}

void UI_SmallestAndBiggest::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    TotalBallNo = info.QuestionData_Int.empty() ? 0 : info.QuestionData_Int[0];
    // The loops index mAnswerHolder up to this count, so it must not exceed the list.
    TotalBallNo = std::min<int32_t>(TotalBallNo, static_cast<int32_t>(mAnswerHolder.size()));
    setPositions();
    const size_t inUse = MovingPanels::ButtonsInUse(mAnswerHolder, info.ButtonAnswer.size());
    InstallButtons(std::span(mAnswerHolder).first(inUse), info, false);
    MovingPanels::HideUnused(mAnswerHolder, inUse);
    for (int32_t i = 0; i < TotalBallNo; ++i)
        if (auto* ball = mAnswerHolder[static_cast<size_t>(i)].get()) SetSize(*ball, info, static_cast<size_t>(i));
    isUISet = true;
}

void UI_SmallestAndBiggest::setPositions() {
    const float width = answers ? answers->rectTransform().rect().width : 1500;
    // The margin grows with the row: 600 at a width of 1500, 400 at 1000.
    shrink = width * kMarginPer1500 / 1500;
    defaultPos.clear();
    const float y = getYpos();
    for (int32_t i = 0; i < TotalBallNo; ++i) defaultPos.push_back({SlotX(width, TotalBallNo, i), y});
    // Only the slots are shuffled: ball i keeps answer i and factor i, and just its place is
    // random.
    Ollek::Utilities::Extensions::IListExtensions::Shuffle(defaultPos);
    for (int32_t i = 0; i < TotalBallNo; ++i)
        if (auto* ball = mAnswerHolder[static_cast<size_t>(i)].get())
            ball->rectTransform().anchoredPosition = defaultPos[static_cast<size_t>(i)];
}

void UI_SmallestAndBiggest::SetSize(AnswerButtonHolder& button, const QuestionUIInfo& info, size_t index) {
    const float factor = index < info.QuestionData_Float.size() ? info.QuestionData_Float[index] : 1;
    // Relative to the current size: factor 0.5 takes 300 to 150, and a second call without a Reset
    // would take it to 75.
    button.rectTransform().sizeDelta = button.rectTransform().sizeDelta * factor;
}

void UI_SmallestAndBiggest::Reset() {
    if (isUISet) {
        // Read before the balls move, so that they are all parked at the row's own height.
        const float y = getYpos();
        for (const auto& ball : mAnswerHolder) {
            if (!ball) continue;
            ball->rectTransform().sizeDelta = kBallSize;
            ball->rectTransform().anchoredPosition = {kParkedX, y};
            ball->gameObject().SetActive(false);
        }
        defaultPos.clear();
        defaultPos.shrink_to_fit();
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}
