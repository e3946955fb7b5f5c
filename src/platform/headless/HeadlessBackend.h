#pragma once
// The deterministic backend: a fixed-step clock, the silent audio device, no rendering and input that a
// script or a test puts in. The same inputs and seed give the same frames on every run and machine.

#include <cstdint>
#include <string_view>

#include "platform/Math.h"
#include "platform/World.h"

namespace Engine {

class GameObject;

struct HeadlessSettings {
    float step = 1.0f / 60.0f;  // real seconds per frame
};

class HeadlessBackend {
public:
    // Puts the world on the silent device and leaves the draw list off.
    explicit HeadlessBackend(World& world, HeadlessSettings settings = {});

    World& world() const { return _world; }
    float step() const { return _step; }

    // Runs `count` frames of one step each (fewer if the world quits).
    void RunFrames(int64_t count);
    // Advances real time by `seconds` in whole steps; the part of a step left over is carried to the next
    // call, so ten waits of 0.01 s run the same frames as one wait of 0.1 s.
    void Wait(double seconds);

    // Where a tap on `object` lands: the centre of where it is drawn now (the layout is brought up to
    // date first, since layout groups place new objects only at the frame's end), and the object that
    // takes a tap there, or nullptr when nothing does.
    struct Aim {
        Vector2 centre;
        GameObject* hit = nullptr;
    };
    Aim AimAt(const GameObject& object);

    // Input for the next frame (a frame must run for the game to see it).
    // A press and a release at a canvas point.
    void TapAt(Vector2 canvasPoint);
    // The phone's back key.
    void PressBack();
    // Typed text (UTF-8), a backspace, the submit key: for the focused input field.
    void Type(std::string_view utf8);
    void PressBackspace();
    void PressSubmit();

private:
    World& _world;
    float _step;
    double _carried = 0;  // requested seconds not yet run as a frame
};

}  // namespace Engine
