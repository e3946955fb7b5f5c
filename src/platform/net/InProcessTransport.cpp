/*
 * Connects a client's inbox straight to a room hub in the same process. Opening attaches a link to
 * the hub, which turns deliveries into inbox items, while sent frames go to the hub by direct
 * call. Closing cuts the link and detaches it.
 */
#include "platform/net/InProcessTransport.h"

#include <atomic>

namespace Engine {

using namespace Zonko::Rooms;

// The hub's view of this connection: what it delivers goes into the client's inbox.
class InProcessTransport::Link final : public IPeer {
public:
    explicit Link(std::shared_ptr<Inbox> inbox) : _inbox(std::move(inbox)) {}

    void Deliver(SharedFrame frame) override {
        if (!_closed) _inbox->Push({Incoming::Kind::Frame, *frame, DisconnectCause::None});
    }
    void Close() override {
        // The exchange lets only the first close push a Closed item.
        if (!_closed.exchange(true)) _inbox->Push({Incoming::Kind::Closed, {}, DisconnectCause::ConnectionLost});
    }
    // The client closed: nothing more reaches it.
    void Silence() { _closed = true; }
    bool closed() const { return _closed; }

private:
    std::shared_ptr<Inbox> _inbox;
    std::atomic<bool> _closed{false};
};

InProcessTransport::InProcessTransport(std::shared_ptr<RoomHub> hub) : _hub(std::move(hub)) {}

InProcessTransport::~InProcessTransport() { Close(); }

void InProcessTransport::Open(std::shared_ptr<Inbox> inbox) {
    _link = std::make_shared<Link>(inbox);
    // Opened goes in before attaching, so whatever the hub delivers while attaching queues behind
    // it.
    inbox->Push({Incoming::Kind::Opened, {}, DisconnectCause::None});
    _id = _hub->Attach(_link);
}

void InProcessTransport::Send(Frame frame) {
    if (_link && !_link->closed()) _hub->Receive(_id, frame);
}

void InProcessTransport::Close() {
    if (!_link) return;
    // Silencing precedes detaching, so a close coming back from the hub adds no Closed item.
    _link->Silence();
    _hub->Detach(_id);
    _link.reset();
}

void InProcessTransport::Poll() { _hub->Sweep(); }

}  // namespace Engine
