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
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "rooms/OpenFileLimit.h"
#include "rooms/Protocol.h"
#include "rooms/ServiceAddress.h"

using namespace Zonko::Rooms;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using BenchClock = std::chrono::steady_clock;

namespace {

constexpr uint8_t kPing = 0;
constexpr uint8_t kPong = 1;
const Properties kRandomType{{"type", "random"}};
constexpr RoomOptions kGameRoom{2, true, true, 1000, 0};

struct Totals {
    std::atomic<int> connected{0};
    std::atomic<int> rooms{0};  // rooms holding two players (counted by their creators)
    std::atomic<int64_t> events{0};
    std::atomic<int> errors{0};
    std::atomic<bool> measuring{false};
    std::atomic<bool> stopping{false};
    std::mutex rttMutex;
    std::vector<uint32_t> rttMicros;
};

// One bench client: connects, says hello, finds its room and then pings or answers.
class BenchClient : public std::enable_shared_from_this<BenchClient> {
public:
    BenchClient(net::io_context& context, ServiceAddress address, Totals& totals, double pingsPerSecond)
        : _ws(net::make_strand(context)), _timer(_ws.get_executor()), _address(std::move(address)), _totals(totals),
          _pingsPerSecond(pingsPerSecond) {}

    void Start(const tcp::resolver::results_type& endpoints) {
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(_ws).async_connect(endpoints, [self = shared_from_this()](beast::error_code error, auto) {
            if (error) return self->Error();
            beast::get_lowest_layer(self->_ws).socket().set_option(tcp::no_delay(true));
            self->_ws.async_handshake(self->_address.host, "/", [self](beast::error_code handshake) {
                if (handshake) return self->Error();
                beast::get_lowest_layer(self->_ws).expires_never();
                self->_ws.binary(true);
                // The generator's masks need no secrecy, and the secure generator would cost it time it
                // should spend keeping the node busy.
                self->_ws.secure_prng(false);
                self->Send(Writer(Op::Hello).str("zonko-test").str("2.0").str("").str("").take());
                self->Read();
            });
        });
    }

    // The round trips this client timed, in microseconds (read once the threads have stopped).
    const std::vector<uint32_t>& rtts() const { return _rtts; }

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
                if (!self->_totals.stopping) self->Error();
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
                ++_totals.connected;
                return Send(Writer(Op::JoinRandom).u8(2).properties(kRandomType).take());
            case Op::OpFailed:
                if (static_cast<Op>(in.u8()) == Op::JoinRandom)
                    return Send(Writer(Op::CreateRoom).str("").options(kGameRoom).properties(kRandomType).take());
                return Error();
            case Op::RoomCreated: return WaitForPartner();
            case Op::PlayerEntered:
                _paired = true;
                _timer.cancel();
                ++_totals.rooms;
                return;
            case Op::RoomJoined:
                _paired = true;
                return Ping();
            case Op::PlayerLeft:
                // The creator gave up just as this client came in: look again.
                _paired = false;
                return Send(Writer(Op::LeaveRoom).take());
            case Op::RoomLeft: return Send(Writer(Op::JoinRandom).u8(2).properties(kRandomType).take());
            case Op::Event: {
                in.u8();
                const uint8_t code = in.u8();
                const EventPayload payload = in.payload();
                if (_totals.measuring) ++_totals.events;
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

    websocket::stream<beast::tcp_stream> _ws;
    net::steady_timer _timer;
    ServiceAddress _address;
    Totals& _totals;
    double _pingsPerSecond;
    beast::flat_buffer _buffer;
    std::deque<Frame> _queue;
    bool _paired = false;
    std::minstd_rand _random{std::random_device{}()};
    bool _failed = false;
    int32_t _sequence = 0;
    BenchClock::time_point _sentAt{};
    BenchClock::time_point _nextPing = BenchClock::now();
    std::vector<uint32_t> _rtts;
};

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
    app.add_option("--url", urls, "ws://HOST:PORT of a node (repeat for several)")->required();
    app.add_option("--clients", clients, "clients to open (paired into clients/2 rooms)")->required()->check(CLI::Range(2, 1'000'000));
    app.add_option("--seconds", seconds, "seconds to relay events for")->required()->check(CLI::Range(0.1, 3600.0));
    app.add_option("--rate", rate, "events a second over all rooms (default: one in flight per room)")->check(CLI::Range(0.0, 1e9));
    app.add_option("--threads", threads, "I/O threads of the generator")->capture_default_str()->check(CLI::Range(1, 64));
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
    constexpr uint64_t kSpareFiles = 64;
    if (const uint64_t files = RaiseOpenFileLimit(uint64_t(clients) + kSpareFiles); files < uint64_t(clients) + kSpareFiles) {
        std::cerr << "zonko-rooms-bench: only " << files << " open files allowed, fewer than " << clients << " clients\n";
        return 1;
    }

    net::io_context context;
    auto work = net::make_work_guard(context);
    Totals totals;
    const int rooms = clients / 2;
    // Each room's pinger sends rate/2 pings a second between all rooms (every ping is answered).
    const double pingsPerSecond = rate > 0 ? rate / 2 / rooms : 0;
    std::vector<tcp::resolver::results_type> endpoints;
    tcp::resolver resolver(context);
    for (const auto& node : nodes) endpoints.push_back(resolver.resolve(node.host, std::to_string(node.port)));

    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back([&] { context.run(); });

    // Connect in waves so the nodes' accept queues keep up; a client goes to node i mod nodes.
    std::vector<std::shared_ptr<BenchClient>> all;
    constexpr int kWave = 500;
    const auto connectDeadline = BenchClock::now() + std::chrono::seconds(120);
    for (int i = 0; i < clients; ++i) {
        const size_t node = static_cast<size_t>(i) % nodes.size();
        all.push_back(std::make_shared<BenchClient>(context, nodes[node], totals, pingsPerSecond));
        all.back()->Start(endpoints[node]);
        if ((i + 1) % kWave == 0)
            while (totals.connected + totals.errors < i + 1 - kWave && BenchClock::now() < connectDeadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (totals.rooms + totals.errors < rooms && BenchClock::now() < connectDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    totals.measuring = true;
    const auto start = BenchClock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    totals.measuring = false;
    const double measured = std::chrono::duration<double>(BenchClock::now() - start).count();
    totals.stopping = true;
    for (auto& client : all) client->Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    work.reset();
    context.stop();
    for (auto& thread : pool) thread.join();

    std::vector<uint32_t> rtts;
    for (auto& client : all) rtts.insert(rtts.end(), client->rtts().begin(), client->rtts().end());
    const int64_t events = totals.events;
    std::cout << fmt::format(
                     R"({{"connected": {}, "rooms": {}, "events": {}, "events_per_second": {:.0f}, "rtt_p50_us": {}, "rtt_p99_us": {}, "errors": {}}})",
                     totals.connected.load(), totals.rooms.load(), events, static_cast<double>(events) / measured,
                     Percentile(rtts, 0.5), Percentile(rtts, 0.99), totals.errors.load())
              << std::endl;
    return 0;
}
