#pragma once
// A developer's toggle for trying a character's animations: each press of the space key (a keyboard
// only) switches its animator between running and idling, through the triggers "run" and "ideal".

#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Animator;
}

namespace Tavrix::Game {

class IdleToRunAndBack : public Engine::Component {
public:
    enum class Cycle : int32_t { Run = 0, Idle = 1 };

    Cycle cycle() const { return _cycle; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Cycle _cycle = Cycle::Idle;
};

}  // namespace Tavrix::Game
