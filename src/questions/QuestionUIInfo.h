#pragma once
// What a setter hands to a question panel: the question's texts, its picture, its data lists and one
// button description per option.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "questions/BaseQuestion.h"
#include "questions/ButtonProperties.h"

struct QuestionUIInfo {
    QuestionUIInfo() = default;
    // An absent picture becomes a fresh holder of the dummy picture, so a panel always has one.
    // The data lists are views of the record's own lists (shared, not copied).
    QuestionUIInfo(std::string question, std::vector<std::string> secondary, std::optional<BaseSpriteHolder> picture,
                   std::span<float> floats, std::span<int32_t> ints, std::vector<ButtonProperties> buttons);

    std::string Question;
    std::vector<std::string> SecondaryQuestion;
    BaseSpriteHolder Q_Image;
    // The record's lists; valid while the record lives (a catalogue record for the whole run, a generated
    // sub-question until its question ends) and its lists keep their size.
    std::span<float> QuestionData_Float;
    std::span<int32_t> QuestionData_Int;
    std::vector<ButtonProperties> ButtonAnswer;  // one per option, in option order
};
