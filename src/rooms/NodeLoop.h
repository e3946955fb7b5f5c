#pragma once
// One I/O thread of a room-service node: an event loop of its own and the WebSocket connections it
// serves, so its handlers never wait on another thread's. Once upgraded, a connection's socket leaves
// Asio for the loop's own readiness list: one turn reads every connection the kernel has bytes for,
// once each, and the frames the turn has the hub send to any connection of the loop go out at the
// turn's end, one write a connection. A player who enters a room moves to the loop of the player
// already there.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio.hpp>

#include "rooms/FrameService.h"
#include "rooms/RoomHub.h"

namespace Zonko::Rooms {

using NodeExecutor = boost::asio::io_context::executor_type;
using NodeSocket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, NodeExecutor>;

class NodeConnection;

struct NodeLoop {
    NodeLoop();

    // Runs the loop on the calling thread until it is stopped; after a handler it polls for `poll`
    // before it sleeps in the kernel again (0: it sleeps at once).
    void Run(std::chrono::microseconds poll);
    // Serves a socket accepted for this loop (from any thread): Beast reads its upgrade, then the
    // connection frames its messages itself.
    void Serve(NodeSocket socket, std::shared_ptr<RoomHub> hub, std::shared_ptr<const FrameServices> services,
               std::shared_ptr<std::atomic<int>> live);
    // Pings quiet clients and closes silent ones (after `idleTimeout`), every second from now on, or more
    // often for a short idle time.
    void CheckIdle();

    bool RunningHere() const { return std::this_thread::get_id() == thread; }
    // Writes what the turn queued for the connections of this loop.
    void FlushDirty();

    // The loop keeps a connection from its first byte until its socket closes or it moves away; the key
    // names it in the readiness list.
    uint64_t Adopt(std::shared_ptr<NodeConnection> connection);
    void Release(uint64_t key);
    // Adds an upgraded socket to the readiness list, or changes what it waits for (EPOLLIN, EPOLLOUT).
    bool Watch(int socket, uint64_t key, uint32_t events, bool added);
    void Unwatch(int socket);

    boost::asio::io_context context{1};
    boost::asio::executor_work_guard<NodeExecutor> work{context.get_executor()};
    std::chrono::milliseconds idleTimeout{20'000};
    std::thread::id thread;  // set before any connection reaches the loop
    bool inTurn = false;     // a read turn is running
    std::vector<std::shared_ptr<NodeConnection>> dirty;  // connections with frames to write at the turn's end
    std::vector<std::shared_ptr<NodeConnection>> flushing;
    std::vector<uint8_t> scratch = std::vector<uint8_t>(64 * 1024);  // one read of one connection

private:
    // Waits, through Asio, until a connection of the readiness list can be read or written.
    void AwaitReadiness();
    // One turn over what is ready now.
    void ServeReady();

    std::unordered_map<uint64_t, std::shared_ptr<NodeConnection>> _served;
    uint64_t _nextKey = 1;
    std::vector<std::shared_ptr<NodeConnection>> _checked;  // the idle check's copy of _served
    // An epoll of the upgraded sockets, level-triggered: a socket that still has bytes after its turn's
    // read is reported again on the next.
    boost::asio::posix::basic_stream_descriptor<NodeExecutor> _readiness{context};
    boost::asio::basic_waitable_timer<std::chrono::steady_clock, boost::asio::wait_traits<std::chrono::steady_clock>,
                                      NodeExecutor>
        _idleCheck{context};
};

}  // namespace Zonko::Rooms
