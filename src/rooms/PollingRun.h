#pragma once
// Event loops that, after doing work, poll for a while before they sleep in the kernel: on a machine
// where waking a sleeping thread costs about 100 µs, a reply that comes within the polling time is
// handled without one.

#include <chrono>

#include <boost/asio/io_context.hpp>

namespace Zonko::Rooms {

// Runs turns until `stopped()` holds. `turn(sleep)` serves what is ready, first sleeping until
// something is when `sleep` holds, and says whether there was work; after work the turns go on
// without sleeping for `poll`.
template <typename Stopped, typename Turn>
void RunTurns(std::chrono::microseconds poll, Stopped stopped, Turn turn) {
    auto busyAt = std::chrono::steady_clock::now();
    while (!stopped()) {
        if (turn(std::chrono::steady_clock::now() - busyAt >= poll)) busyAt = std::chrono::steady_clock::now();
    }
}

// Runs `context` on the calling thread until it is stopped. `poll` 0: sleeps whenever it is idle.
void RunPolling(boost::asio::io_context& context, std::chrono::microseconds poll);

}  // namespace Zonko::Rooms
