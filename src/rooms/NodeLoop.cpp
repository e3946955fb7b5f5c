#include "rooms/NodeLoop.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rooms/PollingRun.h"
#include "rooms/WebSocketFrames.h"

namespace Zonko::Rooms {

namespace {
constexpr auto kIdleCheckEvery = std::chrono::seconds(1);
// After its close frame the node waits this long for the client's before it closes the socket.
constexpr auto kCloseGrace = std::chrono::seconds(2);
// A client that reads this far behind is not playing any more; it is dropped rather than buffered.
constexpr size_t kMostQueuedFrames = 8192;
// The most sockets one turn serves before the loop runs what was posted to it.
constexpr size_t kReadyPerTurn = 256;
// A connection's buffers shrink back to nothing once they held more than this.
constexpr size_t kKeptBufferBytes = 64 * 1024;
constexpr uint16_t kNormalClose = 1000;
// The readiness list's key for the loop's wake-up; connections' keys start at 1.
constexpr uint64_t kWakeKey = 0;

bool SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}
}  // namespace

// One client's WebSocket on the I/O thread of its loop, which runs everything it does: it frames its
// messages itself, read when the loop's turn finds bytes for it and writing whole turns of frames at
// once. Other threads reach it through posts that do not keep it alive and that follow it when it
// moves to another loop; the loop holds it while it serves it, and the hub while it is attached.
class NodeConnection final : public IPeer, public std::enable_shared_from_this<NodeConnection> {
public:
    NodeConnection(int socket, std::vector<uint8_t> early, NodeLoop& loop, std::shared_ptr<RoomHub> hub,
                   std::shared_ptr<const FrameServices> services, std::shared_ptr<std::atomic<int>> live)
        : _fd(socket), _loop(&loop), _hub(std::move(hub)), _services(std::move(services)), _live(std::move(live)),
          _frames(static_cast<size_t>(_hub->settings().maxMessageBytes)), _in(std::move(early)) {
        ++*_live;
    }
    ~NodeConnection() override {
        if (_fd >= 0) ::close(_fd);
        --*_live;
    }

    // Joins its loop, meets the hub and reads the frames that came with the upgrade (on the loop).
    void Start() {
        _heardAt = Clock::now();
        _key = _loop->Adopt(shared_from_this());
        if (!SetNonBlocking(_fd) || !_loop->Watch(_fd, _key, WatchedEvents(), true)) return CloseSocket();
        _id = _hub->Attach(shared_from_this());
        _attached = true;
        if (!Take({})) StopReading();
        WritePending();
    }

    // The hub calls from any thread with its lock held, so the frames queue in the hub's order.
    void Deliver(SharedFrame frame) override {
        std::lock_guard lock(_mutex);
        if (_closing || _overflowed) return;
        if (_pending.size() >= kMostQueuedFrames) return DropSlowReader();
        _pending.push_back(std::move(frame));
        if (_flushScheduled) return;
        _flushScheduled = true;
        if (_loop->RunningHere() && _loop->InTurn() && !_moving)
            _loop->FlushAtTurnEnd(shared_from_this());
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
        Post(_loop, [target](NodeConnection& self) { self.MoveTo(*target); });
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
        if (quiet >= _loop->idleTimeout()) return CloseSocket();
        if (quiet < _loop->idleTimeout() / 2 || _pinged || !_attached || _closeSent) return;
        _pinged = true;
        AppendServerFrame(_out, WsOpcode::Ping, {});
        if (!_waitingWritable) WriteOut();
    }

    // Flushes at the end of `loop`'s turn, unless work posted in that turn moved it to another loop,
    // which flushes it when it arrives.
    void FlushAtEndOf(NodeLoop& loop) {
        if (CurrentLoop() == &loop) Flush();
    }

    // Writes every frame queued for the client (on its loop).
    void Flush() {
        if (!_open || _waitingWritable) return;
        TakePending();
        WriteOut();
    }

    // The loop's turn found the socket readable, or writable again (on its loop).
    void Ready(uint32_t events) {
        if (_open && _waitingWritable && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) Writable();
        if (_open && _reading && (events & (EPOLLIN | EPOLLERR | EPOLLHUP))) ReadOnce();
        WritePending();
    }

private:
    // Runs `work` on the connection's loop, once it is there: a post that meets a move follows it.
    void Post(NodeLoop* loop, std::function<void(NodeConnection&)> work) {
        loop->Post([weak = weak_from_this(), loop, work = std::move(work)]() mutable {
            const auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard lock(self->_mutex);
                if (self->_moving || self->_loop != loop) return self->Post(self->_loop, std::move(work));
            }
            work(*self);
        });
    }

    // What reading framed for the client itself (pongs, its close frame), unless a write already waits.
    void WritePending() {
        if (_open && _outSent < _out.size() && !_waitingWritable) WriteOut();
    }

    uint32_t WatchedEvents() const { return (_reading ? EPOLLIN : 0u) | (_waitingWritable ? EPOLLOUT : 0u); }

    void ChangeWatch() {
        if (!_loop->Watch(_fd, _key, WatchedEvents(), false)) CloseSocket();
    }

    // One read of what the kernel holds; what is left is reported again next turn.
    void ReadOnce() {
        const auto scratch = _loop->scratch();
        const ssize_t got = ::recv(_fd, scratch.data(), scratch.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (got <= 0) return CloseSocket();
        Heard();
        if (!Take({scratch.data(), static_cast<size_t>(got)})) StopReading();
    }

    // The client said goodbye: what it sends after is not read, nor reported.
    void StopReading() {
        if (!_open || !_reading) return;
        _reading = false;
        ChangeWatch();
    }

    void Heard() {
        _heardAt = Clock::now();
        _pinged = false;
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

    // The loop lets it go here: what runs it holds it to the end of the handler.
    void CloseSocket() {
        Gone();
        if (!_open) return;
        _open = false;
        {
            std::lock_guard lock(_mutex);
            _closing = true;
            _pending.clear();
        }
        _loop->Unwatch(_fd);
        ::close(std::exchange(_fd, -1));
        _loop->Release(_key);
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

    // Non-blocking writes of everything framed so far; when the kernel takes only part, the rest
    // waits until the socket can take more.
    void WriteOut() {
        while (_outSent < _out.size()) {
            const ssize_t sent = ::send(_fd, _out.data() + _outSent, _out.size() - _outSent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return WaitWritable();
            if (sent < 0) return CloseSocket();
            _outSent += static_cast<size_t>(sent);
        }
        _out.clear();
        _outSent = 0;
        if (_out.capacity() > kKeptBufferBytes) _out = {};
        if (!_closeSent) return;
        if (_heardClose) return CloseSocket();
        ::shutdown(_fd, SHUT_WR);
    }

    void WaitWritable() {
        _out.erase(_out.begin(), _out.begin() + static_cast<std::ptrdiff_t>(_outSent));
        _outSent = 0;
        _waitingWritable = true;
        ChangeWatch();
    }

    void Writable() {
        _waitingWritable = false;
        ChangeWatch();
        if (!_open) return;
        if (!_closeSent) TakePending();
        WriteOut();
    }

    // Leaves this loop's readiness list and goes on in `target`'s: bytes the kernel holds stay there,
    // and frames the hub queues meanwhile wait in the queue.
    void MoveTo(NodeLoop& target) {
        if (!_open || _closeSent || _fd < 0 || &target == _loop) return;
        const auto self = shared_from_this();
        _loop->Unwatch(_fd);
        _loop->Release(_key);
        {
            std::lock_guard lock(_mutex);
            _loop = &target;
            _moving = true;
        }
        target.Post([self] { self->Arrive(); });
    }

    void Arrive() {
        _key = _loop->Adopt(shared_from_this());
        {
            std::lock_guard lock(_mutex);
            _moving = false;
        }
        if (!_loop->Watch(_fd, _key, WatchedEvents(), true)) return CloseSocket();
        Flush();
    }

    int _fd;
    NodeLoop* _loop;                     // guarded by _mutex, written on the loop it leaves
    uint64_t _key = 0;                   // in its loop's readiness list
    std::shared_ptr<RoomHub> _hub;
    std::shared_ptr<const FrameServices> _services;
    std::shared_ptr<std::atomic<int>> _live;
    PeerId _id = 0;
    bool _attached = false;

    // What the connection's loop alone touches.
    ClientFrameReader _frames;
    std::vector<uint8_t> _in;   // the start of a frame that has not all come yet
    std::vector<uint8_t> _out;  // framed bytes not yet written
    size_t _outSent = 0;
    std::vector<SharedFrame> _taken;
    bool _open = true;
    bool _reading = true;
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

NodeLoop::NodeLoop(std::chrono::milliseconds idleTimeout) : _idleTimeout(idleTimeout) {
    _readiness = ::epoll_create1(EPOLL_CLOEXEC);
    _wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (_readiness < 0 || _wake < 0 || !Watch(_wake, kWakeKey, EPOLLIN, true)) {
        const int error = errno;
        if (_wake >= 0) ::close(_wake);
        if (_readiness >= 0) ::close(_readiness);
        throw std::system_error(error, std::system_category(), "cannot make a room-service event loop");
    }
}

NodeLoop::~NodeLoop() {
    ::close(_wake);
    ::close(_readiness);
}

void NodeLoop::Run(std::chrono::microseconds poll) {
    _thread = std::this_thread::get_id();
    _nextIdleCheck = Clock::now() + std::min<Clock::duration>(kIdleCheckEvery, _idleTimeout / 4);
    RunTurns(poll, [this] { return _stopped.load(std::memory_order_acquire); },
             [this](bool sleep) { return Turn(sleep ? MillisecondsToIdleCheck(Clock::now()) : 0); });
}

void NodeLoop::Stop() {
    _stopped.store(true, std::memory_order_release);
    Wake();
}

void NodeLoop::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(_wake, &one, sizeof one);
}

void NodeLoop::Post(std::function<void()> work) {
    bool wasEmpty = false;
    {
        std::lock_guard lock(_postedMutex);
        wasEmpty = _posted.empty();
        _posted.push_back(std::move(work));
    }
    if (wasEmpty) Wake();
}

void NodeLoop::Serve(int socket, std::vector<uint8_t> early, std::shared_ptr<RoomHub> hub,
                     std::shared_ptr<const FrameServices> services, std::shared_ptr<std::atomic<int>> live) {
    auto connection = std::make_shared<NodeConnection>(socket, std::move(early), *this, std::move(hub),
                                                       std::move(services), std::move(live));
    Post([connection] { connection->Start(); });
}

void NodeLoop::FlushAtTurnEnd(std::shared_ptr<NodeConnection> connection) { _dirty.push_back(std::move(connection)); }

uint64_t NodeLoop::Adopt(std::shared_ptr<NodeConnection> connection) {
    const uint64_t key = _nextKey++;
    _served.emplace(key, std::move(connection));
    return key;
}

void NodeLoop::Release(uint64_t key) { _served.erase(key); }

bool NodeLoop::Watch(int socket, uint64_t key, uint32_t events, bool added) {
    epoll_event watched{};
    watched.events = events;
    watched.data.u64 = key;
    return ::epoll_ctl(_readiness, added ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &watched) == 0;
}

void NodeLoop::Unwatch(int socket) { ::epoll_ctl(_readiness, EPOLL_CTL_DEL, socket, nullptr); }

bool NodeLoop::Turn(int timeoutMilliseconds) {
    std::array<epoll_event, kReadyPerTurn> ready{};
    const int count = ::epoll_wait(_readiness, ready.data(), static_cast<int>(ready.size()), timeoutMilliseconds);
    bool worked = false;
    _inTurn = true;
    for (int i = 0; i < count; ++i) {
        const epoll_event& event = ready[static_cast<size_t>(i)];
        if (event.data.u64 == kWakeKey) {
            uint64_t posts = 0;
            [[maybe_unused]] const auto read = ::read(_wake, &posts, sizeof posts);
            continue;
        }
        const auto found = _served.find(event.data.u64);
        if (found == _served.end()) continue;
        const auto connection = found->second;
        connection->Ready(event.events);
        worked = true;
    }
    worked = RunPosted() || worked;
    _inTurn = false;
    FlushDirty();
    CheckIdleWhenDue(Clock::now());
    return worked;
}

bool NodeLoop::RunPosted() {
    {
        std::lock_guard lock(_postedMutex);
        _running.swap(_posted);
    }
    for (auto& work : _running) work();
    const bool ran = !_running.empty();
    _running.clear();
    return ran;
}

void NodeLoop::FlushDirty() {
    _flushing.swap(_dirty);
    for (const auto& connection : _flushing) connection->FlushAtEndOf(*this);
    _flushing.clear();
}

// Often enough that a client is pinged and closed within a quarter of the idle time of its due.
void NodeLoop::CheckIdleWhenDue(Clock::time_point now) {
    if (now < _nextIdleCheck) return;
    _nextIdleCheck = now + std::min<Clock::duration>(kIdleCheckEvery, _idleTimeout / 4);
    for (const auto& entry : _served) _checked.push_back(entry.second);
    for (const auto& connection : _checked) connection->CheckIdle(now);
    _checked.clear();
}

int NodeLoop::MillisecondsToIdleCheck(Clock::time_point now) const {
    if (now >= _nextIdleCheck) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(_nextIdleCheck - now).count());
}

}  // namespace Zonko::Rooms
