#include "app/autoplay/PatternSolver.h"

#include "app/autoplay/QuizSolvers.h"

namespace Zonko::Solvers {

std::unique_ptr<PatternSolver> SolverFor(QPattern) { return TapRightOption(); }

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool Pressable(const Engine::Button* button) { return button && Shown(&button->gameObject()) && button->IsInteractable(); }

bool TapCentre(Engine::HeadlessBackend& backend, const Engine::GameObject& object) {
    const auto aim = backend.AimAt(object);
    if (!aim.hit || (aim.hit != &object && !aim.hit->IsChildOf(object))) return false;
    backend.TapAt(aim.centre);
    return true;
}

}  // namespace Zonko::Solvers
