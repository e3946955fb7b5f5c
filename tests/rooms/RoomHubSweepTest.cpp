// The hub's sweep on the hub's own clock: a place kept for a player who left frees once its
// time-to-live runs out, a room left empty goes after its own, and a playing room stays as it is.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "rooms/RawSocket.h"
#include "rooms/RoomHub.h"

namespace Zonko::Rooms::Testing {
namespace {

using namespace std::chrono_literals;

// Keeps the ops of what the hub sends.
class RecordingPeer final : public IPeer {
public:
    void Deliver(SharedFrame frame) override { ops.push_back(Reader(*frame).op()); }
    void Close() override {}
    std::vector<Op> ops;
};

class RoomHubSweepTest : public ::testing::Test {
protected:
    // A player said hello; its peer records what it hears.
    std::pair<PeerId, std::shared_ptr<RecordingPeer>> Player() {
        auto peer = std::make_shared<RecordingPeer>();
        const PeerId id = hub.Attach(peer);
        hub.Receive(id, Hello());
        return {id, peer};
    }
    void Create(PeerId id, const std::string& name, RoomOptions options) {
        hub.Receive(id, Writer(Op::CreateRoom).str(name).options(options).properties({{"type", "friend"}}).take());
    }
    void Join(PeerId id, const std::string& name) { hub.Receive(id, Writer(Op::JoinRoom).str(name).take()); }
    void Leave(PeerId id) { hub.Receive(id, Writer(Op::LeaveRoom).take()); }

    Clock::time_point now{};
    RoomHub hub{ServerSettings{}, [](std::string_view) {}, [this] { return now; }};
};

TEST_F(RoomHubSweepTest, KeptPlacesAndEmptyRoomsGoOnTimeWhilePlayingRoomsStay) {
    const auto [host, hostPeer] = Player();
    const auto [guest, guestPeer] = Player();
    Create(host, "playing", {2, true, true, 1000, 0});
    Join(guest, "playing");

    const auto [keeper, keeperPeer] = Player();
    const auto [leaver, leaverPeer] = Player();
    Create(keeper, "kept", {2, true, true, 1000, 0});
    Join(leaver, "kept");
    Leave(leaver);

    const auto [loner, lonerPeer] = Player();
    Create(loner, "empty", {2, true, true, 0, 500});
    Leave(loner);

    hub.Sweep();
    EXPECT_EQ(hub.roomCount(), 3u);
    now += 600ms;
    hub.Sweep();
    EXPECT_EQ(hub.roomCount(), 2u) << "the empty room is gone after its 500 ms";

    const auto [newcomer, newcomerPeer] = Player();
    Join(newcomer, "kept");
    EXPECT_EQ(newcomerPeer->ops.back(), Op::OpFailed) << "the place is kept for 1000 ms";
    now += 500ms;
    hub.Sweep();
    Join(newcomer, "kept");
    EXPECT_EQ(newcomerPeer->ops.back(), Op::RoomJoined);

    hub.Receive(host, Writer(Op::RaiseEvent).u8(0).payload(int32_t{9}).take());
    EXPECT_EQ(guestPeer->ops.back(), Op::Event) << "the playing room was left alone";
}

}  // namespace
}  // namespace Zonko::Rooms::Testing
