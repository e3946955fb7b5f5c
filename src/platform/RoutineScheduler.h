#pragma once
// Runs the routines and delayed calls of every component of a world. Each entry belongs to one
// component, which stops all of its entries when its object becomes inactive or is destroyed.

#include <string>
#include <vector>

#include "platform/Routine.h"

namespace Engine {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();

    // Starts `routine` for `owner`: runs it at once up to its first wait. 0 when it finished at once.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    size_t runningCount() const;

    // Delayed calls by name, keyed by (owner, name); the deadline runs on scaled time.
    void Invoke(Component& owner, const std::string& name, double delay, double repeatRate);
    void CancelInvoke(const Component& owner, const std::string& name);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // Frame loop: resume what is due in the routine phase (after Update) or at the end of the frame.
    void RunUpdatePhase();
    void RunEndOfFramePhase();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle root;  // empty once finished or stopped
        bool executing = false;  // a routine stopped from inside itself ends at its next wait
        bool stopped = false;
    };
    struct Delayed {
        Component* owner;
        std::string name;
        double due;
        double repeatRate;  // <= 0: once
        bool cancelled;
    };

    void Resume(size_t index);
    void StopEntry(Entry& entry);
    bool IsDue(const RoutineWait& wait, bool endOfFramePhase) const;
    void RunRoutines(bool endOfFramePhase);
    void RunDelayedCalls();
    void Compact();

    const Time& _time;
    std::vector<Entry> _entries;  // a stopped entry has an empty root until compaction
    std::vector<Delayed> _delayed;
    RoutineId _lastId = 0;
    int _running = 0;  // nesting of Run* calls; compaction waits for the outermost
};

}  // namespace Engine
