#include "presentation/effects/IdleToRunAndBack.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/animation/Animator.h"

namespace Tavrix::Game {

void IdleToRunAndBack::Awake() { _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>()); }

void IdleToRunAndBack::Update() {
    // The keyboard's space bar arrives as typed text; a phone has none, so this never fires there.
    const auto& typed = world().input().text();
    const auto presses = std::count(typed.begin(), typed.end(), ' ');
    for (long i = 0; i < presses; ++i) {
        _cycle = _cycle == Cycle::Idle ? Cycle::Run : Cycle::Idle;
        if (_animator) _animator->SetTrigger(_cycle == Cycle::Run ? "run" : "ideal");
    }
}

}  // namespace Tavrix::Game
