#pragma once
// The four balloons (patterns SpeedTouch and ConfusionTouch): each generated sub-question's four balloons
// in a 2 × 2 grid (0 top left, 1 top right, 2 bottom left, 3 bottom right), so "the balloon left of the
// red one" is true on screen. The session shows the sub-questions one after the other on this panel.

#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_SpeedTouch : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // four balloons, in grid order

    // Base part, the secondary question, then balloon i takes ButtonAnswer[i] and is shown.
    void SetUI(const QuestionUIInfo& info) override;
    // Clears the secondary-question flag.
    void Reset() override;
};
