/*
 * Maps a question's pattern to a newly made solver and supplies the checks that solvers share for
 * seeing and tapping objects. The checks build on one another: Shown accepts null as not shown,
 * Pressable adds the button's own state, and TapCentre lets the backend decide what a tap would
 * reach.
 */
#include "app/autoplay/PatternSolver.h"

#include "app/autoplay/MotionSolvers.h"
#include "app/autoplay/OptionSolvers.h"
#include "app/autoplay/QuizSolvers.h"
#include "app/autoplay/TimedSolvers.h"
#include "app/autoplay/TrickSolvers.h"
#include "app/autoplay/ShuffleSolvers.h"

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
        case QPattern::TestYourSight: return FollowTheBox();
        case QPattern::TouchAppearOrder3:
        case QPattern::TouchAppearOrder5: return TapInAppearanceOrder();
        case QPattern::CatchMonkey: return CatchInTheZone();
        case QPattern::BouncingMonkey: return CatchInTheAir();
        case QPattern::XYZSeconds: return TapAtTheSeconds();
        case QPattern::TouchFiveMen: return TapMenInOrder();
        case QPattern::SpeedTouch:
        case QPattern::ConfusionTouch: return TapEachSubQuestion();
        // Patterns not named above fall back to tapping the right option, so a pattern with
        // another kind of answer needs its own case.
        default: return TapRightOption();
    }
}

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool Pressable(const Engine::Button* button) { return button && Shown(&button->gameObject()) && button->IsInteractable(); }

bool TapCentre(Engine::HeadlessBackend& backend, const Engine::GameObject& object) {
    const auto aim = backend.AimAt(object);
    // A hit on a descendant counts too, such as a label drawn on its button. When something else
    // lies on top, or nothing is hit, no tap is sent.
    if (!aim.hit || (aim.hit != &object && !aim.hit->IsChildOf(object))) return false;
    backend.TapAt(aim.centre);
    return true;
}

}  // namespace Zonko::Solvers
