/*
 * Answers by finding objects by name in the panel's shown tree. One solver sends no tap and
 * reports an answer once a certain object shows; the other taps the object whose name was fixed
 * for the pattern at construction, and taps again if it is still asked to look after the retry
 * time.
 */
#include "app/autoplay/TrickSolvers.h"

#include <string>

#include "questions/BaseQuestion.h"
#include "questions/UI_Base.h"
#include "questions/panels/UI_PlayButton.h"

namespace Zonko::Solvers {

namespace {

constexpr double kSettleSeconds = 0.3;
constexpr double kTapAgainAfterSeconds = 2;

// The shown object named `name` in `root`'s tree, or nullptr.
const Engine::GameObject* ShownNamed(const Engine::GameObject& root, const std::string& name) {
    // A hidden object ends the search of its whole branch, since nothing below it can be shown;
    // among equal names the first in depth-first order wins.
    if (!Shown(&root)) return nullptr;
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (const auto* found = ShownNamed(*root.GetChild(i), name)) return found;
    return nullptr;
}

class ScareSolver final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        // The object may stay on screen over later looks; the flag keeps the answer from being
        // reported twice.
        if (_answered || !ShownNamed(question.panel.gameObject(), "Gotcha")) return false;
        _answered = true;
        return true;
    }

private:
    bool _answered = false;
};

class NamedObjectSolver final : public PatternSolver {
public:
    explicit NamedObjectSolver(QPattern pattern) : _name(UI_PlayButton::RightObjectName(pattern)) {}

    bool Look(const QuestionOnScreen& question) override {
        // With a delay of 1 second the first tap comes no earlier than 1.3 seconds.
        if (question.secondsShown < question.question.DelayTimeAfterQuestionShow + kSettleSeconds) return false;
        if (_tappedAt >= 0 && question.secondsShown - _tappedAt < kTapAgainAfterSeconds) return false;
        const auto* target = ShownNamed(question.panel.gameObject(), _name);
        if (!target || !TapCentre(question.backend, *target)) return false;
        _tappedAt = question.secondsShown;
        return true;
    }

private:
    std::string _name;
    double _tappedAt = -1;
};

}  // namespace

std::unique_ptr<PatternSolver> WaitOutTheScare() { return std::make_unique<ScareSolver>(); }

std::unique_ptr<PatternSolver> TapNamedObject(QPattern pattern) { return std::make_unique<NamedObjectSolver>(pattern); }

}  // namespace Zonko::Solvers
