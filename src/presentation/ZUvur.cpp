/*
 * Runs delayed callbacks and arc movement as coroutines on one shared object, and turns
 * identifiers into words. MoveInSpline clears isSplineFinish and starts FollowSpline, which takes
 * ten points from SplinePoints, glides the target from one to the next and sets the flag again.
 * That flag belongs to the shared object, not to a single move.
 */
#include "presentation/ZUvur.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/World.h"

namespace KorvuLib {

using Engine::Vector2;

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

Engine::Routine CallAfterGameTime(float delay, std::function<void()> call) {
    co_await Engine::WaitForSeconds(delay);
    if (call) call();
}

Engine::Routine CallAfterRealTime(float delay, std::function<void()> call) {
    co_await Engine::WaitForSecondsRealtime(delay);
    if (call) call();
}

Engine::Routine FollowSpline(ZUvur& self, Engine::Ref<Engine::GameObject> target, Vector2 to, bool clockwise,
                             float duration, float h) {
    // The arc's start is fixed before the ten-frame wait. If the target shifts meanwhile, only its
    // first leg starts elsewhere; the points stay the same.
    const Vector2 from = target->rectTransform().anchoredPosition;
    // The path is laid out one point per frame before the move begins.
    for (int i = 0; i < 10; ++i) co_await Engine::NextFrame();
    const auto points = ZUvur::SplinePoints(from, to, clockwise, h);
    for (const Vector2 point : points) {
        if (!target) break;
        const Vector2 legStart = target->rectTransform().anchoredPosition;
        float t = 0;
        while (t < 1 && target) {
            co_await Engine::NextFrame();
            // Each leg gets a tenth of the duration: with `duration` 2 and frames of 0.05 s, t
            // grows by 0.25 and a leg takes four frames. A duration of 0 or less finishes each leg
            // in one frame.
            t = duration > 0 ? std::min(1.0f, t + self.world().time().deltaTime() * 10 / duration) : 1.0f;
            if (target) target->rectTransform().anchoredPosition = Vector2::Lerp(legStart, point, t);
        }
    }
    // Also reached when the target is destroyed on the way, so code waiting for the flag is not
    // left hanging.
    self.isSplineFinish = true;
}

}  // namespace

ZUvur& ZUvur::INSTANCE() {
    auto& world = Engine::World::Current();
    if (auto* found = world.FindObjectOfType<ZUvur>()) return *found;
    return *world.CreateGameObject("mZuvur")->AddComponent<ZUvur>();
}

void ZUvur::WaitForSecondsAndCall(float delay, std::function<void()> onComplete) {
    StartCoroutine(CallAfterGameTime(delay, std::move(onComplete)));
}

void ZUvur::WaitForSecondsReatimeAndCall(float delay, std::function<void()> onFinish) {
    StartCoroutine(CallAfterRealTime(delay, std::move(onFinish)));
}

std::array<Vector2, 10> ZUvur::SplinePoints(Vector2 from, Vector2 to, bool CloclkWise, float h) {
    // Swapping the ends flips the normal and with it the side of the bulge. From (0, 0) to (100,
    // 0), clockwise with `h` 40, the normal is (0, 1) and the control point (50, 40); the curve
    // passes (50, 20) at t = 0.5, half of `h`.
    const Vector2 way = CloclkWise ? to - from : from - to;
    Vector2 normal{-way.y, way.x};
    const float length = normal.magnitude();
    // Equal ends have no direction; a zero normal avoids the division by 0 and keeps all points on
    // the spot.
    normal = length > 0 ? normal / length : Vector2{};
    const Vector2 control = (from + to) * 0.5f + normal * h;
    std::array<Vector2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // t runs from 0.1 to 1, so the start is left out and the last point is `to` itself.
        const float t = static_cast<float>(i + 1) / 10;
        const float u = 1 - t;
        points[static_cast<size_t>(i)] = from * (u * u) + control * (2 * t * u) + to * (t * t);
    }
    return points;
}

void ZUvur::MoveInSpline(Engine::RectTransform& trans, Vector2 targetPos, bool CloclkWise, float duration, float h) {
    isSplineFinish = false;
    StartCoroutine(FollowSpline(*this, Engine::Ref<Engine::GameObject>(&trans.gameObject()), targetPos, CloclkWise,
                                duration, h));
}

std::string ZUvur::getCorrectString(std::string_view message) {
    std::string readable;
    readable.reserve(message.size() + message.size() / 2);
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // Runs of capitals are split letter by letter: "MyTV" gives "My t v".
        if (i == 0 || !IsCapital(c)) {
            readable += c;
            continue;
        }
        // Each capital after the first character starts a new word, which reads in lower case.
        readable += ' ';
        readable += static_cast<char>(c - 'A' + 'a');
    }
    return readable;
}

}  // namespace KorvuLib
