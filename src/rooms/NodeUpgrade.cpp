/*
 * Reads one HTTP request and answers it as a WebSocket handshake, under a single deadline that
 * covers both steps. Control passes from Run to OnRequest to OnAccepted, and an error on the way
 * ends in Fail, which closes the socket. The object has no other owner than its pending handlers,
 * so it goes when the last of them has run.
 */
#include "rooms/NodeUpgrade.h"

#include <memory>
#include <optional>
#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace Zonko::Rooms {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr size_t kMostUpgradeBytes = 16 * 1024;

using Timer = net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>,
                                        ListenerExecutor>;

class NodeUpgrade final : public std::enable_shared_from_this<NodeUpgrade> {
public:
    NodeUpgrade(ListenerSocket socket, Upgraded upgraded)
        : _socket(std::move(socket)), _deadline(_socket.get_executor()), _upgraded(std::move(upgraded)) {}

    void Run(std::chrono::milliseconds timeout) {
        _deadline.expires_after(timeout);
        _deadline.async_wait([self = shared_from_this()](beast::error_code error) {
            // An error here means the wait was cancelled, because the upgrade finished or failed
            // first.
            if (error) return;
            beast::error_code ignored;
            // Closing the socket makes the pending read or accept complete with an error, which
            // leads to Fail.
            self->_socket.close(ignored);
        });
        http::async_read(_socket, _bytes, _request, [self = shared_from_this()](beast::error_code error, size_t) {
            self->OnRequest(error);
        });
    }

private:
    void OnRequest(beast::error_code error) {
        if (error) return Fail();
        _handshake.emplace(_socket);
        _handshake->async_accept(_request.get(), [self = shared_from_this()](beast::error_code accepted) {
            self->OnAccepted(accepted);
        });
    }

    void OnAccepted(beast::error_code error) {
        // The stream only refers to _socket, so it goes before the descriptor is released.
        _handshake.reset();
        // The deadline may have closed the socket after the accept succeeded but before this
        // handler ran.
        if (error || !_socket.is_open()) return Fail();
        _deadline.cancel();
        // The read may have taken bytes beyond the request; they are copied out because the buffer
        // dies with this object.
        const auto early = _bytes.cdata();
        const auto* start = static_cast<const uint8_t*>(early.data());
        std::vector<uint8_t> sent(start, start + early.size());
        const int socket = _socket.release(error);
        if (error) return Fail();
        _upgraded(socket, std::move(sent));
    }

    void Fail() {
        _deadline.cancel();
        beast::error_code ignored;
        _socket.close(ignored);
    }

    ListenerSocket _socket;
    Timer _deadline;
    Upgraded _upgraded;
    // A request that outgrows this buffer ends the read with an error.
    beast::flat_buffer _bytes{kMostUpgradeBytes};
    http::request_parser<http::empty_body> _request;
    std::optional<beast::websocket::stream<ListenerSocket&>> _handshake;
};

}  // namespace

void UpgradeToWebSocket(ListenerSocket socket, std::chrono::milliseconds timeout, Upgraded upgraded) {
    std::make_shared<NodeUpgrade>(std::move(socket), std::move(upgraded))->Run(timeout);
}

}  // namespace Zonko::Rooms
