#pragma once
// One I/O thread of a room-service node: an event loop of its own over epoll and the WebSocket
// connections it serves, so its handlers never wait on another thread's. A turn reads every
// connection the kernel has bytes for, once each, and runs what other threads posted; the frames the
// turn has the hub send to any connection of the loop go out at the turn's end, one write a
// connection. A player who enters a room moves to the loop of the player already there.
//
// The HTTP upgrade happens before, on the listener's thread (NodeUpgrade.h): a loop is handed the
// socket of a WebSocket that is already open.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "rooms/FrameService.h"
#include "rooms/RoomHub.h"

namespace Zonko::Rooms {

class NodeConnection;

class NodeLoop {
public:
    // A client not heard from for half of `idleTimeout` is pinged; after all of it, it is gone.
    explicit NodeLoop(std::chrono::milliseconds idleTimeout);
    ~NodeLoop();
    NodeLoop(const NodeLoop&) = delete;
    NodeLoop& operator=(const NodeLoop&) = delete;

    // Runs turns on the calling thread until Stop; after a turn with work it keeps looking for more
    // for `poll` before it sleeps in the kernel again (0: it sleeps at once).
    void Run(std::chrono::microseconds poll);
    // Ends Run after its turn (from any thread).
    void Stop();
    // Runs `work` on the loop's thread in its next turn (from any thread).
    void Post(std::function<void()> work);
    // Serves an upgraded WebSocket (from any thread): `early` are the bytes the client sent after its
    // upgrade request. The loop owns the socket from here on.
    void Serve(int socket, std::vector<uint8_t> early, std::shared_ptr<RoomHub> hub,
               std::shared_ptr<const FrameServices> services, std::shared_ptr<std::atomic<int>> live);

    // What the loop's connections ask of it, on its thread.
    bool RunningHere() const { return std::this_thread::get_id() == _thread; }
    bool InTurn() const { return _inTurn; }
    // Writes the connection's frames at the end of this turn.
    void FlushAtTurnEnd(std::shared_ptr<NodeConnection> connection);
    std::chrono::milliseconds idleTimeout() const { return _idleTimeout; }
    std::span<uint8_t> scratch() { return _scratch; }
    // The loop keeps a connection until its socket closes or it moves away; the key names it in the
    // readiness list.
    uint64_t Adopt(std::shared_ptr<NodeConnection> connection);
    void Release(uint64_t key);
    // Adds a socket to the readiness list, or changes what it waits for (EPOLLIN, EPOLLOUT).
    bool Watch(int socket, uint64_t key, uint32_t events, bool added);
    void Unwatch(int socket);

private:
    // One turn: waits up to `timeout` (-1: until something happens), then serves what is ready and
    // what was posted. Whether there was anything.
    bool Turn(int timeoutMilliseconds);
    bool RunPosted();
    void Wake();
    void FlushDirty();
    void CheckIdleWhenDue(Clock::time_point now);
    int MillisecondsToIdleCheck(Clock::time_point now) const;

    const std::chrono::milliseconds _idleTimeout;
    int _readiness = -1;  // epoll, level-triggered: a socket with bytes left after its read is reported again
    int _wake = -1;       // an eventfd in the readiness list, written when work is posted to an empty queue
    std::atomic<bool> _stopped{false};
    std::thread::id _thread;  // set before any connection reaches the loop
    bool _inTurn = false;
    Clock::time_point _nextIdleCheck{};

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;  // guarded by _postedMutex
    std::vector<std::function<void()>> _running;

    std::unordered_map<uint64_t, std::shared_ptr<NodeConnection>> _served;
    uint64_t _nextKey = 1;
    std::vector<std::shared_ptr<NodeConnection>> _dirty;  // connections with frames to write at the turn's end
    std::vector<std::shared_ptr<NodeConnection>> _flushing;
    std::vector<std::shared_ptr<NodeConnection>> _checked;  // the idle check's copy of _served
    std::vector<uint8_t> _scratch = std::vector<uint8_t>(64 * 1024);  // one read of one connection
};

}  // namespace Zonko::Rooms
