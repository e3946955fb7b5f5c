#pragma once
// Runs an Asio event loop that, after doing work, polls for a while before it sleeps in the kernel:
// on a machine where waking a sleeping thread costs about 100 µs, a reply that comes within the
// polling time is handled without one.

#include <chrono>

#include <boost/asio/io_context.hpp>

namespace Zonko::Rooms {

// Runs `context` on the calling thread until it is stopped. `poll` 0: sleeps whenever it is idle.
void RunPolling(boost::asio::io_context& context, std::chrono::microseconds poll);

}  // namespace Zonko::Rooms
