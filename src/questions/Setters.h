#pragma once
// Setters lay a question record out for its panel: one button description per option and a
// QuestionUIInfo, handed to the screen layer for the record's pattern. Each setter is a component on a
// scene object of the setter registry (SettersAndEvaluators on GameManager), looked up by pattern.

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "questions/BaseQuestion.h"
#include "questions/ButtonProperties.h"
#include "questions/QuestionUIInfo.h"

class ISetter {
public:
    virtual ~ISetter() = default;
    // Lays `info` out on its panel; every button's tap is reported to `Answered` (the evaluator).
    virtual void SetQuestion(BaseQuestion& info, AnswerClickAction Answered) = 0;
};

class BaseSetter : public Engine::Component, public ISetter {
public:
    // The record last laid out (not owned; valid while that record lives), or nullptr before the first.
    BaseQuestion* info = nullptr;
    // Both hold the callback handed in with the record.
    AnswerClickAction CorrectlyAnswered;
    AnswerClickAction WronglyAnswered;

    // Builds the panel input from `info` and hands it to the screen layer.
    virtual void Set() = 0;
    // Stores the record and the callback, then Set().
    void SetQuestion(BaseQuestion& question, AnswerClickAction Answered) override;

protected:
    // One description per option in option order, label colour from the option or black; Q_Image from
    // QuestionSprite[0] or the dummy picture. Hands the result to UIManager::SetUI.
    void HandOver(std::vector<ButtonProperties> buttons, bool withPicture) const;
    std::vector<ButtonProperties> DescribeOptions(bool optionTextColor) const;
    ButtonProperties Describe(const AnswerSpriteHolder& option, bool optionTextColor) const;
};

// A single chased object: one description, from the first option only; the question picture.
class Setter_CatchMonkey : public BaseSetter {
public:
    void Set() override;
};

// Options without a picture of the question, black labels (appearance-order patterns).
class Setter_IfElse : public BaseSetter {
public:
    void Set() override;
};

// Options with their own label colours, no question picture (the generated balloon sub-questions).
class Setter_ConfusionTouch : public BaseSetter {
public:
    void Set() override;
};

// Options with their own label colours, no question picture.
class Setter_QuestionAndFourAnswers : public BaseSetter {
public:
    void Set() override;
};

// Options with their own label colours under the question picture.
class Setter_PictureAndFourAnswers : public BaseSetter {
public:
    void Set() override;
};

// One entry of the setter registry.
struct SetterHolder {
    // An entry whose SetterPattern is the name of `pattern`, as the registry keeps it.
    static SetterHolder For(QPattern pattern, Engine::Ref<Engine::GameObject> setter);

    std::string SetterPattern;  // the name of Pattern, for readable rows
    QPattern Pattern = QPattern::CatchMonkey;
    Engine::Ref<Engine::GameObject> Setter;  // the object carrying the pattern's setter component
};
