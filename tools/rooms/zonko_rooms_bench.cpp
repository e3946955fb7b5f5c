// zonko-rooms-bench: a load generator for the room service (docs/rooms.md).
//
//   zonko-rooms-bench --url ws://HOST:PORT [--url …] --clients N --seconds S [--rate EVENTS_PER_SECOND]
//
// Opens N clients spread over the given nodes, pairs them into N/2 rooms through the service's own random
// matchmaking (join a random room, create one when there is none), and relays events for S seconds: in
// each room the joiner sends a numbered event and the creator answers it, which times one round trip.
// Without --rate each room keeps one event in flight; with it the rooms together send about that many
// events a second. Prints one JSON object on one line at the end.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "rooms/OpenFileLimit.h"
#include "rooms/PollingRun.h"
#include "rooms/Protocol.h"
#include "rooms/ServiceAddress.h"

using namespace Zonko::Rooms;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using BenchClock = std::chrono::steady_clock;
using Executor = net::io_context::executor_type;
using BenchStream = beast::basic_stream<tcp, Executor>;
using Timer = net::basic_waitable_timer<BenchClock, net::wait_traits<BenchClock>, Executor>;

namespace {

constexpr uint8_t kPing = 0;
constexpr uint8_t kPong = 1;
const Properties kRandomType{{"type", "random"}};
constexpr RoomOptions kGameRoom{2, true, true, 1000, 0};

class BenchClient;

struct Totals {
    std::atomic<int> connected{0};
    std::atomic<int> rooms{0};  // rooms holding two players (counted by their creators)
    std::atomic<int> errors{0};
    std::atomic<bool> measuring{false};
    std::atomic<bool> stopping{false};
    // Clients that moved to the node hosting their room (several nodes).
    std::mutex movedMutex;
    std::vector<std::shared_ptr<BenchClient>> moved;
};

// One bench client: connects, says hello, finds its room and then pings or answers. It lives on one
// generator thread's own event loop, as its partner usually does not: nothing it does waits on a lock
// another thread holds.
class BenchClient : public std::enable_shared_from_this<BenchClient> {
public:
    // `room`: a room another node sent this client to; empty: find one by random matchmaking.
    BenchClient(net::io_context& context, ServiceAddress address, Totals& totals, double pingsPerSecond,
                std::string room = {})
        : _context(context), _ws(context.get_executor()), _timer(context.get_executor()), _address(std::move(address)),
          _totals(totals), _pingsPerSecond(pingsPerSecond), _room(std::move(room)) {}

    void Start(const tcp::resolver::results_type& endpoints) {
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(_ws).async_connect(endpoints, [self = shared_from_this()](beast::error_code error, auto) {
            self->OnConnected(error);
        });
    }

    void Start(const tcp::endpoint& endpoint) {
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(_ws).async_connect(endpoint, [self = shared_from_this()](beast::error_code error) {
            self->OnConnected(error);
        });
    }

private:
    void OnConnected(beast::error_code error) {
        if (error) return Error();
        beast::get_lowest_layer(_ws).socket().set_option(tcp::no_delay(true));
        _ws.async_handshake(_address.host, "/", [self = shared_from_this()](beast::error_code handshake) {
            if (handshake) return self->Error();
            beast::get_lowest_layer(self->_ws).expires_never();
            self->_ws.binary(true);
            // The generator's masks need no secrecy, and the secure generator would cost it time it
            // should spend keeping the node busy.
            self->_ws.secure_prng(false);
            self->Send(Writer(Op::Hello).str("zonko-test").str("2.0").str("").str("").take());
            self->Read();
        });
    }

public:
    // The round trips this client timed, in microseconds, and the events it received while measuring
    // (read once the threads have stopped).
    const std::vector<uint32_t>& rtts() const { return _rtts; }
    int64_t events() const { return _events; }

    // Ends the client (on its strand).
    void Stop() {
        net::post(_ws.get_executor(), [self = shared_from_this()] {
            self->_timer.cancel();
            if (self->_ws.is_open()) self->_ws.async_close(websocket::close_code::normal, [self](beast::error_code) {});
        });
    }

private:
    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                if (!self->_totals.stopping && !self->_moved) self->Error();
                return;
            }
            const auto data = self->_buffer.cdata();
            Reader in({static_cast<const uint8_t*>(data.data()), data.size()});
            self->Handle(in);
            self->_buffer.consume(self->_buffer.size());
            self->Read();
        });
    }

    void Handle(Reader& in) {
        switch (in.op()) {
            case Op::Welcome:
                if (!_room.empty()) return Send(Writer(Op::JoinRoom).str(_room).take());
                ++_totals.connected;
                return Send(Writer(Op::JoinRandom).u8(2).properties(kRandomType).take());
            case Op::Redirect: {
                const std::string node = in.str();
                return MoveTo(node, in.str());
            }
            case Op::OpFailed:
                if (static_cast<Op>(in.u8()) == Op::JoinRandom || !_room.empty())
                    return Send(Writer(Op::CreateRoom).str("").options(kGameRoom).properties(kRandomType).take());
                return Error();
            case Op::RoomCreated: return WaitForPartner();
            case Op::PlayerEntered:
                if (!_counted) ++_totals.rooms;
                _counted = true;
                _paired = true;
                _timer.cancel();
                return;
            case Op::RoomJoined: {
                // A room whose creator has just given up holds nobody to answer: wait like a creator.
                const RoomState room = in.roomState();
                if (std::ranges::count_if(room.players, [](const RoomPlayer& p) { return p.isActive; }) < 2)
                    return WaitForPartner();
                _paired = true;
                return Ping();
            }
            case Op::PlayerLeft:
                // The creator gave up just as this client came in: look again.
                _paired = false;
                return Send(Writer(Op::LeaveRoom).take());
            case Op::RoomLeft:
                // A partner that came in just as this client gave up: that room no longer counts.
                if (_counted) --_totals.rooms;
                _counted = false;
                _paired = false;
                return Send(Writer(Op::JoinRandom).u8(2).properties(kRandomType).take());
            case Op::Event: {
                in.u8();
                const uint8_t code = in.u8();
                const EventPayload payload = in.payload();
                if (_totals.measuring) ++_events;
                if (code == kPing) return Send(Writer(Op::RaiseEvent).u8(kPong).payload(payload).take());
                if (code == kPong) return Ponged();
                return;
            }
            case Op::Refused:
            case Op::Disconnect: return Error();
            default: return;
        }
    }

    // Two clients that ask at the same moment both create a room: a creator left alone for a while
    // leaves and asks again, as a player would.
    void WaitForPartner() {
        std::uniform_int_distribution<int> waitMs(100, 400);
        _timer.expires_after(std::chrono::milliseconds(waitMs(_random)));
        _timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error && !self->_paired) self->Send(Writer(Op::LeaveRoom).take());
        });
    }

    void MoveTo(const std::string& node, const std::string& room) {
        const auto address = ParseServiceAddress(node);
        beast::error_code error;
        const auto ip = address ? net::ip::make_address(address->host, error) : net::ip::address{};
        if (!address || error) return Error();
        auto moved = std::make_shared<BenchClient>(_context, *address, _totals, _pingsPerSecond, room);
        moved->Start(tcp::endpoint(ip, address->port));
        {
            std::lock_guard lock(_totals.movedMutex);
            _totals.moved.push_back(moved);
        }
        _moved = true;
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    void Ping() {
        if (_totals.stopping || !_paired) return;
        _sentAt = BenchClock::now();
        Send(Writer(Op::RaiseEvent).u8(kPing).payload(int32_t{++_sequence}).take());
    }

    void Ponged() {
        if (_totals.measuring) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(BenchClock::now() - _sentAt).count();
            _rtts.push_back(static_cast<uint32_t>(micros));
        }
        if (_pingsPerSecond <= 0) return Ping();
        _nextPing += std::chrono::duration_cast<BenchClock::duration>(std::chrono::duration<double>(1.0 / _pingsPerSecond));
        if (_nextPing < BenchClock::now()) _nextPing = BenchClock::now();
        _timer.expires_at(_nextPing);
        _timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Ping();
        });
    }

    void Send(Frame frame) {
        _queue.push_back(std::move(frame));
        if (_queue.size() == 1) Write();
    }

    void Write() {
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            self->_queue.pop_front();
            if (!self->_queue.empty()) self->Write();
        });
    }

    void Error() {
        if (!_failed) ++_totals.errors;
        _failed = true;
    }

    net::io_context& _context;
    websocket::stream<BenchStream> _ws;
    Timer _timer;
    ServiceAddress _address;
    Totals& _totals;
    double _pingsPerSecond;
    std::string _room;
    beast::flat_buffer _buffer;
    std::deque<Frame> _queue;
    bool _paired = false;
    bool _counted = false;  // this client counted its room as paired
    bool _moved = false;
    std::minstd_rand _random{std::random_device{}()};
    bool _failed = false;
    int32_t _sequence = 0;
    BenchClock::time_point _sentAt{};
    BenchClock::time_point _nextPing = BenchClock::now();
    std::vector<uint32_t> _rtts;
    int64_t _events = 0;
};

// The processor time a process on this machine has used so far, in seconds; nothing when it cannot be read.
std::optional<double> ProcessorSeconds(int pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The fields after the command's closing parenthesis, from the state on: user time is the 12th, system time the 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) user = std::stod(field);
        if (i == 13) system = std::stod(field);
    }
    if (!fields) return std::nullopt;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

uint32_t Percentile(std::vector<uint32_t>& values, double fraction) {
    if (values.empty()) return 0;
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zonko-rooms-bench: pairs clients through the room service and times their events"};
    std::vector<std::string> urls;
    int clients = 2;
    double seconds = 5;
    double rate = 0;
    int threads = 4;
    int pollMicroseconds = 0;
    std::vector<int> nodePids;
    app.add_option("--url", urls, "ws://HOST:PORT of a node (repeat for several)")->required();
    app.add_option("--clients", clients, "clients to open (paired into clients/2 rooms)")->required()->check(CLI::Range(2, 1'000'000));
    app.add_option("--seconds", seconds, "seconds to relay events for")->required()->check(CLI::Range(0.1, 3600.0));
    app.add_option("--rate", rate, "events a second over all rooms (default: one in flight per room)")->check(CLI::Range(0.0, 1e9));
    app.add_option("--threads", threads, "I/O threads of the generator")->capture_default_str()->check(CLI::Range(1, 64));
    app.add_option("--poll", pollMicroseconds,
                   "microseconds each generator thread polls after doing work before it sleeps (default 0: it sleeps)")
        ->check(CLI::Range(0, 100'000));
    app.add_option("--node-pid", nodePids,
                   "process id of a node on this machine (repeat for several): adds the cores the nodes used while "
                   "measuring and the events a second per core")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    std::vector<ServiceAddress> nodes;
    for (const auto& url : urls) {
        auto address = ParseServiceAddress(url);
        if (!address) {
            std::cerr << "zonko-rooms-bench: --url " << url << ": must be ws://HOST:PORT\n";
            return 1;
        }
        nodes.push_back(*address);
    }
    // Besides a socket a client: the standard streams, and each event loop's epoll, wake-up and timer files.
    const uint64_t spareFiles = 3 + 3 * (uint64_t(threads) + 1) + 8;
    if (const uint64_t files = RaiseOpenFileLimit(uint64_t(clients) + spareFiles); files < uint64_t(clients) + spareFiles) {
        std::cerr << fmt::format("zonko-rooms-bench: this process may open at most {} files (its hard limit, which only a "
                                 "process with CAP_SYS_RESOURCE may raise), so at most {} clients, not {}\n",
                                 files, files > spareFiles ? files - spareFiles : 0, clients);
        return 1;
    }

    Totals totals;
    const int rooms = clients / 2;
    // Each room's pinger sends rate/2 pings a second between all rooms (every ping is answered).
    const double pingsPerSecond = rate > 0 ? rate / 2 / rooms : 0;
    std::vector<tcp::resolver::results_type> endpoints;
    {
        net::io_context resolving;
        tcp::resolver resolver(resolving);
        for (const auto& node : nodes) endpoints.push_back(resolver.resolve(node.host, std::to_string(node.port)));
    }

    // One event loop a thread, so a client's handlers never hop threads or wait on another's lock.
    std::vector<std::unique_ptr<net::io_context>> loops;
    std::vector<net::executor_work_guard<Executor>> work;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        loops.push_back(std::make_unique<net::io_context>(1));
        work.push_back(net::make_work_guard(*loops.back()));
        pool.emplace_back([&loop = *loops.back(), poll = std::chrono::microseconds(pollMicroseconds)] { RunPolling(loop, poll); });
    }

    // Connect in waves so the nodes' accept queues keep up; a client goes to node i mod nodes.
    std::vector<std::shared_ptr<BenchClient>> all;
    constexpr int kWave = 500;
    const auto connectDeadline = BenchClock::now() + std::chrono::seconds(120);
    for (int i = 0; i < clients; ++i) {
        const size_t node = static_cast<size_t>(i) % nodes.size();
        net::io_context& loop = *loops[static_cast<size_t>(i) % loops.size()];
        all.push_back(std::make_shared<BenchClient>(loop, nodes[node], totals, pingsPerSecond));
        all.back()->Start(endpoints[node]);
        if ((i + 1) % kWave == 0)
            while (totals.connected + totals.errors < i + 1 - kWave && BenchClock::now() < connectDeadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (totals.rooms + totals.errors < rooms && BenchClock::now() < connectDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const auto nodesProcessorSeconds = [&nodePids] {
        double busy = 0;
        for (const int pid : nodePids) busy += ProcessorSeconds(pid).value_or(0);
        return busy;
    };
    const double nodesBusyBefore = nodesProcessorSeconds();
    totals.measuring = true;
    const auto start = BenchClock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    totals.measuring = false;
    const double measured = std::chrono::duration<double>(BenchClock::now() - start).count();
    const double nodesBusy = nodesProcessorSeconds() - nodesBusyBefore;
    totals.stopping = true;
    for (auto& client : all) client->Stop();
    {
        std::lock_guard lock(totals.movedMutex);
        for (auto& client : totals.moved) client->Stop();
        all.insert(all.end(), totals.moved.begin(), totals.moved.end());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    work.clear();
    for (auto& loop : loops) loop->stop();
    for (auto& thread : pool) thread.join();

    std::vector<uint32_t> rtts;
    int64_t events = 0;
    for (auto& client : all) {
        rtts.insert(rtts.end(), client->rtts().begin(), client->rtts().end());
        events += client->events();
    }
    std::string nodeLoad;
    if (!nodePids.empty() && nodesBusy > 0)
        nodeLoad = fmt::format(R"(, "node_cores": {:.2f}, "events_per_second_per_core": {:.0f})", nodesBusy / measured,
                               static_cast<double>(events) / nodesBusy);
    std::cout << fmt::format(
                     R"({{"connected": {}, "rooms": {}, "events": {}, "events_per_second": {:.0f}, "rtt_p50_us": {}, "rtt_p99_us": {}, "errors": {}{}}})",
                     totals.connected.load(), totals.rooms.load(), events, static_cast<double>(events) / measured,
                     Percentile(rtts, 0.5), Percentile(rtts, 0.99), totals.errors.load(), nodeLoad)
              << std::endl;
    return 0;
}
