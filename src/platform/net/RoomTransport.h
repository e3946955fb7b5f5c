#pragma once
// How a RoomClient's frames travel: over a WebSocket on a network thread (WebSocketTransport), or
// straight into a RoomHub in this process (InProcessTransport). A transport hands whatever it receives
// to an Inbox from any thread; the client empties the inbox on the main thread.

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "rooms/Protocol.h"

namespace Engine {

struct Incoming {
    enum class Kind { Opened, Frame, Closed };
    Kind kind = Kind::Frame;
    Zonko::Rooms::Frame frame;
    // For Closed: why, as far as the transport knows (a Refused or Disconnect frame before it knows better).
    Zonko::Rooms::DisconnectCause cause = Zonko::Rooms::DisconnectCause::ConnectionLost;
};

class Inbox {
public:
    void Push(Incoming item) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }
    std::vector<Incoming> TakeAll() {
        std::lock_guard lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<Incoming> _items;
};

class IRoomTransport {
public:
    virtual ~IRoomTransport() = default;
    // Starts the connection; Opened or Closed arrives in `inbox` (shared: it outlives the client).
    virtual void Open(std::shared_ptr<Inbox> inbox) = 0;
    // Queues a frame; frames go out in order.
    virtual void Send(Zonko::Rooms::Frame frame) = 0;
    // Closes after the queued frames; no Closed follows.
    virtual void Close() = 0;
    // Called on the main thread every Service().
    virtual void Poll() {}
};

}  // namespace Engine
