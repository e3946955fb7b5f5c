/*
 * Taps answer buttons found under the panel, holding back until the question's input delay has
 * passed. One solver walks through step numbers from 1, the other picks the correct option anew
 * when the question text changes. Both move on only after a tap went through, so a covered button
 * is tried again at the next look.
 */
#include "app/autoplay/OptionSolvers.h"

#include <string>

#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/BaseQuestion.h"
#include "questions/UI_Base.h"

namespace Zonko::Solvers {

namespace {

// Taps count once the panel has opened input, the question's delay after it came up; a little later to
// be sure.
bool InputOpen(const QuestionOnScreen& question) {
    return question.secondsShown >= question.question.DelayTimeAfterQuestionShow + 0.25;
}

class MenInOrder final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        if (!InputOpen(question)) return false;
        for (auto* man : question.panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>()) {
            const auto& steps = man->sequenceOfClick();
            // Only a man's first step is compared; men without steps are passed over. With _next
            // at 3, the man whose first step is 3 is tapped and _next becomes 4.
            if (steps.empty() || steps.front().SequenceNumber != _next) continue;
            if (!Pressable(man->GetComponent<Engine::Button>()) || !TapCentre(question.backend, man->gameObject()))
                return false;
            ++_next;
            return true;
        }
        return false;
    }

private:
    int32_t _next = 1;
};

class SubQuestions final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const Engine::Text* label = question.ui.questionText.get();
        const std::string text = label ? label->text : std::string();
        // The text stands for the sub-question: while it equals the one last answered nothing is
        // tapped, and an empty or absent label counts as not yet asked.
        if (text.empty() || text == _answered || !InputOpen(question)) return false;
        for (auto* balloon : question.panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>()) {
            if (!balloon->correctSet()) continue;
            if (!Pressable(balloon->GetComponent<Engine::Button>()) || !TapCentre(question.backend, balloon->gameObject()))
                return false;
            _answered = text;
            return true;
        }
        return false;
    }

private:
    std::string _answered;  // the sub-question last answered
};

}  // namespace

std::unique_ptr<PatternSolver> TapMenInOrder() { return std::make_unique<MenInOrder>(); }
std::unique_ptr<PatternSolver> TapEachSubQuestion() { return std::make_unique<SubQuestions>(); }

}  // namespace Zonko::Solvers
