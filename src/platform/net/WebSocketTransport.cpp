/*
 * Runs one WebSocket client connection on an io_context driven by a thread of its own. Open starts
 * that thread, which goes through resolving, connecting and the handshake to a read loop, each
 * stage started by the one before, and reports Opened, Frame and Closed entries through the Inbox.
 * Send and Close only post work to the context, so the flags and queues are touched on the network
 * thread alone and need no lock. The thread ends once the context has no work left or the close
 * timer stops it, and the destructor waits for that.
 */
#include "platform/net/WebSocketTransport.h"

#include <chrono>
#include <deque>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace Engine {

using namespace Zonko::Rooms;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {
constexpr auto kConnectTimeout = std::chrono::seconds(3);
constexpr auto kCloseGrace = std::chrono::seconds(1);
}  // namespace

// Everything here runs on the network thread, except the posting entry points.
// Handlers hold the connection by plain pointer: the transport joins the network thread before the
// connection (and with it the io_context and every handler still queued) goes.
class WebSocketTransport::Connection final {
public:
    Connection(ServiceAddress address, EmbeddedStart embedded) : _address(std::move(address)), _embedded(std::move(embedded)) {}

    void Run(std::shared_ptr<Inbox> inbox) {
        _inbox = std::move(inbox);
        // Posted before run, which returns as soon as the context has no work. A Close posted
        // before Open is handled first, and Resolve then finds _closing set.
        net::post(_context, [self = this] { self->Resolve(); });
        _context.run();
    }

    void Send(Frame frame) {
        net::post(_context, [self = this, frame = std::move(frame)]() mutable {
            // A frame sent after Close is parked here too and never written, because only
            // OnHandshake empties _early and it returns early once closing.
            if (self->_closing || !self->_open) return self->_early.push_back(std::move(frame));
            self->_queue.push_back(std::move(frame));
            // Beast allows one outstanding write per stream; while one runs, its handler picks up
            // the frames queued here.
            if (!self->_writing) self->Write();
        });
    }

    void Close() {
        net::post(_context, [self = this] {
            // The destructor closes again after an explicit Close; the second call must not
            // restart the grace period.
            if (self->_closing) return;
            self->_closing = true;
            self->_closeTimer.expires_after(kCloseGrace);
            // Cancelling the timer also runs this handler, but with an error, so only a real
            // expiry stops the context and abandons what is still pending.
            self->_closeTimer.async_wait([self](beast::error_code error) {
                if (!error) self->_context.stop();
            });
            if (!self->_open) {
                beast::get_lowest_layer(self->_ws).close();
                self->_closeTimer.cancel();
            } else if (!self->_writing) {
                // With a write in flight nothing is done here: its handler sends the rest of the
                // queue first and then calls CloseNow, all within the grace period.
                self->CloseNow();
            }
        });
    }

private:
    void Resolve() {
        if (_closing) return;
        if (_address.port == 0 && !StartOwnServer()) return Finish(DisconnectCause::ServerUnreachable);
        beast::error_code error;
        _endpoints = _resolver.resolve(_address.host, std::to_string(_address.port), error);
        if (error) return Finish(DisconnectCause::ServerUnreachable);
        Connect();
    }

    // Port 0 names the embedded server's own free port: the first connection to it starts it (here, off
    // the game's thread), and every later one finds it running.
    bool StartOwnServer() {
        if (!_embedded.server || !_embedded.server->EnsureRunning(_address, _embedded.applicationId, _embedded.gameVersion))
            return false;
        // Known only once the server runs; stored in _address because the resolver and the
        // handshake's host string both read it.
        _address.port = _embedded.server->port();
        return true;
    }

    void Connect() {
        auto& socket = beast::get_lowest_layer(_ws);
        // The limit stays on the stream until OnHandshake lifts it, so connecting and the
        // handshake share these three seconds. The second attempt sets it afresh.
        socket.expires_after(kConnectTimeout);
        socket.async_connect(_endpoints, [self = this](beast::error_code error, const tcp::endpoint&) {
            self->OnConnected(error);
        });
    }

    void OnConnected(beast::error_code error) {
        if (_closing) return;
        if (error == beast::error::timeout) return Finish(DisconnectCause::ServerTimeout);
        if (error == net::error::connection_refused && _embedded.server && !_triedEmbedded) {
            _triedEmbedded = true;
            // Connect once more whether or not this game could start the service there: when it could
            // not, another game opened at the same moment usually just did (the address was taken).
            _embedded.server->EnsureRunning(_address, _embedded.applicationId, _embedded.gameVersion);
            // _triedEmbedded is set by now, so a second refusal falls through to ServerUnreachable
            // instead of looping.
            return Connect();
        }
        if (error) return Finish(DisconnectCause::ServerUnreachable);
        beast::get_lowest_layer(_ws).socket().set_option(tcp::no_delay(true));
        _ws.async_handshake(_address.host + ":" + std::to_string(_address.port), "/",
                            [self = this](beast::error_code handshake) { self->OnHandshake(handshake); });
    }

    void OnHandshake(beast::error_code error) {
        if (_closing) return;
        if (error) return Finish(error == beast::error::timeout ? DisconnectCause::ServerTimeout : DisconnectCause::ServerUnreachable);
        // The WebSocket stream's own timeouts take over here; the connect limit would otherwise
        // cut off an idle but healthy connection.
        beast::get_lowest_layer(_ws).expires_never();
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        // In Beast this limit covers the closing handshake as well, the only one still to come.
        timeouts.handshake_timeout = kCloseGrace;
        _ws.set_option(timeouts);
        _ws.binary(true);
        _open = true;
        // Pushed before the first Read, so the inbox gets Opened ahead of every Frame.
        _inbox->Push({Incoming::Kind::Opened, {}, DisconnectCause::None});
        // _queue is still empty here, since Send fills it only once _open is set; early frames
        // therefore go out first and in order.
        for (auto& frame : _early) _queue.push_back(std::move(frame));
        _early.clear();
        if (!_queue.empty()) Write();
        Read();
    }

    void Read() {
        _ws.async_read(_buffer, [self = this](beast::error_code error, size_t) {
            if (error) return self->Finish(DisconnectCause::ConnectionLost);
            const auto data = self->_buffer.cdata();
            const auto* bytes = static_cast<const uint8_t*>(data.data());
            self->_inbox->Push({Incoming::Kind::Frame, Frame(bytes, bytes + data.size()), DisconnectCause::None});
            // The bytes were copied into the Frame above; without consuming them the next message
            // would be appended to this one.
            self->_buffer.consume(self->_buffer.size());
            self->Read();
        });
    }

    void Write() {
        _writing = true;
        // The buffer only refers to the frame's bytes, so the frame stays at the front until the
        // handler pops it. Appending to a deque does not move its elements.
        _ws.async_write(net::buffer(_queue.front()), [self = this](beast::error_code error, size_t) {
            self->_writing = false;
            if (error) return;
            self->_queue.pop_front();
            if (!self->_queue.empty()) return self->Write();
            if (self->_closing) self->CloseNow();
        });
    }

    void CloseNow() {
        _ws.async_close(websocket::close_code::normal, [self = this](beast::error_code) {
            self->_closeTimer.cancel();
        });
    }

    // The connection is over; the client hears of it unless it closed it itself.
    void Finish(DisconnectCause cause) {
        // Only the first cause counts, so at most one Closed is pushed.
        if (_finished) return;
        _finished = true;
        if (!_closing) _inbox->Push({Incoming::Kind::Closed, {}, cause});
        _closeTimer.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

    ServiceAddress _address;
    EmbeddedStart _embedded;
    // Declared before the resolver, stream and timer, which are built on it and must be destroyed
    // first.
    net::io_context _context;
    tcp::resolver _resolver{_context};
    tcp::resolver::results_type _endpoints;
    websocket::stream<beast::tcp_stream> _ws{_context};
    net::steady_timer _closeTimer{_context};
    beast::flat_buffer _buffer;
    std::shared_ptr<Inbox> _inbox;
    std::deque<Frame> _queue;
    std::vector<Frame> _early;  // sent before the handshake finished
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _finished = false;
    bool _triedEmbedded = false;
};

WebSocketTransport::WebSocketTransport(ServiceAddress address, EmbeddedStart embedded)
    : _connection(std::make_unique<Connection>(std::move(address), std::move(embedded))) {}

WebSocketTransport::~WebSocketTransport() {
    // Without this the pending read would keep the context running and the join below waiting.
    Close();
    if (_thread.joinable()) _thread.join();
}

void WebSocketTransport::Open(std::shared_ptr<Inbox> inbox) {
    // The thread stays joinable even after Run returns, so a transport can be opened only once.
    if (_thread.joinable()) return;
    _thread = std::thread([connection = _connection.get(), inbox = std::move(inbox)]() mutable {
        connection->Run(std::move(inbox));
    });
}

void WebSocketTransport::Send(Frame frame) { _connection->Send(std::move(frame)); }

void WebSocketTransport::Close() { _connection->Close(); }

}  // namespace Engine
