#pragma once
// The room protocol over a WebSocket to a room-service node, on a network thread of its own (one per
// connection). When nothing answers at a loopback address and an embedded server is given, that server
// is started there and the connection tried once more. Port 0 with an embedded server names that
// server's own free loopback port: the first connection starts it, so a process that never connects
// never pays for it.

#include <memory>
#include <string>
#include <thread>

#include "platform/net/EmbeddedRoomServer.h"
#include "platform/net/RoomTransport.h"
#include "rooms/ServiceAddress.h"

namespace Engine {

struct EmbeddedStart {
    std::shared_ptr<EmbeddedRoomServer> server;  // null: never start one
    std::string applicationId;
    std::string gameVersion;
};

class WebSocketTransport final : public IRoomTransport {
public:
    WebSocketTransport(Zonko::Rooms::ServiceAddress address, EmbeddedStart embedded = {});
    ~WebSocketTransport() override;

    void Open(std::shared_ptr<Inbox> inbox) override;
    void Send(Zonko::Rooms::Frame frame) override;
    void Close() override;

private:
    class Connection;
    std::unique_ptr<Connection> _connection;
    std::thread _thread;
};

}  // namespace Engine
