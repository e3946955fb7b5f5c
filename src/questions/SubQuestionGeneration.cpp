/*
 * Helpers for building a run of generated sub-questions: a plan of kinds, a bare record to fill
 * in, the session's in-use marker and a printable colour name. They share no state; MarkSetInUse
 * alone writes to the session.
 */
#include "questions/SubQuestionGeneration.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/EnumUtil.h"
#include "gameflow/GameManager.h"
#include "platform/Random.h"

namespace Tavrix::Game::SubQuestions {

std::vector<int32_t> PlanKinds(int32_t count, int32_t kinds) {
    std::vector<int32_t> plan;
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = Engine::Random::Range(0, kinds);
        // With 3 kinds, a second 2 in a row becomes 0 and a second 1 becomes 2; with a single kind
        // the wrap gives 0 again, so repeats remain.
        if (previous != -1 && kind == previous) kind = previous + 1 == kinds ? 0 : previous + 1;
        plan.push_back(kind);
        previous = kind;
    }
    return plan;
}

BaseQuestion NewSubQuestion(QPattern pattern, int32_t questionIndex, int32_t answerButtons) {
    BaseQuestion question;
    question.IgnoreClickCount = true;
    question.IgnoreClickTime = true;
    question.HasTimerValue = true;
    question.HasSequentialQuestions = true;
    question.Pattern = pattern;
    question.QuestionType = QuestionType::Base;
    // A negative count is raised to 0 first, because the cast to size_t would turn it into a huge
    // size.
    question.Options.resize(static_cast<size_t>(std::max(answerButtons, 0)));
    question.Question = std::to_string(questionIndex + 1) + ". ";
    return question;
}

void MarkSetInUse(bool inUse) {
    // A generator made before the session controller (while the scene is built) has no set to mark.
    auto* session = GameManager::Existing();
    if (!session) return;
    session->isSequentialQuestionSet = inUse;
    session->currentSequentialQuestionIndex = inUse ? 0 : -1;
}

std::string LowerColorName(ColorEnum color) {
    std::string name = Tavrix::Core::Extension::EnumUtil::ToString(color);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace Tavrix::Game::SubQuestions
