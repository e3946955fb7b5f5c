/*
 * Runs a room node's threads: one listener thread accepts connections, has them upgraded and
 * sweeps the hub, while each NodeLoop has a thread of its own. Every accepted socket goes through
 * UpgradeToWebSocket, whose result, with any bytes that came early, is handed to a loop along with
 * the hub and the frame services. Start binds before it launches any thread, so a failed bind
 * leaves nothing to join. Stop takes things down in order: listener, hub, a short wait for live
 * sessions, loops, threads.
 */
#include "rooms/RoomServer.h"

#include <chrono>

#include <boost/asio.hpp>
#include <fmt/format.h>

#include "rooms/NodeLoop.h"
#include "rooms/NodeUpgrade.h"

namespace Zonko::Rooms {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

using Executor = ListenerExecutor;
using Socket = ListenerSocket;
using Acceptor = net::basic_socket_acceptor<tcp, Executor>;
using Timer = net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>, Executor>;

// Sets roughly how late the hub may notice that a time limit has run out.
constexpr auto kSweepEvery = std::chrono::milliseconds(50);
// Stop waits no longer than this for sessions to end, so a client that stays connected cannot hold
// up the shutdown.
constexpr auto kGoodbyeGrace = std::chrono::seconds(1);
// Out of open files, the listener waits this long for sockets to close before it accepts again.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

std::vector<std::unique_ptr<NodeLoop>> MakeLoops(int count, std::chrono::milliseconds idleTimeout) {
    std::vector<std::unique_ptr<NodeLoop>> loops;
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<NodeLoop>(idleTimeout));
    return loops;
}

}  // namespace

// The listener, the upgrades and the sweep run on a thread of their own, so they need no lock between
// their handlers; upgraded connections go to the loops in turn.
struct RoomServer::Io {
    // Fields are initialised in the order they are declared: idleTimeout is read from roomHub
    // before the move into hub empties it, and is ready when the loops are built. Reordering them
    // would break this.
    Io(int threads, std::shared_ptr<RoomHub> roomHub, std::shared_ptr<const FrameServices> frameServices, LogSink logSink)
        : idleTimeout(roomHub->settings().idleTimeoutMilliseconds), loops(MakeLoops(threads, idleTimeout)),
          hub(std::move(roomHub)), services(std::move(frameServices)), log(std::move(logSink)) {}

    void Accept() {
        acceptor.async_accept([this](boost::system::error_code error, Socket socket) {
            // A handler already queued with success when Stop closes the acceptor still finds it
            // closed here and does not accept again.
            if (error == net::error::operation_aborted || !acceptor.is_open()) return;
            if (error) return WaitForFreeFiles(error);
            outOfFilesLogged = false;
            socket.set_option(tcp::no_delay(true), error);
            // With 4 loops, connections 0 to 5 go to loops 0, 1, 2, 3, 0, 1. The captured
            // reference stays good because the loops are heap objects and the vector is not
            // changed after construction.
            NodeLoop& target = *loops[nextLoop++ % loops.size()];
            UpgradeToWebSocket(std::move(socket), idleTimeout, [this, &target](int upgraded, std::vector<uint8_t> early) {
                target.Serve(upgraded, std::move(early), hub, services, liveSessions);
            });
            Accept();
        });
    }

    // Accepting again at once would spin as long as the process has no file to spare.
    void WaitForFreeFiles(boost::system::error_code error) {
        if (!outOfFilesLogged) log(fmt::format("cannot accept connections for now: {}", error.message()));
        outOfFilesLogged = true;
        acceptRetry.expires_after(kAcceptRetry);
        acceptRetry.async_wait([this](boost::system::error_code waited) {
            if (!waited) Accept();
        });
    }

    void Sweep() {
        sweep.expires_after(kSweepEvery);
        // The timer is set again only after the hub's sweep returns, so sweeps never overlap or
        // pile up. Cancelling the timer ends the chain.
        sweep.async_wait([this](boost::system::error_code error) {
            if (error) return;
            hub->Sweep();
            Sweep();
        });
    }

    const std::chrono::milliseconds idleTimeout;
    std::vector<std::unique_ptr<NodeLoop>> loops;
    std::shared_ptr<RoomHub> hub;
    std::shared_ptr<const FrameServices> services;
    LogSink log;
    // Declared before the acceptor and timers that refer to it, so it is destroyed after them.
    net::io_context listener{1};
    // Keeps run() from returning while no handler is pending; Stop releases it.
    net::executor_work_guard<Executor> listening{listener.get_executor()};
    Acceptor acceptor{listener};
    Timer sweep{listener};
    Timer acceptRetry{listener};
    size_t nextLoop = 0;
    bool outOfFilesLogged = false;
    // Passed to the loops with each connection; Stop watches for it to reach zero.
    std::shared_ptr<std::atomic<int>> liveSessions = std::make_shared<std::atomic<int>>(0);
};

RoomServer::RoomServer(ServerSettings settings, LogSink log)
    : _hub(std::make_shared<RoomHub>(std::move(settings), log)), _log(std::move(log)) {
    int threads = _hub->settings().ioThreads;
    // hardware_concurrency may return 0 when the count is unknown. At least one loop must exist,
    // since Accept divides by their number.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    _io = std::make_unique<Io>(threads, _hub, _services, _log);
}

RoomServer::~RoomServer() { Stop(); }

std::string RoomServer::Start(const ServiceAddress& listen, std::shared_ptr<IRoomDirectory> directory,
                              std::string advertise) {
    boost::system::error_code error;
    const auto ip = net::ip::make_address(listen.host, error);
    if (error) return fmt::format("cannot listen on {}: not an IP address", listen.host);
    const tcp::endpoint endpoint(ip, listen.port);
    auto& acceptor = _io->acceptor;
    // Each step runs only if the ones before it succeeded, so error keeps the first failure for
    // the message. The reuse option must be set before bind to have an effect.
    if (acceptor.open(endpoint.protocol(), error); !error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error) {
        acceptor.close();
        return fmt::format("cannot listen on {}: {}", ServiceAddress{listen.host, listen.port}.ToUrl(), error.message());
    }
    // Done after listen, so that port() gives the real port when port 0 was asked for, and before
    // the first accept.
    if (directory)
        _hub->UseDirectory(std::move(directory),
                           advertise.empty() ? ServiceAddress{listen.host, port()}.ToUrl() : std::move(advertise));
    // Both only queue work here; their handlers run once the listener thread starts below.
    _io->Accept();
    _io->Sweep();
    _threads.emplace_back([&listener = _io->listener] { listener.run(); });
    for (auto& loop : _io->loops)
        _threads.emplace_back([&loop = *loop, poll = std::chrono::microseconds(_hub->settings().pollMicroseconds)] {
            loop.Run(poll);
        });
    return {};
}

uint16_t RoomServer::port() const {
    boost::system::error_code error;
    const auto endpoint = _io->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void RoomServer::Stop() {
    if (_stopped.exchange(true)) return;
    if (_threads.empty()) return;
    // The acceptor and timers belong to the listener thread, so they are closed there and not from
    // the caller's.
    net::post(_io->listener, [this] {
        boost::system::error_code ignored;
        _io->acceptor.close(ignored);
        _io->sweep.cancel();
        _io->acceptRetry.cancel();
    });
    _hub->Shutdown();
    const auto deadline = std::chrono::steady_clock::now() + kGoodbyeGrace;
    // The loops must still be running during this wait, or the queued goodbyes would not go out.
    while (*_io->liveSessions > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (auto& loop : _io->loops) loop->Stop();
    _io->listening.reset();
    _io->listener.stop();
    for (auto& thread : _threads) thread.join();
    _threads.clear();
}

// Writes the map that Io already shares, with no lock, hence the need to call it before the
// threads start.
void RoomServer::Serve(WireService service, std::shared_ptr<IFrameService> frames) {
    (*_services)[static_cast<uint8_t>(service)] = std::move(frames);
}

// The signal wait has its own io_context: after its one handler has run there is no work left,
// run() returns and Stop follows on this thread.
void RoomServer::RunUntilSignal() {
    net::io_context signals;
    net::signal_set set(signals, SIGTERM, SIGINT);
    set.async_wait([this](boost::system::error_code, int signal) {
        _log(fmt::format("stopping on signal {}", signal));
    });
    signals.run();
    Stop();
}

}  // namespace Zonko::Rooms
