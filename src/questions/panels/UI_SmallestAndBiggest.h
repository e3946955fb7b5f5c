#pragma once
// The balls by size (pattern SmallestAndBiggest): a row of QuestionData_Int[0] balls in shuffled slots,
// ball i sized QuestionData_Float[i] × 300 units; the player taps the one the question asks for.

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_SmallestAndBiggest : public UI_Base {
public:
    Engine::Ref<Engine::GameObject> answers;  // the row; its first child gives the row's y
    float shrink = 600;                       // side margin of the row
    std::vector<Engine::Ref<AnswerButtonHolder>> mAnswerHolder;
    std::vector<Engine::Vector2> defaultPos;
    int32_t TotalBallNo = 0;
    bool isUISet = false;

    // A ball's size before its factor, and where a ball waits between showings (x).
    static constexpr Engine::Vector2 kBallSize{300, 300};
    static constexpr float kParkedX = 1218;

    // Base part; on the first call of a showing: slots, shuffled, then each ball shown and sized.
    void SetUI(const QuestionUIInfo& info) override;
    // Every ball back to 300 × 300 in the middle, hidden; unset.
    void Reset() override;
    // The slots of the row, evenly between 20 % and 80 % of its width, shuffled onto the balls.
    void setPositions();
    void SetSize(AnswerButtonHolder& button, const QuestionUIInfo& info, size_t index);
    float getYpos() const;
    // Slot i's x in a row `width` wide of `count` balls.
    static float SlotX(float width, int32_t count, int32_t i);
};
