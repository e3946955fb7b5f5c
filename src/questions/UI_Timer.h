#pragma once
// The gameplay screen's countdown: the seconds as a number and a ring (or bar) that empties with them.
// The session's presentation calls SetTimer with the question's limit, then SetTime every clock second.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UI_Timer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> TimerText;   // the seconds, in decimal
    Engine::Ref<Engine::Image> TimerFill;  // its fill amount shows time / maxTimer
    int32_t maxTimer = 0;                  // the limit last given to SetTimer, seconds
    float step = 0;                        // fill per second: 1 / maxTimer (0 until SetTimer)

    // Starts a countdown of `max` seconds: ResetTimer, then step = 1 / max. A `max` of 0 gives an
    // infinite step, as the division does; callers only time questions with a positive limit.
    void SetTimer(int32_t max);
    // Empties the fill and forgets the step, so a SetTime before the next SetTimer shows no fill.
    void ResetTimer();
    // Shows `time` seconds: the label, the fill (time × step) and, while the widget is on screen, the tick.
    void SetTime(int32_t time);
};
