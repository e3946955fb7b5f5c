#pragma once
// The generator of colour-confusion sub-questions: four balloons whose colour, written colour word and
// word colour all differ, and one instruction that names the target balloon by one of the three.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CircularRandomAccessList.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "questions/BaseQuestion.h"
#include "questions/QuestionEnums.h"

// One balloon of a colour-confusion sub-question.
struct ConfusionTouchAnswerInfo {
    ::SpriteID SpriteID = SpriteID::DummySprite;
    bool IsCorrect = false;
    ::AnswerID AnswerID = AnswerID::None;
    ColorEnum BalloonColor = ColorEnum::Blue;   // the balloon's own colour
    ColorEnum TextInBalloon = ColorEnum::Blue;  // the colour word written on it
    ColorEnum TextColor = ColorEnum::Blue;      // the colour that word is written in
};

// The display colour of one colour word (scene-authored).
struct ColorInfo {
    std::string colorString;
    ColorEnum color = ColorEnum::Red;
    Engine::Color colorValue;
};

class ConfusionTouchSetter : public Engine::Component {
public:
    ConfusionTouchSetter();

    // Plans `numberOfQuestions` sub-question kinds, never the same kind twice in a row, and marks the
    // session controller's sub-question set as in use from index 0.
    void SetConfusionTouch(int32_t numberOfQuestions);
    // A new sub-question record for planned kind `questionIndex` with `answerButtons` balloon options;
    // its text is "<questionIndex+1>. " and the instruction.
    BaseQuestion GetUIQuestion(int32_t questionIndex, int32_t answerButtons);
    // Empty plan and balloons; the session controller's set is no longer in use (index −1).
    void Reset();
    // The display colour of `color` from Colors (first match), opaque blue when Colors has none.
    Engine::Color GetColorBasedOnColorEnum(ColorEnum color) const;

    std::vector<ColorInfo> Colors;                      // scene-authored
    std::vector<ConfusionTouch> ConfusionTouchList;     // the planned kind of each sub-question
    int32_t ConfusionTouchParameters = 3;               // number of kinds
    std::vector<ConfusionTouchAnswerInfo> AnswerInfos;  // the balloons of the sub-question last built
    AnswerID CurrentColorID = AnswerID::None;           // identity of the target balloon
    // The colour cursor of the sub-question being built; made anew for each one (making a cursor installs
    // its list for every cursor of the type, so none is made before it is needed).
    std::optional<Ollek::Utilities::Scripts::CircularRandomAccessList<ColorEnum>> CircularColorsList;
    // The four colours in a fixed cycle, three times: three successive entries give one balloon its
    // colour, word and word colour, so the four balloons never share any of the three.
    std::vector<ColorEnum> ColorsList;

protected:
    // Reset().
    void Awake() override;

private:
    // The planned kind of sub-question `questionIndex`; ColorX (with a warning) when none is planned.
    ConfusionTouch PlannedKind(int32_t questionIndex) const;
};
