#pragma once
// A new client's HTTP upgrade, read and answered by Beast on the listener's thread. Once the
// WebSocket is open the socket leaves Asio: its descriptor and the bytes the client sent after its
// request go to the loop that will serve it. A client that has not finished in time is closed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <boost/asio.hpp>

namespace Zonko::Rooms {

using ListenerExecutor = boost::asio::io_context::executor_type;
using ListenerSocket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, ListenerExecutor>;
// Takes the upgraded socket, which it then owns, and the bytes that came after the request.
using Upgraded = std::function<void(int socket, std::vector<uint8_t> early)>;

// Starts the upgrade of `socket` on its executor; it lives until it is done or has failed.
void UpgradeToWebSocket(ListenerSocket socket, std::chrono::milliseconds timeout, Upgraded upgraded);

}  // namespace Zonko::Rooms
