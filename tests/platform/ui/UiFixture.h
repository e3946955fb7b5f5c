#pragma once
// A world with the UI system and helpers to build boxes and drive the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace ZonkoTest {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiFixture() {
        world.SetDiagnosticSink([this](Engine::Severity, std::string_view line) { diagnostics.emplace_back(line); });
    }

    // An object with a solid Image of `size`, its centre at `center` from the parent's lower-left corner
    // (the canvas's for a root).
    Engine::GameObject* Box(const std::string& name, Engine::Vector2 center, Engine::Vector2 size,
                            Engine::GameObject* parent = nullptr) {
        auto* go = world.CreateGameObject(name, parent);
        go->rectTransform().Place({0, 0}, size, center);
        go->AddComponent<Engine::Image>();
        return go;
    }

    void Press(Engine::Vector2 at, int pointer = 0) { Pointer(Engine::PointerEvent::Type::Down, at, pointer); }
    void Release(Engine::Vector2 at, int pointer = 0) { Pointer(Engine::PointerEvent::Type::Up, at, pointer); }
    void Tap(Engine::Vector2 at) {
        ui.TapAt(at);
        world.RunFrame(kFrame);
    }
    std::string HitName(Engine::Vector2 at) const {
        auto* hit = ui.HitTest(at);
        return hit ? hit->name() : "<none>";
    }

    Engine::World world;
    Engine::UiSystem& ui = world.System<Engine::UiSystem>();
    std::vector<std::string> diagnostics;

private:
    void Pointer(Engine::PointerEvent::Type type, Engine::Vector2 at, int pointer) {
        world.input().PushPointer({type, at, pointer});
        world.RunFrame(kFrame);
    }
};

}  // namespace ZonkoTest
