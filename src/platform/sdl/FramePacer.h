#pragma once
// Keeps the window's frames from coming faster than the display shows them. Where presenting waits for
// the display (vsync) a frame already lasts a refresh and the pacer adds nothing; where it does not (a
// virtual display, the software renderer, a frame with nothing new to draw) it waits out the rest of the
// refresh instead of spinning. Times are seconds on one steady clock.

namespace Engine {

class FramePacer {
public:
    // `refreshSeconds`: the display's refresh period (see RefreshPeriod).
    explicit FramePacer(double refreshSeconds);

    // A frame ran from `started` to `ended`: how long to wait before the next one starts. Frame starts
    // are scheduled one period apart, so waits cut short (the system sleeps in whole milliseconds) keep
    // the average; a frame that starts a period late begins a fresh schedule rather than a burst.
    double WaitAfterFrame(double started, double ended);

    // The refresh period of a display that reports `hertz` (0 or less: unknown, and 60 Hz is assumed).
    static double RefreshPeriod(int hertz);

private:
    double _period;
    double _due = -1;  // when the next frame may start; negative before the first frame
};

}  // namespace Engine
