/*
 * Runs an Asio context, either by its own run() or by turns that block only after `poll` without
 * work.
 */
#include "rooms/PollingRun.h"

namespace Zonko::Rooms {

void RunPolling(boost::asio::io_context& context, std::chrono::microseconds poll) {
    if (poll.count() == 0) {
        context.run();
        return;
    }
    RunTurns(poll, [&] { return context.stopped(); },
             [&](bool sleep) { return (sleep ? context.run_one() : context.poll()) > 0; });
}

}  // namespace Zonko::Rooms
