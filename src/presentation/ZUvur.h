#pragma once
// The shared utility object of the effects: delayed calls that outlive a hidden panel (they run on this
// object, not on the panel that asked), arc movement and readable identifiers.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {
class RectTransform;
}

namespace KorvuLib {

class ZUvur : public Engine::Component {
public:
    // The one utility object: the registered one, else one found in the scene, else a new object
    // "mZuvur" carrying it.
    static ZUvur& INSTANCE();

    // Calls `onComplete` after `delay` seconds of game time (stands still while the time scale is 0).
    void WaitForSecondsAndCall(float delay, std::function<void()> onComplete);
    // Calls `onFinish` after `delay` seconds of real time.
    void WaitForSecondsReatimeAndCall(float delay, std::function<void()> onFinish);

    // Moves `trans` (its anchored position) to `targetPos` along a quadratic arc bulging `h` canvas units
    // to the left of the way (to the right when `CloclkWise` is false), in ten legs of `duration` / 10
    // seconds of game time each. `isSplineFinish` turns true at the end.
    void MoveInSpline(Engine::RectTransform& trans, Engine::Vector2 targetPos, bool CloclkWise, float duration, float h);
    bool isSplineFinish = true;

    // An identifier as words: a space before every capital letter (A–Z) but the first character, every
    // word after the first in lower case. "TakeATest" gives "Take a test"; "" gives "".
    static std::string getCorrectString(std::string_view message);

    // The ten points of the arc MoveInSpline follows, at t = 0.1, 0.2, … 1.0.
    static std::array<Engine::Vector2, 10> SplinePoints(Engine::Vector2 from, Engine::Vector2 to, bool CloclkWise, float h);
};

}  // namespace KorvuLib
