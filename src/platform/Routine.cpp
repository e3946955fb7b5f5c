/*
 * Runs coroutines and delayed calls by checking once per phase which of them are due. A wait
 * stores its condition in the promise of the routine that awaits it; the scheduler keeps only the
 * root handle and follows `child` links to the routine actually waiting. Code run from here may
 * start or stop other routines, so entries are addressed by index, and dead ones are removed only
 * once `_running` is back to zero.
 */
#include "platform/Routine.h"


#include "platform/Component.h"
#include "platform/Diagnostics.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace Engine {

namespace {
// Deadlines are sums of float frame steps; a hair of slack keeps 3 × (1/60 s) from missing 0.05 s.
constexpr double kTimeEpsilon = 1e-6;

// While a nested routine runs, its callers are suspended on it, so only the deepest one can be
// resumed.
Routine::Handle Innermost(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}
}  // namespace

void detail::WaitAwaitable::await_suspend(Routine::Handle routine) {
    auto& promise = routine.promise();
    promise.wait = std::move(wait);
    const Time* time = promise.time;
    if (!time) return;
    promise.wait.afterFrame = time->frameCount();
    // `until` arrives as a duration and becomes a deadline here, when the routine suspends: 0.5 s
    // awaited at time 2.0 gives 2.5.
    if (promise.wait.kind == RoutineWait::Kind::ScaledSeconds) promise.wait.until += time->time();
    if (promise.wait.kind == RoutineWait::Kind::RealSeconds) promise.wait.until += time->unscaledTime();
}

detail::WaitAwaitable WaitForSeconds(double seconds) {
    return {RoutineWait::Of(RoutineWait::Kind::ScaledSeconds, seconds)};
}
detail::WaitAwaitable WaitForSecondsRealtime(double seconds) {
    return {RoutineWait::Of(RoutineWait::Kind::RealSeconds, seconds)};
}
detail::WaitAwaitable NextFrame() { return {RoutineWait::Of(RoutineWait::Kind::NextFrame)}; }
detail::WaitAwaitable EndOfFrame() { return {RoutineWait::Of(RoutineWait::Kind::EndOfFrame)}; }
detail::WaitAwaitable WaitUntil(std::function<bool()> predicate) {
    auto wait = RoutineWait::Of(RoutineWait::Kind::Until);
    wait.predicate = std::move(predicate);
    return {std::move(wait)};
}

// `Start` took the handles out of their `Routine` objects, so frames still suspended are destroyed
// here.
RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries)
        if (entry.root) entry.root.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    auto handle = routine.release();
    // Set before the first resume, because the waits read this clock; nested routines copy it from
    // their caller.
    handle.promise().time = &_time;
    const RoutineId id = ++_lastId;
    _entries.push_back({id, &owner, handle});
    // Raising the count keeps `Compact` from shifting entries while the new routine runs, even if
    // it starts others.
    ++_running;
    Resume(_entries.size() - 1);
    --_running;
    if (_running == 0) Compact();
    // A routine that finished or was stopped before its first wait yields 0, so callers never hold
    // the id of a dead one.
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Resume(size_t index) {
    const Routine::Handle root = _entries[index].root;
    _entries[index].executing = true;
    Innermost(root).resume();
    // Entries are only appended while routines run (compaction waits), so `index` still names this
    // routine, though the vector may have grown.
    Entry& entry = _entries[index];
    entry.executing = false;
    // The routine was stopped during its own run, when its frame could not be destroyed; it is
    // suspended now, so this finishes the job.
    if (entry.stopped) {
        StopEntry(entry);
        return;
    }
    if (!root.done()) return;
    // Only the root's error is looked at: a nested routine's error is rethrown in its caller at
    // the `co_await` and reaches the root if nobody catches it.
    if (auto error = root.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Fail("a routine of {} ended with an error: {}", entry.owner->name(), ex.what());
        } catch (...) {
            Fail("a routine of {} ended with an unknown error", entry.owner->name());
        }
    }
    root.destroy();
    entry.root = {};
}

void RoutineScheduler::StopEntry(Entry& entry) {
    entry.stopped = true;
    // Destroying a coroutine that is executing is undefined behaviour, so a routine stopping
    // itself is only marked, and `Resume` destroys it afterwards.
    if (entry.executing || !entry.root) return;
    // The entry is emptied before the frame goes, so a destructor in the frame that stops the same
    // routine finds nothing to destroy twice.
    auto root = std::exchange(entry.root, {});
    root.destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : _entries)
        if (entry.id == id) StopEntry(entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry.owner == &owner) StopEntry(entry);
    // Delayed calls belong to the owner just as routines do and end with them.
    CancelInvokes(owner);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& entry : _entries)
        if (entry.id == id) return entry.root && !entry.stopped;
    return false;
}

size_t RoutineScheduler::runningCount() const {
    size_t count = 0;
    for (const auto& entry : _entries) count += entry.root && !entry.stopped ? 1 : 0;
    return count;
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, bool endOfFramePhase) const {
    using Kind = RoutineWait::Kind;
    const int64_t frame = _time.frameCount();
    switch (wait.kind) {
        case Kind::None: return true;
        case Kind::Child: return false;
        // Each phase walks every routine once, so one begun during this end phase waits for the next.
        case Kind::EndOfFrame: return endOfFramePhase;
        // A routine that starts in frame 7 and awaits `NextFrame` fails 7 > 7 in that frame's
        // routine phase and resumes in frame 8.
        case Kind::NextFrame: return !endOfFramePhase && frame > wait.afterFrame;
        case Kind::ScaledSeconds:
            // The frame test makes even a wait of 0 seconds last until a later frame.
            return !endOfFramePhase && frame > wait.afterFrame && _time.time() + kTimeEpsilon >= wait.until;
        case Kind::RealSeconds:
            return !endOfFramePhase && frame > wait.afterFrame && _time.unscaledTime() + kTimeEpsilon >= wait.until;
        // The predicate runs only in the update phase; an empty one never becomes due.
        case Kind::Until: return !endOfFramePhase && wait.predicate && wait.predicate();
    }
    return false;
}

void RoutineScheduler::RunRoutines(bool endOfFramePhase) {
    ++_running;
    // Routines started during this walk are appended and have already run up to their first wait.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // An earlier routine in this walk may have stopped this one, leaving an empty handle that
        // must not be followed.
        if (!_entries[i].root || _entries[i].stopped) continue;
        if (IsDue(Innermost(_entries[i].root).promise().wait, endOfFramePhase)) Resume(i);
    }
    --_running;
    if (_running == 0) Compact();
}

void RoutineScheduler::RunUpdatePhase() {
    // Delayed calls go first, so routines resumed in the same phase already see their effects.
    RunDelayedCalls();
    RunRoutines(false);
}

void RoutineScheduler::RunEndOfFramePhase() { RunRoutines(true); }

void RoutineScheduler::Invoke(Component& owner, const std::string& name, double delay, double repeatRate) {
    // Due on scaled time, with negative delays treated as 0; a `repeatRate` of 0 or less means a
    // single call.
    _delayed.push_back({&owner, name, _time.time() + std::max(0.0, delay), repeatRate, false});
}

void RoutineScheduler::CancelInvoke(const Component& owner, const std::string& name) {
    // Only marks the calls, because this may run from within `RunDelayedCalls`; `Compact` removes
    // them later.
    for (auto& d : _delayed)
        if (d.owner == &owner && d.name == name) d.cancelled = true;
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& d : _delayed)
        if (d.owner == &owner) d.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) const {
    for (const auto& d : _delayed)
        if (!d.cancelled && d.owner == &owner && d.name == name) return true;
    return false;
}

void RoutineScheduler::RunDelayedCalls() {
    ++_running;
    // Calls added during the walk lie beyond this count and wait for the next phase, so a method
    // that schedules itself with no delay cannot loop here.
    const size_t count = _delayed.size();
    for (size_t i = 0; i < count; ++i) {
        if (_delayed[i].cancelled || _time.time() + kTimeEpsilon < _delayed[i].due) continue;
        Component* owner = _delayed[i].owner;
        // Copied because the call below may grow `_delayed` and move its strings.
        const std::string name = _delayed[i].name;
        // The entry is updated before the call, so the method can cancel its own repetition. The
        // next time counts from the old deadline, not from now: due 1.0 with rate 0.5, run at
        // 1.02, is next due at 1.5, so lateness does not add up.
        if (_delayed[i].repeatRate > 0)
            _delayed[i].due += _delayed[i].repeatRate;
        else
            _delayed[i].cancelled = true;
        owner->CallInvokable(name);  // may append to _delayed: index, not reference
    }
    --_running;
    if (_running == 0) Compact();
}

// Call only while `_running` is zero: erasing shifts the indexes that the walks and `Resume` rely
// on.
void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const Entry& e) { return !e.root && !e.executing; });
    std::erase_if(_delayed, [](const Delayed& d) { return d.cancelled; });
}

}  // namespace Engine
