#pragma once
// The generator of speed sub-questions: four balloons of four colours in a 2 × 2 grid (0 top left,
// 1 top right, 2 bottom left, 3 bottom right) and an instruction such as "touch the balloon left of the
// red one", with the balloons rearranged so that the instruction has an answer.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "questions/BaseQuestion.h"
#include "questions/QuestionEnums.h"

// One balloon of a speed sub-question.
struct SpeedTouchAnswerInfo {
    ::SpriteID SpriteID = SpriteID::DummySprite;
    bool IsCorrect = false;  // left false: correctness is decided on the options
    ::AnswerID AnswerID = AnswerID::None;
};

class SpeedTouchSetter : public Engine::Component {
public:
    // Plans `numberOfQuestions` sub-question kinds, never the same kind twice in a row, and marks the
    // session controller's sub-question set as in use from index 0.
    void SetSpeedTouch(int32_t numberOfQuestions);
    // A new sub-question record for planned kind `questionIndex` with `answerButtons` balloon options
    // (the grid has 4); its text is "<questionIndex+1>. " and the instruction.
    BaseQuestion GetUIQuestion(int32_t questionIndex, int32_t answerButtons);
    // Empty plan and balloons; the session controller's set is no longer in use (index −1).
    void Reset();
    // Moves the target balloon (CurrentColorID) to `randomPos`: swaps it with the balloon standing there.
    void CheckAndRearrangeAnswers(std::vector<SpeedTouchAnswerInfo>& answer, int32_t randomPos) const;

    std::vector<SpeedTouch> SpeedTouchList;         // the planned kind of each sub-question
    int32_t SpeedTouchParameters = 7;               // number of kinds
    std::vector<SpeedTouchAnswerInfo> AnswerInfos;  // the balloons of the sub-question last built, by position
    AnswerID CurrentColorID = AnswerID::None;       // identity of the target balloon

protected:
    // Reset().
    void Awake() override;

private:
    // The kind's rearrangement of AnswerInfos; the correct position for a neighbour kind, else −1.
    int32_t Rearrange(SpeedTouch kind, ColorEnum target);
    // Repaints a balloon other than the target in the target's colour (two balloons to choose from).
    void PaintSecondTarget(ColorEnum target);
    // Whether the option at `position` answers the kind's instruction.
    bool IsCorrectPosition(SpeedTouch kind, int32_t position, int32_t neighbour) const;
    // The planned kind of sub-question `questionIndex`; OneX (with a warning) when none is planned.
    SpeedTouch PlannedKind(int32_t questionIndex) const;
};
