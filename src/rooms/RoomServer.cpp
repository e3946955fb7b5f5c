#include "rooms/RoomServer.h"

#include <chrono>
#include <deque>
#include <mutex>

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

using Executor = net::io_context::executor_type;
using Socket = net::basic_stream_socket<tcp, Executor>;
using Acceptor = net::basic_socket_acceptor<tcp, Executor>;
using Timer = net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>, Executor>;

constexpr auto kSweepEvery = std::chrono::milliseconds(50);
constexpr auto kIdleTimeout = std::chrono::seconds(20);
constexpr auto kGoodbyeGrace = std::chrono::seconds(1);
// Out of open files, the listener waits this long for sockets to close before it accepts again.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);
// A client that reads this far behind is not playing any more; it is dropped rather than buffered.
constexpr size_t kMostQueuedFrames = 8192;

// One client's WebSocket, owned by the handlers of the one I/O thread it was accepted onto, which runs
// everything it does. Other threads reach it only through posts that do not keep it alive, so an I/O
// thread's context, when it goes, takes its own sessions with it.
class Session final : public IPeer, public std::enable_shared_from_this<Session> {
public:
    Session(Socket socket, std::shared_ptr<RoomHub> hub, std::shared_ptr<const FrameServices> services,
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

    // The hub calls from any thread with its lock held, so the frames queue in the hub's order; one post
    // to the session's thread starts a write for all the frames that come before it runs.
    void Deliver(SharedFrame frame) override {
        std::lock_guard lock(_queueMutex);
        if (_closing || _overflowed) return;
        if (_queue.size() >= kMostQueuedFrames) return DropSlowReader();
        _queue.push_back(std::move(frame));
        if (_writing) return;
        _writing = true;
        net::post(_ws.get_executor(), [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->WriteNext();
        });
    }

    Executor get_executor() { return _ws.get_executor(); }

    void Close() override {
        net::post(_ws.get_executor(), [weak = weak_from_this()] {
            const auto self = weak.lock();
            if (!self) return;
            bool idle = false;
            {
                std::lock_guard lock(self->_queueMutex);
                self->_closing = true;
                idle = !self->_writing;
            }
            if (idle) self->CloseNow();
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

    // A reader that lets this many frames pile up reads nothing any more, its goodbye included: its
    // socket is closed outright rather than after a write that may never finish. Called with the queue
    // locked, and maybe the hub: the drop itself runs in a handler of its own.
    void DropSlowReader() {
        _overflowed = true;
        _queue.clear();
        net::post(_ws.get_executor(), [self = shared_from_this()] {
            self->_hub->Drop(self->_id, DisconnectCause::ConnectionLost, "reads too slowly (its queue is full)");
            beast::error_code ignored;
            self->_ws.next_layer().close(ignored);
        });
    }

    // Writes the oldest queued frame, or ends the writing (and closes the connection when asked to).
    void WriteNext() {
        bool close = false;
        {
            std::lock_guard lock(_queueMutex);
            if (_queue.empty() || _overflowed) {
                _writing = false;
                close = _closing;
            } else {
                _inFlight = std::move(_queue.front());
                _queue.pop_front();
            }
        }
        if (!_inFlight) {
            if (close) CloseNow();
            return;
        }
        _ws.async_write(net::buffer(*_inFlight), beast::bind_front_handler(&Session::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        _inFlight.reset();
        if (!error) return WriteNext();
        // The connection is going; its read ends it.
        std::lock_guard lock(_queueMutex);
        _queue.clear();
        _closing = true;
    }

    void CloseNow() {
        if (_closeSent || !_ws.is_open()) return;
        _closeSent = true;
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<Socket> _ws;
    std::shared_ptr<RoomHub> _hub;
    std::shared_ptr<const FrameServices> _services;
    std::shared_ptr<std::atomic<int>> _live;
    beast::flat_buffer _buffer;
    std::mutex _queueMutex;
    std::deque<SharedFrame> _queue;  // guarded by _queueMutex, as are the three flags after it
    bool _writing = false;           // a write is out or about to start
    bool _overflowed = false;
    bool _closing = false;
    SharedFrame _inFlight;  // the frame being written (the session's thread only)
    PeerId _id = 0;
    bool _attached = false;
    bool _closeSent = false;
};

// One I/O thread's own event loop: its sessions never wait on another thread's.
struct Loop {
    net::io_context context{1};
    net::executor_work_guard<Executor> work{context.get_executor()};
};

std::vector<std::unique_ptr<Loop>> MakeLoops(int count) {
    std::vector<std::unique_ptr<Loop>> loops;
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<Loop>());
    return loops;
}

}  // namespace

// The listener and the sweep live on the first loop, so they need no lock between their handlers; new
// connections go to the loops in turn.
struct RoomServer::Io {
    Io(int threads, std::shared_ptr<RoomHub> roomHub, std::shared_ptr<const FrameServices> frameServices, LogSink logSink)
        : loops(MakeLoops(threads)), hub(std::move(roomHub)), services(std::move(frameServices)), log(std::move(logSink)) {}

    void Accept() {
        Loop& target = *loops[nextLoop++ % loops.size()];
        acceptor.async_accept(target.context, [this](beast::error_code error, Socket socket) {
            if (error == net::error::operation_aborted || !acceptor.is_open()) return;
            if (error) return WaitForFreeFiles(error);
            outOfFilesLogged = false;
            socket.set_option(tcp::no_delay(true), error);
            auto session = std::make_shared<Session>(std::move(socket), hub, services, liveSessions);
            net::post(session->get_executor(), [session] { session->Run(); });
            Accept();
        });
    }

    // Accepting again at once would spin as long as the process has no file to spare.
    void WaitForFreeFiles(beast::error_code error) {
        if (!outOfFilesLogged) log(fmt::format("cannot accept connections for now: {}", error.message()));
        outOfFilesLogged = true;
        acceptRetry.expires_after(kAcceptRetry);
        acceptRetry.async_wait([this](beast::error_code waited) {
            if (!waited) Accept();
        });
    }

    void Sweep() {
        sweep.expires_after(kSweepEvery);
        sweep.async_wait([this](beast::error_code error) {
            if (error) return;
            hub->Sweep();
            Sweep();
        });
    }

    std::vector<std::unique_ptr<Loop>> loops;
    std::shared_ptr<RoomHub> hub;
    std::shared_ptr<const FrameServices> services;
    LogSink log;
    Acceptor acceptor{loops.front()->context};
    Timer sweep{loops.front()->context};
    Timer acceptRetry{loops.front()->context};
    size_t nextLoop = 0;
    bool outOfFilesLogged = false;
    std::shared_ptr<std::atomic<int>> liveSessions = std::make_shared<std::atomic<int>>(0);
};

RoomServer::RoomServer(ServerSettings settings, LogSink log)
    : _hub(std::make_shared<RoomHub>(std::move(settings), log)), _log(std::move(log)) {
    int threads = _hub->settings().ioThreads;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    _io = std::make_unique<Io>(threads, _hub, _services, _log);
}

RoomServer::~RoomServer() { Stop(); }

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
    _io->Accept();
    _io->Sweep();
    for (auto& loop : _io->loops) _threads.emplace_back([&context = loop->context] { context.run(); });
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
    net::post(_io->loops.front()->context, [this] {
        beast::error_code ignored;
        _io->acceptor.close(ignored);
        _io->sweep.cancel();
        _io->acceptRetry.cancel();
    });
    _hub->Shutdown();
    const auto deadline = std::chrono::steady_clock::now() + kGoodbyeGrace;
    while (*_io->liveSessions > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (auto& loop : _io->loops) {
        loop->work.reset();
        loop->context.stop();
    }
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
