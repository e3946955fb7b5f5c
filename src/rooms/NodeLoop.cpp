#include "rooms/NodeLoop.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <unistd.h>

#include "rooms/PollingRun.h"
#include "rooms/WebSocketFrames.h"

namespace Zonko::Rooms {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {
// A client not heard from for half the loop's idle time is pinged; after all of it, it is gone.
constexpr auto kIdleCheckEvery = std::chrono::seconds(1);
// After its close frame the node waits this long for the client's before it closes the socket.
constexpr auto kCloseGrace = std::chrono::seconds(2);
// A client that reads this far behind is not playing any more; it is dropped rather than buffered.
constexpr size_t kMostQueuedFrames = 8192;
// What one connection may read in one turn before the loop's others get theirs.
constexpr size_t kReadTurnBytes = 256 * 1024;
// Each connection's own buffer for what one readiness brings: a few of the game's frames.
constexpr size_t kArrivalBytes = 2048;
// A connection's buffers shrink back to nothing once they held more than this.
constexpr size_t kKeptBufferBytes = 64 * 1024;
constexpr size_t kMostUpgradeBytes = 16 * 1024;
constexpr uint16_t kNormalClose = 1000;
}  // namespace

// One client's WebSocket on the I/O thread of its loop, which runs everything it does: Beast reads
// the upgrade, then the connection frames its messages itself on a non-blocking socket, woken when the
// kernel has bytes for it and writing whole turns of frames at once. Other threads reach it through
// posts that do not keep it alive and that follow it when it moves to another loop; the hub holds it
// while it is attached.
class NodeConnection final : public IPeer, public std::enable_shared_from_this<NodeConnection> {
public:
    NodeConnection(NodeSocket socket, NodeLoop& loop, std::shared_ptr<RoomHub> hub,
                   std::shared_ptr<const FrameServices> services, std::shared_ptr<std::atomic<int>> live)
        : _socket(std::move(socket)), _loop(&loop), _hub(std::move(hub)), _services(std::move(services)),
          _live(std::move(live)), _frames(static_cast<size_t>(_hub->settings().maxMessageBytes)) {
        ++*_live;
    }
    ~NodeConnection() override { --*_live; }

    // Reads the upgrade request (on its loop).
    void Run() {
        _heardAt = Clock::now();
        _loop->connections.push_back(weak_from_this());
        _upgrade.emplace();
        http::async_read(*_socket, _upgradeBytes, *_upgrade, [self = shared_from_this()](beast::error_code error, size_t) {
            self->OnUpgradeRequest(error);
        });
    }

    // The hub calls from any thread with its lock held, so the frames queue in the hub's order.
    void Deliver(SharedFrame frame) override {
        std::lock_guard lock(_mutex);
        if (_closing || _overflowed) return;
        if (_pending.size() >= kMostQueuedFrames) return DropSlowReader();
        _pending.push_back(std::move(frame));
        if (_flushScheduled) return;
        _flushScheduled = true;
        if (_loop->RunningHere() && _loop->inTurn && !_moving)
            _loop->dirty.push_back(shared_from_this());
        else
            Post(_loop, [](NodeConnection& self) { self.Flush(); });
    }

    void Close() override {
        std::lock_guard lock(_mutex);
        Post(_loop, [](NodeConnection& self) { self.BeginClose(kNormalClose); });
    }

    void ShareThreadWith(IPeer& other) override {
        auto* partner = dynamic_cast<NodeConnection*>(&other);
        if (!partner || partner == this) return;
        NodeLoop* target = partner->CurrentLoop();
        std::lock_guard lock(_mutex);
        if (!target || target == _loop || _moving || _closing) return;
        Post(_loop, [target](NodeConnection& self) { self.MoveWhenRead(*target); });
    }

    // The loop that serves it, or none while it moves.
    NodeLoop* CurrentLoop() {
        std::lock_guard lock(_mutex);
        return _moving ? nullptr : _loop;
    }

    // Pings a quiet client and closes a silent one (on its loop).
    void CheckIdle(Clock::time_point now) {
        if (!_open) return;
        if (_closeSent && now - _closeSentAt >= kCloseGrace) return CloseSocket();
        const auto quiet = now - _heardAt;
        if (quiet >= _loop->idleTimeout) return CloseSocket();
        if (quiet < _loop->idleTimeout / 2 || _pinged || !_attached || _closeSent) return;
        _pinged = true;
        AppendServerFrame(_out, WsOpcode::Ping, {});
        if (!_waitingWritable) WriteOut();
    }

    // Writes every frame queued for the client (on its loop).
    void Flush() {
        if (!_open || _waitingWritable) return;
        TakePending();
        WriteOut();
    }

private:
    // Runs `work` on the connection's loop, once it is there: a post that meets a move follows it.
    void Post(NodeLoop* loop, std::function<void(NodeConnection&)> work) {
        net::post(loop->context, [weak = weak_from_this(), loop, work = std::move(work)]() mutable {
            const auto self = weak.lock();
            if (!self) return;
            NodeLoop* now = nullptr;
            {
                std::lock_guard lock(self->_mutex);
                if (!self->_moving && self->_loop == loop) now = loop;
                if (!now) return self->Post(self->_loop, std::move(work));
            }
            work(*self);
        });
    }

    void OnUpgradeRequest(beast::error_code error) {
        if (error || !_open) return CloseSocket();
        _handshake = std::make_unique<websocket::stream<NodeSocket&>>(*_socket);
        _handshake->async_accept(_upgrade->get(), [self = shared_from_this()](beast::error_code accepted) {
            self->OnUpgraded(accepted);
        });
    }

    // The bytes the client sent after its request are its first frames.
    void OnUpgraded(beast::error_code error) {
        _handshake.reset();
        _upgrade.reset();
        if (error || !_open) return CloseSocket();
        _socket->non_blocking(true, error);
        if (error) return CloseSocket();
        const auto early = _upgradeBytes.cdata();
        _in.assign(static_cast<const uint8_t*>(early.data()), static_cast<const uint8_t*>(early.data()) + early.size());
        _upgradeBytes = beast::flat_buffer{};
        _id = _hub->Attach(shared_from_this());
        _attached = true;
        Turn(&NodeConnection::ReadEarly);
    }

    enum class ReadState { Drained, Unfinished, Over };

    // Asio reads into the connection's own small buffer as soon as the socket is readable, and after a
    // short read it waits on the next without trying first: a relayed event costs one read.
    void WaitReadable() {
        _socket->async_read_some(net::buffer(_arrived), [self = shared_from_this(), generation = _generation](
                                                            beast::error_code error, size_t got) {
            if (generation != self->_generation) return;
            if (error == net::error::operation_aborted && self->_moveTo) return self->MoveNow();
            if (error) return self->CloseSocket();
            self->_arrivedBytes = got;
            self->Turn(&NodeConnection::ReadArrived);
        });
    }

    // One turn of reading; then the turn's frames go out, and the connection waits for more (or, when its
    // share of the turn ran out, lets the loop's other connections read first).
    void Turn(ReadState (NodeConnection::*read)()) {
        _loop->inTurn = true;
        const ReadState state = (this->*read)();
        _loop->inTurn = false;
        _loop->FlushDirty();
        if (_open && _outSent < _out.size() && !_waitingWritable) WriteOut();
        if (!_open || state == ReadState::Over) return;
        if (_moveTo) return MoveNow();
        if (state == ReadState::Drained) WaitReadable();
        if (state == ReadState::Unfinished)
            net::post(_loop->context, [self = shared_from_this(), generation = _generation] {
                if (generation == self->_generation) self->Turn(&NodeConnection::ReadAvailable);
            });
    }

    // The frames that came with the upgrade request.
    ReadState ReadEarly() { return Take({}) ? ReadState::Drained : ReadState::Over; }

    ReadState ReadArrived() {
        Heard();
        if (!Take({_arrived.data(), _arrivedBytes})) return ReadState::Over;
        // A full buffer may have left more behind.
        return _arrivedBytes < _arrived.size() ? ReadState::Drained : ReadAvailable();
    }

    void Heard() {
        _heardAt = Clock::now();
        _pinged = false;
    }

    // Reads until the kernel has nothing more (a short read says so) or the turn's share is used up,
    // handling every whole frame.
    ReadState ReadAvailable() {
        auto& scratch = _loop->scratch;
        size_t share = kReadTurnBytes;
        for (;;) {
            beast::error_code error;
            const size_t got = _socket->read_some(net::buffer(scratch), error);
            if (error == net::error::would_block) return ReadState::Drained;
            if (error) {
                CloseSocket();
                return ReadState::Over;
            }
            Heard();
            if (!Take({scratch.data(), got})) return ReadState::Over;
            if (got < scratch.size()) return ReadState::Drained;
            if (got >= share) return ReadState::Unfinished;
            share -= got;
        }
    }

    // Handles the whole frames of what came, after what was left of the last read; keeps the rest. False
    // once the client is done reading from.
    bool Take(std::span<uint8_t> bytes) {
        if (_faulted) return true;
        std::span<uint8_t> data = bytes;
        if (!_in.empty()) {
            _in.insert(_in.end(), bytes.begin(), bytes.end());
            data = _in;
        }
        const size_t used = HandleFrames(data);
        if (!_open || _heardClose) return false;
        if (data.data() == _in.data()) {
            _in.erase(_in.begin(), _in.begin() + static_cast<std::ptrdiff_t>(used));
            if (_in.empty() && _in.capacity() > kKeptBufferBytes) _in = {};
        } else {
            _in.assign(data.begin() + static_cast<std::ptrdiff_t>(used), data.end());
        }
        return true;
    }

    // The bytes used up.
    size_t HandleFrames(std::span<uint8_t> data) {
        size_t used = 0;
        while (!_faulted && !_heardClose && _open) {
            const ClientFrame frame = _frames.Next(data.subspan(used));
            used += frame.used;
            switch (frame.kind) {
                case ClientFrame::Kind::Incomplete: return used;
                case ClientFrame::Kind::Message: HandleMessage(frame.payload); break;
                case ClientFrame::Kind::Ping: AppendServerFrame(_out, WsOpcode::Pong, frame.payload); break;
                case ClientFrame::Kind::Pong: break;
                case ClientFrame::Kind::Close: ClientClosed(frame.payload); break;
                case ClientFrame::Kind::Text: Fault("a text frame"); break;
                case ClientFrame::Kind::TooBig:
                    Fault(fmt::format("a frame of more than {} bytes", _hub->settings().maxMessageBytes));
                    break;
                case ClientFrame::Kind::Broken: Fault(frame.fault); break;
            }
        }
        return used;
    }

    void HandleMessage(std::span<const uint8_t> message) {
        if (auto* service = ServiceOf(message))
            service->Receive(_id, *this, message);
        else
            _hub->Receive(_id, message);
    }

    IFrameService* ServiceOf(std::span<const uint8_t> frame) const {
        if (frame.empty()) return nullptr;
        const auto it = _services->find(frame[0]);
        return it == _services->end() ? nullptr : it->second.get();
    }

    // The client broke the framing: nothing more it sends is read; the hub says goodbye and closes.
    void Fault(std::string_view reason) {
        _faulted = true;
        _hub->Drop(_id, DisconnectCause::ProtocolError, reason);
    }

    // The client closed: the node answers with its own close frame (the client's status code back) and
    // closes the socket once that is written.
    void ClientClosed(std::span<const uint8_t> payload) {
        _heardClose = true;
        Gone();
        {
            std::lock_guard lock(_mutex);
            _closing = true;
            _pending.clear();
        }
        if (!_closeSent) {
            AppendServerFrame(_out, WsOpcode::Close, payload.size() >= 2 ? payload.first(2) : std::span<const uint8_t>{});
            _closeSent = true;
            _closeSentAt = Clock::now();
        }
        if (!_waitingWritable) WriteOut();
    }

    // The frames the hub queued, then a close frame; the socket closes once the client answers it.
    void BeginClose(uint16_t code) {
        if (!_open || _closeSent) return;
        {
            std::lock_guard lock(_mutex);
            _closing = true;
        }
        TakePending();
        AppendServerFrame(_out, WsOpcode::Close, ClosePayload(code));
        _closeSent = true;
        _closeSentAt = Clock::now();
        if (!_waitingWritable) WriteOut();
    }

    void Gone() {
        if (!_attached) return;
        _attached = false;
        _hub->Detach(_id);
        for (const auto& [byte, service] : *_services) service->Detach(_id);
    }

    void CloseSocket() {
        Gone();
        if (!_open) return;
        _open = false;
        ++_generation;
        {
            std::lock_guard lock(_mutex);
            _closing = true;
            _pending.clear();
        }
        beast::error_code ignored;
        if (_socket) _socket->close(ignored);
    }

    // A reader that lets this many frames pile up reads nothing any more, its goodbye included: its
    // socket is closed outright rather than after a write that may never finish. Called with the queue
    // locked, and maybe the hub: the drop itself runs in a handler of its own.
    void DropSlowReader() {
        _overflowed = true;
        _pending.clear();
        Post(_loop, [](NodeConnection& self) {
            self._hub->Drop(self._id, DisconnectCause::ConnectionLost, "reads too slowly (its queue is full)");
            self.CloseSocket();
        });
    }

    void TakePending() {
        {
            std::lock_guard lock(_mutex);
            _flushScheduled = false;
            _taken.swap(_pending);
        }
        for (const auto& frame : _taken) AppendServerFrame(_out, WsOpcode::Binary, *frame);
        _taken.clear();
    }

    // One non-blocking write of everything framed so far; when the kernel takes only part, the rest
    // waits until the socket can take more.
    void WriteOut() {
        while (_outSent < _out.size()) {
            beast::error_code error;
            _outSent += _socket->write_some(net::buffer(_out.data() + _outSent, _out.size() - _outSent), error);
            if (error == net::error::would_block) return WaitWritable();
            if (error) return CloseSocket();
        }
        _out.clear();
        _outSent = 0;
        if (_out.capacity() > kKeptBufferBytes) _out = {};
        if (!_closeSent) return;
        if (_heardClose) return CloseSocket();
        beast::error_code ignored;
        _socket->shutdown(NodeSocket::shutdown_send, ignored);
    }

    void WaitWritable() {
        _out.erase(_out.begin(), _out.begin() + static_cast<std::ptrdiff_t>(_outSent));
        _outSent = 0;
        _waitingWritable = true;
        _socket->async_wait(NodeSocket::wait_write, [self = shared_from_this(), generation = _generation](beast::error_code error) {
            if (error || generation != self->_generation) return;
            self->_waitingWritable = false;
            if (!self->_closeSent) self->TakePending();
            self->WriteOut();
        });
    }

    // A read that Asio has already done must be handled where it was read: the move waits for the
    // read under way to end (the cancel ends it at once when it has nothing yet), or for the turn.
    void MoveWhenRead(NodeLoop& target) {
        if (!_open || _closeSent || &target == _loop) return;
        _moveTo = &target;
        beast::error_code ignored;
        _socket->cancel(ignored);
    }

    // Leaves this loop's reactor and goes on on `target`'s with a duplicate of its socket: bytes the
    // kernel holds stay there, and frames the hub queues meanwhile wait in the queue.
    void MoveNow() {
        NodeLoop& target = *std::exchange(_moveTo, nullptr);
        if (!_open || _closeSent) return Resume();
        beast::error_code error;
        const auto protocol = _socket->local_endpoint(error).protocol();
        const int duplicate = error ? -1 : ::dup(_socket->native_handle());
        if (duplicate < 0) return Resume();
        // Closed first, the old socket leaves this loop's reactor before the duplicate joins the
        // target's; a socket object that never reaches the target closes with the handler.
        _socket->close(error);
        _socket.reset();
        NodeSocket moved(target.context);
        moved.assign(protocol, duplicate, error);
        if (error) {
            ::close(duplicate);
            return CloseSocket();
        }
        ++_generation;
        _waitingWritable = false;
        {
            std::lock_guard lock(_mutex);
            _loop = &target;
            _moving = true;
        }
        net::post(target.context, [self = shared_from_this(), socket = std::move(moved)]() mutable {
            self->Arrive(std::move(socket));
        });
    }

    // Stays where it is after all: the cancel ended its waits.
    void Resume() {
        if (_waitingWritable) {
            _waitingWritable = false;
            WriteOut();
        }
        if (_open) WaitReadable();
    }

    void Arrive(NodeSocket socket) {
        _socket.emplace(std::move(socket));
        beast::error_code error;
        _socket->non_blocking(true, error);
        {
            std::lock_guard lock(_mutex);
            _moving = false;
        }
        if (error) return CloseSocket();
        _loop->connections.push_back(weak_from_this());
        Flush();
        WaitReadable();
    }

    std::optional<NodeSocket> _socket;  // empty only while it moves
    NodeLoop* _loop;                     // guarded by _mutex, written on the loop it leaves
    std::shared_ptr<RoomHub> _hub;
    std::shared_ptr<const FrameServices> _services;
    std::shared_ptr<std::atomic<int>> _live;
    PeerId _id = 0;
    bool _attached = false;

    // The upgrade (Beast), until it is done.
    beast::flat_buffer _upgradeBytes{kMostUpgradeBytes};
    std::optional<http::request_parser<http::empty_body>> _upgrade;
    std::unique_ptr<websocket::stream<NodeSocket&>> _handshake;

    // What the connection's loop alone touches.
    ClientFrameReader _frames;
    std::array<uint8_t, kArrivalBytes> _arrived{};
    size_t _arrivedBytes = 0;
    std::vector<uint8_t> _in;   // the start of a frame that has not all come yet
    std::vector<uint8_t> _out;  // framed bytes not yet written
    size_t _outSent = 0;
    std::vector<SharedFrame> _taken;
    NodeLoop* _moveTo = nullptr;   // the loop it moves to once its read is done
    uint64_t _generation = 0;  // a wait from before a move or a close finds it changed
    bool _open = true;
    bool _waitingWritable = false;
    bool _faulted = false;
    bool _heardClose = false;
    bool _closeSent = false;
    bool _pinged = false;
    Clock::time_point _heardAt{};
    Clock::time_point _closeSentAt{};

    std::mutex _mutex;
    std::vector<SharedFrame> _pending;  // guarded by _mutex, as are the flags after it
    bool _flushScheduled = false;       // a flush is posted, or the connection is in its loop's dirty list
    bool _overflowed = false;
    bool _closing = false;
    bool _moving = false;
};

void NodeLoop::Run(std::chrono::microseconds poll) {
    thread = std::this_thread::get_id();
    RunPolling(context, poll);
}

void NodeLoop::FlushDirty() {
    flushing.swap(dirty);
    for (const auto& connection : flushing) connection->Flush();
    flushing.clear();
}

void NodeLoop::CheckIdle() {
    // Often enough that a client is pinged and closed within a quarter of the idle time of its due.
    idleCheck.expires_after(std::min<Clock::duration>(kIdleCheckEvery, idleTimeout / 4));
    idleCheck.async_wait([this](beast::error_code error) {
        if (error) return;
        const auto now = Clock::now();
        std::erase_if(connections, [&](const std::weak_ptr<NodeConnection>& weak) {
            const auto connection = weak.lock();
            if (!connection || connection->CurrentLoop() != this) return true;
            connection->CheckIdle(now);
            return false;
        });
        CheckIdle();
    });
}

void NodeLoop::Serve(NodeSocket socket, std::shared_ptr<RoomHub> hub, std::shared_ptr<const FrameServices> services,
                     std::shared_ptr<std::atomic<int>> live) {
    auto connection =
        std::make_shared<NodeConnection>(std::move(socket), *this, std::move(hub), std::move(services), std::move(live));
    net::post(context, [connection] { connection->Run(); });
}

}  // namespace Zonko::Rooms
