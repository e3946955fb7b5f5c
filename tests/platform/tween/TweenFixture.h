#pragma once
// A world per test, a float to animate and a log of what was called back, in order.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"
#include "platform/tween/TweenSystem.h"

namespace zonko_test {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        world.SetDiagnosticSink([this](Engine::Severity, std::string_view message) {
            warnings.emplace_back(message);
        });
    }

    // A linear tween of `value` to `end` in `seconds`.
    Engine::Tween TweenValue(float end, float seconds) {
        return Engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Engine::Ease::Linear);
    }

    // Logs every callback of `tween` under `name` ("a:start", "a:update" …).
    template <typename Handle>
    Handle& Logged(Handle& tween, const std::string& name, bool withUpdates = false) {
        tween.OnStart([this, name] { log.push_back(name + ":start"); })
            .OnStepComplete([this, name] { log.push_back(name + ":step"); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); })
            .OnKill([this, name] { log.push_back(name + ":kill"); });
        if (withUpdates) tween.OnUpdate([this, name] { log.push_back(name + ":update"); });
        return tween;
    }

    // Frames of a quarter second by default: exact in binary, so timeline ends fall on frame ends exactly
    // (frames stay under the clock's cap of a third of a second).
    void Frames(int count, float step = 0.25f) {
        for (int i = 0; i < count; ++i) world.RunFrame(step);
    }

    Engine::World world;
    float value = 0;
    std::vector<std::string> log;
    std::vector<std::string> warnings;
};

}  // namespace zonko_test
