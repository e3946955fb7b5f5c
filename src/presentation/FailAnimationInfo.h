#pragma once
// One fail animation of the question-failed screen: a little monkey scene whose animator plays a list
// of states per layer, one after the other, while the fail screen waits to show its mocking line.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace Engine {
class Animator;
}

namespace Tavrix::Game {

// One step of a fail animation.
struct AnimStateInfo {
    std::string stateName{};         // the animator state to play
    int32_t playIndex = 0;           // position of the step within its layer, from 0
    int32_t layerIndex = 0;          // animator layer
    float nextStateAfterSec = -1;    // seconds of real time until the next step; negative: the last one
};

struct FailAnimationInfo {
    Engine::Ref<Engine::Animator> failAnimation{};  // its object is shown or hidden with the scene
    float nextScreenAfter = 1;      // seconds; the main group follows nextScreenAfter + 0.5 s of game time
    int32_t layerCount = 1;         // layers driven at once
    int32_t initPosition = 0;       // x of its anchored position when shown (y is kept)
    float soundDelay = 0;           // seconds of real time before its sound
    std::vector<AnimStateInfo> stateList{};

    // The first step of `layer` at `playIndex`, or nullptr.
    const AnimStateInfo* StepOf(int32_t layer, int32_t playIndex) const {
        for (const auto& step : stateList)
            if (step.layerIndex == layer && step.playIndex == playIndex) return &step;
        return nullptr;
    }
};

}  // namespace Tavrix::Game
