/*
 * Advances the frame clock once per frame, clamping the real duration before scaling it and adding
 * up both times.
 */
#include "platform/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float realSeconds) {
    _unscaledDeltaTime = std::clamp(realSeconds, 0.0f, _maximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace Engine
