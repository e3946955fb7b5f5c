#pragma once
// The question record and its companion records. Records are authored data (see the catalogue
// files); the variation step writes into the catalogue's own record before it is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "questions/QuestionEnums.h"

// One step of a sequence answer.
struct SequenceOfClick {
    int32_t SequenceNumber = 0;  // position of the step, from 1
    int32_t RequiredClicks = 0;  // the option's tap count at which the step is complete
    int32_t ClickOnTime = 0;     // the second of the question timer at which the completing tap must happen

    bool operator==(const SequenceOfClick&) const = default;
};

// One picture with an optional caption.
struct BaseSpriteHolder {
    std::string text;
    ::SpriteID Sprite = SpriteID::DummySprite;
    std::vector<SpriteID> SecondarySprites;  // pictures the button switches to, one per verdict or step
    Engine::Color TextColor = Engine::Color::black();

    bool operator==(const BaseSpriteHolder&) const = default;
};

// One answer option.
struct AnswerSpriteHolder : BaseSpriteHolder {
    bool IsCorrect = false;
    AnswerID ID = AnswerID::None;
    // The sequence steps this option takes part in; absent (not merely empty) when the record has none.
    std::optional<std::vector<SequenceOfClick>> SequenceInfo;

    bool operator==(const AnswerSpriteHolder&) const = default;
};

// One intro screen shown before the question.
struct IntroForQuestion {
    std::string IntroText;
    bool HasTimer = false;    // lays the text out for a visible timer
    float TimerValue = 0;     // seconds, rounded; when positive the intro moves on by itself
    bool HideOkButton = false;

    bool operator==(const IntroForQuestion&) const = default;
};

struct IfElsePattern {
    IfElseAppear QuestionAppear = IfElseAppear::First;
    OptionOrder IfFirst = OptionOrder::First;   // the option that is correct when the condition holds
    OptionOrder IfSecond = OptionOrder::First;  // the option that is correct when it does not

    bool operator==(const IfElsePattern&) const = default;
};

struct ObjectsInPreviousPattern {
    ObjectsInPrevious Mode = ObjectsInPrevious::In;

    bool operator==(const ObjectsInPreviousPattern&) const = default;
};

class BaseQuestion {
public:
    std::string Question;
    std::string Explanation;  // why it was a trick: shown once the question is passed or skipped
    std::vector<std::string> SecondaryQuestion;
    bool IgnoreClickCount = false;
    bool IgnoreClickTime = false;
    bool HasSequenceAnswer = false;
    bool CountSequenceIgnoreValue = false;
    bool HasBoolValue = false;
    bool HasTimerValue = false;
    bool HasSequentialQuestions = false;
    int32_t RepeatValue = 0;
    QPattern Pattern = QPattern::CatchMonkey;
    ::QuestionType QuestionType = QuestionType::Base;
    float TimeForQuestion = 0;  // seconds; rounded to a whole second (ties to even) when the question starts
    std::optional<std::vector<IntroForQuestion>> IntrosForQuestion;
    std::vector<float> QuestionData_Float;
    std::vector<int32_t> QuestionData_Int;
    bool ReturnValue_Bool = false;
    float DelayTimeAfterQuestionShow = 0;  // seconds between the panel's set-up and the first accepted tap
    std::vector<BaseSpriteHolder> QuestionSprite;
    std::vector<AnswerSpriteHolder> Options;
    int32_t WaitTimeAfterAnswer = 0;  // extra timer seconds between the answer and its result
    bool AllowMultipleAnswers = false;
    int32_t sortOrder = -1;
    std::optional<IfElsePattern> IfElseData;
    ObjectsInPreviousPattern ObjectsInPreviousData;

    // The first step numbered `sequenceNumber`, walking the options in order; nothing when none has it.
    const SequenceOfClick* GetCurrentSequence(int32_t sequenceNumber) const;
    // The highest step number; the walk stops at the first option without a sequence list.
    int32_t GetMaximumSequence() const;
    // The largest entry of QuestionData_Float, or 0 when there is no positive entry.
    float GetMaximumFloatData() const;
    // The largest entry of QuestionData_Int, or 0 when there is no positive entry.
    int32_t GetMaximumIntData() const;

    bool operator==(const BaseQuestion&) const = default;
};
