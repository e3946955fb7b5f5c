#include "rooms/PollingRun.h"

namespace Zonko::Rooms {

void RunPolling(boost::asio::io_context& context, std::chrono::microseconds poll) {
    if (poll.count() == 0) {
        context.run();
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto busyAt = Clock::now();
    while (!context.stopped()) {
        const auto now = Clock::now();
        if (context.poll() > 0)
            busyAt = now;
        else if (now - busyAt >= poll && context.run_one() > 0)
            busyAt = Clock::now();
    }
}

}  // namespace Zonko::Rooms
