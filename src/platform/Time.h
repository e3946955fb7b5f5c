#pragma once
// The frame clock. Every consumer of time chooses scaled (game) or unscaled (real) time explicitly.

#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds since the previous frame: unscaledDeltaTime × timeScale, capped by maximumDeltaTime.
    float deltaTime() const { return _deltaTime; }
    // Real seconds since the previous frame (capped by maximumDeltaTime); ignores timeScale.
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since start; stands still while timeScale is 0.
    double time() const { return _time; }
    // Real seconds since start, as advanced by the frames so far.
    double unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _unscaledTime; }
    // Frames started so far; the first frame is frame 1.
    int64_t frameCount() const { return _frameCount; }

    // Global multiplier of game time; 1 is normal speed, 0 pauses scaled time (a full-screen ad does this).
    float timeScale() const { return _timeScale; }
    void timeScale(float value) { _timeScale = value < 0 ? 0 : value; }

    // Seconds of scaled time per FixedUpdate step (0.02 s, as is usual).
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void fixedDeltaTime(float value) { _fixedDeltaTime = value > 0 ? value : _fixedDeltaTime; }

    // Longest frame the clock accepts (a stall in the debugger must not fire a minute of timers at once).
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void maximumDeltaTime(float value) { _maximumDeltaTime = value > 0 ? value : _maximumDeltaTime; }

    // Starts a frame that lasted `realSeconds`; called by the frame loop only.
    void BeginFrame(float realSeconds);

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    int64_t _frameCount = 0;
    float _timeScale = 1;
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace Engine
