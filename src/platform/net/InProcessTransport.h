#pragma once
// A connection straight into a RoomHub of this process: the same protocol, no socket. The in-process
// networking service of tests and of a world that was given no real one.

#include <memory>

#include "platform/net/RoomTransport.h"
#include "rooms/RoomHub.h"

namespace Engine {

class InProcessTransport final : public IRoomTransport {
public:
    explicit InProcessTransport(std::shared_ptr<Zonko::Rooms::RoomHub> hub);
    ~InProcessTransport() override;

    void Open(std::shared_ptr<Inbox> inbox) override;
    void Send(Zonko::Rooms::Frame frame) override;
    void Close() override;
    // Sweeps the hub (time-to-live) on the main thread.
    void Poll() override;

private:
    class Link;
    std::shared_ptr<Zonko::Rooms::RoomHub> _hub;
    std::shared_ptr<Link> _link;
    Zonko::Rooms::PeerId _id = 0;
};

}  // namespace Engine
