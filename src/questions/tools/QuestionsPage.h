#pragma once
// The authors' page of a whole run: every question with its level, pattern, text and explanation, so
// the test can be read in one sitting (docs/questions.md is made with it).

#include <string>

#include "questions/tools/OrderIndexer.h"

namespace Tavrix::Game::Tools {

// Markdown: a heading per level of `perLevel` questions, then a table row per question.
std::string QuestionsPage(const ArrangedCatalogue& catalogue, int perLevel);

}  // namespace Tavrix::Game::Tools
