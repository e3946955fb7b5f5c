#pragma once
// Each time their own object is enabled, show (ActivateListOnShow) or hide (DeactivateListOnShow)
// every object of their list; unset entries are skipped.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tavrix::Game {

class ActivateListOnShow : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> objects;

protected:
    void OnEnable() override;
};

class DeactivateListOnShow : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> objects;

protected:
    void OnEnable() override;
};

}  // namespace Tavrix::Game
