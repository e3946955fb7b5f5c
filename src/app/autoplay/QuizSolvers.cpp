#include "app/autoplay/QuizSolvers.h"

#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

namespace Zonko::Solvers {

using namespace Tavrix::Game;

namespace {

// A question still taking taps this long after its right option was tapped did not take the tap: tap
// again.
constexpr double kTapAgainAfterSeconds = 2;

// The right option of the panel, once it takes taps.
const Engine::GameObject* RightOptionReady(const UI_Base& panel) {
    for (auto* option : panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>()) {
        if (!option->correctSet()) continue;
        return Pressable(option->GetComponent<Engine::Button>()) ? &option->gameObject() : nullptr;
    }
    return nullptr;
}

class RightOptionSolver final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const auto* option = RightOptionReady(question.panel);
        if (!option || (_tappedAt >= 0 && question.secondsShown - _tappedAt < kTapAgainAfterSeconds)) return false;
        if (!TapCentre(question.backend, *option)) return false;
        _tappedAt = question.secondsShown;
        return true;
    }

private:
    double _tappedAt = -1;
};

}  // namespace

std::unique_ptr<PatternSolver> TapRightOption() { return std::make_unique<RightOptionSolver>(); }

}  // namespace Zonko::Solvers
