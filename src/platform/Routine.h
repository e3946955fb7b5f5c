#pragma once
// Timed routines: C++20 coroutines that run across frames.
//
//   Engine::Routine Blink(Image* image) {
//       co_await Engine::WaitForSeconds(0.5f);          // game time: stands still while timeScale is 0
//       co_await Engine::WaitForSecondsRealtime(1.0f);  // real time
//       co_await Engine::NextFrame();
//       co_await Engine::EndOfFrame();
//       co_await Engine::WaitUntil([&] { return ready; });
//       co_await OtherRoutine();                         // runs the nested routine to its end
//   }
//
// A routine is started with Component::StartCoroutine, runs at once up to its first wait, and belongs to
// that component: it stops when the component's object becomes inactive or is destroyed. Routines are
// resumed in the frame's routine phase (after Update); EndOfFrame waits resume after LateUpdate.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Time;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double until = 0;               // deadline on the scaled or real clock
    int64_t afterFrame = 0;         // NextFrame: resume in a frame later than this one
    std::function<bool()> predicate;

    static RoutineWait Of(Kind kind, double seconds = 0) {
        RoutineWait wait;
        wait.kind = kind;
        wait.until = seconds;
        return wait;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // innermost running nested routine
        std::coroutine_handle<promise_type> parent;  // who resumes when this one ends
        std::exception_ptr error;
        const Time* time = nullptr;                  // the clock of the owning world

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    if (auto caller = self.promise().parent) {
                        caller.promise().child = {};
                        caller.promise().wait = {};
                        return caller;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeParent{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return !_handle || _handle.done(); }
    Handle release() { return std::exchange(_handle, {}); }

    // Awaiting a routine from another one runs it as a nested step of the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        _handle.promise().parent = caller;
        _handle.promise().time = caller.promise().time;
        caller.promise().wait = RoutineWait::Of(RoutineWait::Kind::Child);
        caller.promise().child = _handle;
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
// Base of the wait awaitables: records the wait in the routine's promise and suspends.
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    void await_suspend(Routine::Handle routine);
};
}  // namespace detail

// Waits `seconds` of scaled game time (stands still while timeScale is 0).
detail::WaitAwaitable WaitForSeconds(double seconds);
// Waits `seconds` of real time, whatever timeScale says.
detail::WaitAwaitable WaitForSecondsRealtime(double seconds);
// Resumes in the next frame's routine phase.
detail::WaitAwaitable NextFrame();
// Resumes at the end of this frame, after LateUpdate and before rendering.
detail::WaitAwaitable EndOfFrame();
// Resumes in the first routine phase in which `predicate` holds (checked once per frame).
detail::WaitAwaitable WaitUntil(std::function<bool()> predicate);

// Identifies a started routine; 0 is none.
using RoutineId = uint64_t;

}  // namespace Engine
