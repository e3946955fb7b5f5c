/*
 * Turns a frame's start and end into a wait by scheduling starts one period apart.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double kAssumedRefresh = 1.0 / 60.0;

}  // namespace

FramePacer::FramePacer(double refreshSeconds) : _period(refreshSeconds > 0 ? refreshSeconds : kAssumedRefresh) {}

double FramePacer::WaitAfterFrame(double started, double ended) {
    // With a period of 10 and _due at 20, a start at 29 moves _due to 30; a start at 30 is late
    // and moves it to 40.
    const bool onSchedule = _due >= 0 && started < _due + _period;
    _due = (onSchedule ? _due : started) + _period;
    return std::max(0.0, _due - ended);
}

double FramePacer::RefreshPeriod(int hertz) { return hertz > 0 ? 1.0 / hertz : kAssumedRefresh; }

}  // namespace Engine
