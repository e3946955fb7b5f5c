#include "app/autoplay/TimedSolvers.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/autoplay/QuizSolvers.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/BaseQuestion.h"
#include "questions/UI_Base.h"

namespace Zonko::Solvers {

namespace {

// A question takes taps a moment after it comes up (its DelayTimeAfterQuestionShow); the player waits
// that long and this much more.
constexpr double kSettleSeconds = 0.3;

std::vector<AnswerButtonHolder*> Options(const UI_Base& panel) {
    return panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>(true);
}

class AllShownSolver final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const auto options = Options(question.panel);
        const bool allShown = std::all_of(options.begin(), options.end(),
                                          [](const AnswerButtonHolder* option) { return Shown(&option->gameObject()); });
        return allShown && _tapRight->Look(question);
    }

private:
    std::unique_ptr<PatternSolver> _tapRight = TapRightOption();
};

class StepSolver final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        if (!question.question.HasSequenceAnswer) return _tapRight->Look(question);
        if (question.secondsShown < question.question.DelayTimeAfterQuestionShow + kSettleSeconds) return false;
        const bool orderFree = question.question.CountSequenceIgnoreValue;
        for (AnswerButtonHolder* option : Options(question.panel)) {
            if (!Pressable(option->button())) continue;
            const SequenceOfClick* step = orderFree ? NextUncounted(*option) : StepNumbered(*option, _done + 1);
            if (!step || !TapCentre(question.backend, option->gameObject())) continue;
            Counted(*option, *step, question.question.IgnoreClickCount || orderFree);
            return true;
        }
        return false;
    }

private:
    static const SequenceOfClick* StepNumbered(const AnswerButtonHolder& option, int32_t number) {
        for (const SequenceOfClick& step : option.sequenceOfClick())
            if (step.SequenceNumber == number) return &step;
        return nullptr;
    }

    const SequenceOfClick* NextUncounted(const AnswerButtonHolder& option) const {
        for (const SequenceOfClick& step : option.sequenceOfClick())
            if (std::find(_counted.begin(), _counted.end(), step.SequenceNumber) == _counted.end()) return &step;
        return nullptr;
    }

    // One tap made on `option` towards `step`: the step is done once the player has tapped the button as
    // often as the step asks (once when taps are not counted), whatever any label on screen says.
    void Counted(const AnswerButtonHolder& option, const SequenceOfClick& step, bool oneTapEnough) {
        const int32_t taps = ++_taps[&option];
        if (!oneTapEnough && taps < step.RequiredClicks) return;
        _counted.push_back(step.SequenceNumber);
        ++_done;
    }

    std::unique_ptr<PatternSolver> _tapRight = TapRightOption();
    std::map<const AnswerButtonHolder*, int32_t> _taps;  // the player's own count per button
    std::vector<int32_t> _counted;                      // step numbers done
    int32_t _done = 0;
};

}  // namespace

std::unique_ptr<PatternSolver> TapRightOptionOnceAllShown() { return std::make_unique<AllShownSolver>(); }

std::unique_ptr<PatternSolver> TapSteps() { return std::make_unique<StepSolver>(); }

}  // namespace Zonko::Solvers
