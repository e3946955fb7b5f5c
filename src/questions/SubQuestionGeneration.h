#pragma once
// What the two sub-question generators share: planning a series of kinds, the bare generated record,
// and telling the session controller whether a generated set is in use.

#include <cstdint>
#include <string>
#include <vector>

#include "questions/BaseQuestion.h"

namespace Tavrix::Game::SubQuestions {

// `count` kinds drawn from 0 … kinds−1, a repeat of the previous one replaced by the next kind (wrapping).
std::vector<int32_t> PlanKinds(int32_t count, int32_t kinds);
// A sub-question of `pattern` with `answerButtons` empty options and the text "<questionIndex+1>. ":
// no tap count, no second, a timer, part of a sequential question.
BaseQuestion NewSubQuestion(QPattern pattern, int32_t questionIndex, int32_t answerButtons);
// The session controller's generated set is in use from sub-question 0 (true), or not in use (index −1).
void MarkSetInUse(bool inUse);
// The name of `color` in lower case, as instructions print it.
std::string LowerColorName(ColorEnum color);

}  // namespace Tavrix::Game::SubQuestions
