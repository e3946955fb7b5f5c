#pragma once
// A service other than the rooms on the room service's connections: the frames whose service byte is
// its own reach it instead of the room hub (the leaderboard's, say). Called from the I/O threads of
// many connections at once; it answers through the connection's peer, which only queues.

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "rooms/RoomHub.h"

namespace Zonko::Rooms {

class IFrameService {
public:
    virtual ~IFrameService() = default;
    // One frame of this service from connection `peer`.
    virtual void Receive(PeerId peer, IPeer& link, std::span<const uint8_t> frame) = 0;
    // The connection is gone.
    virtual void Detach(PeerId peer) = 0;
};

// The services a node carries besides the rooms, by service byte.
using FrameServices = std::map<uint8_t, std::shared_ptr<IFrameService>>;

}  // namespace Zonko::Rooms
