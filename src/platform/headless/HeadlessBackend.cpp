/*
 * Drives a world by hand, with no window or clock of its own: frames run only through RunFrames,
 * each advancing by the same step. Wait turns seconds into a number of frames, while the input
 * calls pass straight to the world's input or UI system.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

// Wait divides by the step, so a zero, negative or NaN setting falls back to the default.
HeadlessBackend::HeadlessBackend(World& world, HeadlessSettings settings)
    : _world(world), _step(settings.step > 0 ? settings.step : HeadlessSettings{}.step) {
    world.System<AudioSystem>().SetDevice(nullptr);
    world.System<UiSystem>().wantDrawList(false);
}

void HeadlessBackend::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !_world.quitRequested(); ++i) _world.RunFrame(_step);
}

void HeadlessBackend::Wait(double seconds) {
    _carried += std::max(seconds, 0.0);
    // A step is a float (1/60 s is not exact): a thousandth of a frame of slack keeps 2 s at 120 frames.
    const auto frames = static_cast<int64_t>(std::floor(_carried / _step + 1e-3));
    // The slack can grant a frame slightly early, which would leave a tiny negative remainder; it
    // is cut to zero. With a 1/60 s step, two waits of 0.01 s run no frame, then one, and carry
    // about 0.0033 s.
    _carried = std::max(_carried - static_cast<double>(frames) * _step, 0.0);
    RunFrames(frames);
}

HeadlessBackend::Aim HeadlessBackend::AimAt(const GameObject& object) {
    auto& ui = _world.System<UiSystem>();
    ui.RunLayout();
    const auto& rect = object.rectTransform();
    const Vector2 centre = rect.LocalToCanvas().Apply(rect.rect().center());
    return {centre, ui.HitTest(centre)};
}

void HeadlessBackend::TapAt(Vector2 canvasPoint) { _world.System<UiSystem>().TapAt(canvasPoint); }

void HeadlessBackend::PressBack() { _world.input().PressBack(); }

void HeadlessBackend::Type(std::string_view utf8) { _world.input().PushText(std::string(utf8)); }

void HeadlessBackend::PressBackspace() { _world.input().PressBackspace(); }

void HeadlessBackend::PressSubmit() { _world.input().PressSubmit(); }

}  // namespace Engine
