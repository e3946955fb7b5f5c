#pragma once
// The judge of answer taps: every question button's callback leads here. It weighs a tap against the
// rules of the question on screen (correct options, the boolean verdict a panel keeps, ordered or
// order-free sequences with tap counts and seconds) and calls the session controller's verdicts.
// It keeps no state of its own: the sequence cursor lives on the session controller.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "questions/BaseQuestion.h"

class IEvaluator {
public:
    virtual ~IEvaluator() = default;
    // One accepted tap: the button's AnswerID as its number, its tap count since the question was shown,
    // whether its option is correct, and its sequence steps.
    virtual void ButtonClicked(int32_t buttonID, int32_t ClickCounter, bool isCorrect,
                               const std::vector<SequenceOfClick>& SequenceOfClicks) = 0;
};

class Evaluator : public Engine::Component, public IEvaluator {
public:
    // Judges the tap against GameManager's GetCurrentQuestion(false): AnsweredCorrectly, AnsweredWrongly,
    // IncreaseSequenceNumber (a step done, more to come), a correct sound only (keep tapping), or nothing.
    void ButtonClicked(int32_t buttonID, int32_t ClickCounter, bool isCorrect,
                       const std::vector<SequenceOfClick>& SequenceOfClicks) override;
};
