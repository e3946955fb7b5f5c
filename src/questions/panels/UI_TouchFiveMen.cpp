/*
 * Deals the men out over the places they already occupy. SetUI reads the children's positions,
 * shuffles a list of indexes and moves the men by it; Reset uses the same recorded places to undo
 * the deal before forgetting them.
 */
#include "questions/panels/UI_TouchFiveMen.h"

#include <numeric>

#include "foundation/IListExtensions.h"
#include "questions/panels/MovingPanelParts.h"

void UI_TouchFiveMen::SetUI(const QuestionUIInfo& info) {
    if (isUISet) return;
    UI_Base::SetUI(info);
    auto* parent = AnswerParent.get();
    if (!parent) return;
    positions.clear();
    for (int i = 0; i < parent->childCount(); ++i) positions.push_back(parent->GetChild(i)->rectTransform().anchoredPosition);
    order.resize(positions.size());
    std::iota(order.begin(), order.end(), 0);
    parent->SetActive(false);
    isUISet = true;
    Ollek::Utilities::Extensions::IListExtensions::Shuffle(order);
    MovingPanels::AskSecondaryQuestion();
    parent->SetActive(true);
    // With order {2, 0, 1, 4, 3}, man 0 goes to place 2 and man 1 to place 0. The answers stay
    // with the men, not with the places.
    for (size_t i = 0; i < mButtonHolder.size() && i < order.size(); ++i)
        if (auto* man = mButtonHolder[i].get())
            man->rectTransform().anchoredPosition = positions[static_cast<size_t>(order[i])];
    InstallButtons(mButtonHolder, info, false);
}

void UI_TouchFiveMen::Reset() {
    if (isUISet) {
        isUISet = false;
        if (auto* parent = AnswerParent.get()) parent->SetActive(false);
        // The places are the men's own, wherever the last showing put them: put them back first.
        for (size_t i = 0; i < mButtonHolder.size() && i < order.size(); ++i)
            if (auto* man = mButtonHolder[i].get()) man->rectTransform().anchoredPosition = positions[i];
        positions.clear();
        order.clear();
    }
    ClearSecondaryQuestionFlag();
}
