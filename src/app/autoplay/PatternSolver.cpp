#include "app/autoplay/PatternSolver.h"

#include "app/autoplay/QuizSolvers.h"
#include "app/autoplay/TimedSolvers.h"
#include "app/autoplay/TrickSolvers.h"

namespace Zonko::Solvers {

std::unique_ptr<PatternSolver> SolverFor(QPattern pattern) {
    switch (pattern) {
        case QPattern::IfElse:
        case QPattern::Giraffe: return TapRightOptionOnceAllShown();
        case QPattern::NextFiveBalloons:
        case QPattern::NextThreeBalloons:
        case QPattern::TouchExceptYellowBall:
        case QPattern::TouchBallsWrongCount:
        case QPattern::MemorizeOrder:
        case QPattern::MemorizeOrderHard: return TapSteps();
        case QPattern::EyeZonko: return WaitOutTheScare();
        case QPattern::PlayButton:
        case QPattern::Hifi:
        case QPattern::KeysLocks:
        case QPattern::KnockTheDoor:
        case QPattern::LadyHands:
        case QPattern::OpenCloseDoor: return TapNamedObject(pattern);
        default: return TapRightOption();
    }
}

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool Pressable(const Engine::Button* button) { return button && Shown(&button->gameObject()) && button->IsInteractable(); }

bool TapCentre(Engine::HeadlessBackend& backend, const Engine::GameObject& object) {
    const auto aim = backend.AimAt(object);
    if (!aim.hit || (aim.hit != &object && !aim.hit->IsChildOf(object))) return false;
    backend.TapAt(aim.centre);
    return true;
}

}  // namespace Zonko::Solvers
