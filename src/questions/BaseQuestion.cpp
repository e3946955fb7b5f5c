/*
 * Looks up sequence steps and largest values in a question record by plain scans that change
 * nothing.
 */
#include "questions/BaseQuestion.h"

#include <algorithm>

// The pointer leads into this record's own Options, so it is valid only until those options or
// their step lists are changed.
const SequenceOfClick* BaseQuestion::GetCurrentSequence(int32_t sequenceNumber) const {
    for (const auto& option : Options) {
        if (!option.SequenceInfo) continue;
        for (const auto& step : *option.SequenceInfo)
            if (step.SequenceNumber == sequenceNumber) return &step;
    }
    return nullptr;
}

int32_t BaseQuestion::GetMaximumSequence() const {
    // Starting from 0 makes 0 the answer when no step is found.
    int32_t highest = 0;
    for (const auto& option : Options) {
        if (!option.SequenceInfo) break;
        for (const auto& step : *option.SequenceInfo) highest = std::max(highest, step.SequenceNumber);
    }
    return highest;
}

float BaseQuestion::GetMaximumFloatData() const {
    float highest = 0;
    for (float value : QuestionData_Float) highest = std::max(highest, value);
    return highest;
}

int32_t BaseQuestion::GetMaximumIntData() const {
    int32_t highest = 0;
    for (int32_t value : QuestionData_Int) highest = std::max(highest, value);
    return highest;
}
