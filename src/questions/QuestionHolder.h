#pragma once
// A question catalogue: authored data read from a catalogue file (see CatalogueLoader.h and
// docs/catalogue-schema.md), never built by the game's code.

#include <vector>

#include "questions/BaseQuestion.h"

class QuestionHolder {
public:
    // The questions in play order.
    std::vector<BaseQuestion> Questions;
    // One sample question per pattern, for test runs that ask for a question by its pattern.
    std::vector<BaseQuestion> UniqueQuestions;

    bool operator==(const QuestionHolder&) const = default;
};
