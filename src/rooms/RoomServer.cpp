#include "rooms/RoomServer.h"

#include <chrono>
#include <deque>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

namespace Zonko::Rooms {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

constexpr auto kSweepEvery = std::chrono::milliseconds(50);
constexpr auto kIdleTimeout = std::chrono::seconds(20);
constexpr auto kGoodbyeGrace = std::chrono::seconds(1);
// A client that reads this far behind is not playing any more; it is dropped rather than buffered.
constexpr size_t kMostQueuedFrames = 8192;

// One client's WebSocket. Everything runs on the session's strand; the hub only queues frames here.
class Session final : public IPeer, public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::shared_ptr<RoomHub> hub, std::shared_ptr<const FrameServices> services,
            std::shared_ptr<std::atomic<int>> live)
        : _ws(std::move(socket)), _hub(std::move(hub)), _services(std::move(services)), _live(std::move(live)) {
        ++*_live;
    }
    ~Session() override { --*_live; }

    void Run() {
        _ws.binary(true);
        _ws.read_message_max(static_cast<size_t>(_hub->settings().maxMessageBytes));
        websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.idle_timeout = kIdleTimeout;
        timeouts.keep_alive_pings = true;
        _ws.set_option(timeouts);
        _ws.async_accept(beast::bind_front_handler(&Session::OnAccepted, shared_from_this()));
    }

    void Deliver(SharedFrame frame) override {
        net::post(_ws.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
            self->Queue(std::move(frame));
        });
    }

    void Close() override {
        net::post(_ws.get_executor(), [self = shared_from_this()] {
            self->_closing = true;
            if (!self->_writing) self->CloseNow();
        });
    }

private:
    void OnAccepted(beast::error_code error) {
        if (error) return;
        _id = _hub->Attach(shared_from_this());
        _attached = true;
        Read();
    }

    void Read() {
        _ws.async_read(_buffer, beast::bind_front_handler(&Session::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code error, size_t) {
        if (error) {
            if (error == websocket::error::message_too_big)
                _hub->Drop(_id, DisconnectCause::ProtocolError,
                           fmt::format("a frame of more than {} bytes", _hub->settings().maxMessageBytes));
            return Gone();
        }
        if (!_ws.got_binary()) {
            _hub->Drop(_id, DisconnectCause::ProtocolError, "a text frame");
            return Gone();
        }
        const auto data = _buffer.cdata();
        const std::span<const uint8_t> frame{static_cast<const uint8_t*>(data.data()), data.size()};
        if (auto* service = ServiceOf(frame))
            service->Receive(_id, *this, frame);
        else
            _hub->Receive(_id, frame);
        _buffer.consume(_buffer.size());
        Read();
    }

    IFrameService* ServiceOf(std::span<const uint8_t> frame) const {
        if (frame.empty()) return nullptr;
        const auto it = _services->find(frame[0]);
        return it == _services->end() ? nullptr : it->second.get();
    }

    void Gone() {
        if (_attached) {
            _hub->Detach(_id);
            for (const auto& [byte, service] : *_services) service->Detach(_id);
        }
        _attached = false;
    }

    void Queue(SharedFrame frame) {
        if (_closing) return;
        if (_queue.size() >= kMostQueuedFrames) {
            _queue.clear();
            _hub->Drop(_id, DisconnectCause::ConnectionLost, "reads too slowly (its queue is full)");
            return;
        }
        _queue.push_back(std::move(frame));
        if (!_writing) Write();
    }

    void Write() {
        _writing = true;
        _ws.async_write(net::buffer(*_queue.front()), beast::bind_front_handler(&Session::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        _writing = false;
        if (error) {
            _queue.clear();
            return;
        }
        _queue.pop_front();
        if (!_queue.empty()) return Write();
        if (_closing) CloseNow();
    }

    void CloseNow() {
        if (_closeSent || !_ws.is_open()) return;
        _closeSent = true;
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> _ws;
    std::shared_ptr<RoomHub> _hub;
    std::shared_ptr<const FrameServices> _services;
    std::shared_ptr<std::atomic<int>> _live;
    beast::flat_buffer _buffer;
    std::deque<SharedFrame> _queue;
    PeerId _id = 0;
    bool _attached = false;
    bool _writing = false;
    bool _closing = false;
    bool _closeSent = false;
};

}  // namespace

struct RoomServer::Io {
    net::io_context context;
    // The acceptor and the sweep timer are touched from their handlers and from Stop: one strand for both.
    net::strand<net::io_context::executor_type> strand = net::make_strand(context);
    tcp::acceptor acceptor{strand};
    net::steady_timer sweep{strand};
    std::shared_ptr<std::atomic<int>> liveSessions = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<net::executor_work_guard<net::io_context::executor_type>> work;
};

RoomServer::RoomServer(ServerSettings settings, LogSink log)
    : _io(std::make_unique<Io>()), _hub(std::make_shared<RoomHub>(std::move(settings), log)), _log(std::move(log)) {}

RoomServer::~RoomServer() { Stop(); }

namespace {

void Accept(net::io_context& context, tcp::acceptor& acceptor, std::shared_ptr<RoomHub> hub,
            std::shared_ptr<const FrameServices> services, std::shared_ptr<std::atomic<int>> live) {
    acceptor.async_accept(net::make_strand(context),
                          [&context, &acceptor, hub, services, live](beast::error_code error, tcp::socket socket) {
                              if (error == net::error::operation_aborted || !acceptor.is_open()) return;
                              if (!error) {
                                  socket.set_option(tcp::no_delay(true));
                                  std::make_shared<Session>(std::move(socket), hub, services, live)->Run();
                              }
                              Accept(context, acceptor, hub, services, live);
                          });
}

void Sweep(net::steady_timer& timer, std::shared_ptr<RoomHub> hub) {
    timer.expires_after(kSweepEvery);
    timer.async_wait([&timer, hub](beast::error_code error) {
        if (error) return;
        hub->Sweep();
        Sweep(timer, hub);
    });
}

}  // namespace

std::string RoomServer::Start(const ServiceAddress& listen, std::shared_ptr<IRoomDirectory> directory,
                              std::string advertise) {
    beast::error_code error;
    const auto ip = net::ip::make_address(listen.host, error);
    if (error) return fmt::format("cannot listen on {}: not an IP address", listen.host);
    const tcp::endpoint endpoint(ip, listen.port);
    auto& acceptor = _io->acceptor;
    if (acceptor.open(endpoint.protocol(), error); !error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error) {
        acceptor.close();
        return fmt::format("cannot listen on {}: {}", ServiceAddress{listen.host, listen.port}.ToUrl(), error.message());
    }
    if (directory)
        _hub->UseDirectory(std::move(directory),
                           advertise.empty() ? ServiceAddress{listen.host, port()}.ToUrl() : std::move(advertise));
    Accept(_io->context, acceptor, _hub, _services, _io->liveSessions);
    Sweep(_io->sweep, _hub);
    _io->work = std::make_unique<net::executor_work_guard<net::io_context::executor_type>>(_io->context.get_executor());
    int threads = _hub->settings().ioThreads;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { _io->context.run(); });
    return {};
}

uint16_t RoomServer::port() const {
    beast::error_code error;
    const auto endpoint = _io->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void RoomServer::Stop() {
    if (_stopped.exchange(true)) return;
    if (_threads.empty()) return;
    net::post(_io->strand, [this] {
        beast::error_code ignored;
        _io->acceptor.close(ignored);
        _io->sweep.cancel();
    });
    _hub->Shutdown();
    const auto deadline = std::chrono::steady_clock::now() + kGoodbyeGrace;
    while (*_io->liveSessions > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    _io->work.reset();
    _io->context.stop();
    for (auto& thread : _threads) thread.join();
    _threads.clear();
}

void RoomServer::Serve(WireService service, std::shared_ptr<IFrameService> frames) {
    (*_services)[static_cast<uint8_t>(service)] = std::move(frames);
}

void RoomServer::RunUntilSignal() {
    net::io_context signals;
    net::signal_set set(signals, SIGTERM, SIGINT);
    set.async_wait([this](beast::error_code, int signal) {
        _log(fmt::format("stopping on signal {}", signal));
    });
    signals.run();
    Stop();
}

}  // namespace Zonko::Rooms
