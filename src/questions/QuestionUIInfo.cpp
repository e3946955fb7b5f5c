/*
 * Stores one question's display data for a panel.
 */
#include "questions/QuestionUIInfo.h"

#include <utility>

// Texts, picture and buttons arrive by value and are moved in; the spans still point at the
// caller's storage.
QuestionUIInfo::QuestionUIInfo(std::string question, std::vector<std::string> secondary,
                               std::optional<BaseSpriteHolder> picture, std::span<float> floats,
                               std::span<int32_t> ints, std::vector<ButtonProperties> buttons)
    : Question(std::move(question)),
      SecondaryQuestion(std::move(secondary)),
      Q_Image(picture ? std::move(*picture) : BaseSpriteHolder{}),
      QuestionData_Float(floats),
      QuestionData_Int(ints),
      ButtonAnswer(std::move(buttons)) {}
