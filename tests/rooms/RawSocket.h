#pragma once
// A bare WebSocket client of the node (Beast) that sends whatever it is told, and reads with a time limit.

#include <chrono>
#include <functional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "rooms/Protocol.h"

namespace Zonko::Rooms::Testing {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

class RawSocket {
public:
    // `receiveBuffer`: the kernel's receive buffer in bytes (0: the system's own, which grows).
    explicit RawSocket(uint16_t port, int receiveBuffer = 0) {
        auto& socket = beast::get_lowest_layer(_ws).socket();
        socket.open(net::ip::tcp::v4());
        if (receiveBuffer > 0) socket.set_option(net::socket_base::receive_buffer_size(receiveBuffer));
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        _ws.handshake("127.0.0.1", "/");
        _ws.binary(true);
        _ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) ++_pongs;
        });
    }

    // Fragments of at most `bytes` (8 or more) from now on.
    void Fragment(size_t bytes) {
        _ws.auto_fragment(true);
        _ws.write_buffer_bytes(bytes);
    }

    // False once the node has closed the connection.
    bool Send(const Frame& frame, bool binary = true) {
        beast::error_code error;
        _ws.binary(binary);
        _ws.write(net::buffer(frame), error);
        return !error;
    }

    // Reads frames until `enough` says so (true) or the node closes (false).
    // A read that waits three seconds for a frame fails, so that a node that never sends one fails the
    // test rather than hanging it.
    bool ReadUntil(const std::function<bool(Reader&)>& enough) {
        for (;;) {
            beast::flat_buffer buffer;
            beast::error_code error;
            beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(3));
            _ws.async_read(buffer, [&](beast::error_code read, size_t) { error = read; });
            _context.restart();
            _context.run();
            if (error) return false;
            const auto data = buffer.cdata();
            Reader in({static_cast<const uint8_t*>(data.data()), data.size()});
            if (enough(in)) return true;
        }
    }
    bool ReadUntil(Op op) {
        return ReadUntil([op](Reader& in) { return in.op() == op; });
    }

    // Reads until the node closes; the last Disconnect cause it sent, if any.
    DisconnectCause ReadToClose() {
        DisconnectCause cause = DisconnectCause::None;
        ReadUntil([&](Reader& in) {
            if (in.op() == Op::Disconnect) cause = static_cast<DisconnectCause>(in.u16());
            return false;
        });
        return cause;
    }

    // Sends a ping; the pongs heard while reading are counted.
    bool Ping() {
        beast::error_code error;
        _ws.ping({}, error);
        return !error;
    }
    int pongs() const { return _pongs; }

    // True when the node closes the connection within `patience`, whatever it sends before; the
    // socket is done with either way.
    bool ClosedWithin(std::chrono::milliseconds patience) {
        bool closed = false;
        beast::flat_buffer buffer;
        std::function<void()> readNext = [&] {
            buffer.clear();
            _ws.async_read(buffer, [&](beast::error_code error, size_t) {
                if (error) closed = true;
                else readNext();
            });
        };
        readNext();
        _context.restart();
        _context.run_for(patience);
        const bool within = closed;
        beast::get_lowest_layer(_ws).cancel();
        _context.restart();
        _context.run();
        return within;
    }

    // The close handshake: true when the node answered with its own close frame.
    bool CloseCleanly() {
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(3));
        beast::error_code error;
        _ws.close(websocket::close_code::normal, error);
        return !error;
    }

private:
    net::io_context _context;
    websocket::stream<beast::tcp_stream> _ws{_context};
    int _pongs = 0;
};

inline Frame Hello() { return Writer(Op::Hello).str("zonko-test").str("2.0").str("").str("").take(); }

}  // namespace Zonko::Rooms::Testing
