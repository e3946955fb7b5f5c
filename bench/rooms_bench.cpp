// The room hub's own cost per relayed event and per matchmaking pair, without sockets: what a node spends
// on the rooms themselves, apart from the WebSocket reads and writes that zonko-rooms-bench measures.

#include <benchmark/benchmark.h>

#include <memory>

#include "rooms/RoomHub.h"

namespace {

using namespace Zonko::Rooms;

class CountingPeer final : public IPeer {
public:
    void Deliver(SharedFrame) override { ++delivered; }
    void Close() override {}
    int64_t delivered = 0;
};

ServerSettings Unlimited() {
    ServerSettings settings;
    settings.maxMessagesPerSecond = 100'000'000;
    settings.maxUsers = 1'000'000;
    settings.maxRooms = 1'000'000;
    return settings;
}

Frame Hello() { return Writer(Op::Hello).str("zonko-test").str("2.0").str("").str("").take(); }

const Properties kRandomType{{"type", "random"}};

// A score event from one player of a room to the other.
void BM_RelayEvent(benchmark::State& state) {
    RoomHub hub(Unlimited(), [](std::string_view) {});
    auto a = std::make_shared<CountingPeer>();
    auto b = std::make_shared<CountingPeer>();
    const PeerId idA = hub.Attach(a);
    const PeerId idB = hub.Attach(b);
    hub.Receive(idA, Hello());
    hub.Receive(idB, Hello());
    hub.Receive(idA, Writer(Op::CreateRoom).str("bench").options({2, true, true, 1000, 0}).properties(kRandomType).take());
    hub.Receive(idB, Writer(Op::JoinRoom).str("bench").take());
    const Frame score = Writer(Op::RaiseEvent).u8(0).payload(int32_t{120}).take();
    for (auto _ : state) hub.Receive(idA, score);
    state.SetItemsProcessed(state.iterations());
    state.counters["delivered"] = static_cast<double>(b->delivered);
}
BENCHMARK(BM_RelayEvent);

// Two players meet by random matchmaking (the first creates the room, the second joins) among
// `range(0)` rooms already full.
void BM_RandomPair(benchmark::State& state) {
    RoomHub hub(Unlimited(), [](std::string_view) {});
    std::vector<std::shared_ptr<CountingPeer>> peers;
    auto connect = [&] {
        peers.push_back(std::make_shared<CountingPeer>());
        const PeerId id = hub.Attach(peers.back());
        hub.Receive(id, Hello());
        return id;
    };
    const Frame join = Writer(Op::JoinRandom).u8(2).properties(kRandomType).take();
    const Frame create = Writer(Op::CreateRoom).str("").options({2, true, true, 1000, 0}).properties(kRandomType).take();
    for (int64_t i = 0; i < state.range(0); ++i) {
        hub.Receive(connect(), create);
        hub.Receive(connect(), join);
    }
    for (auto _ : state) {
        const PeerId first = connect();
        hub.Receive(first, join);
        hub.Receive(first, create);
        hub.Receive(connect(), join);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomPair)->Arg(0)->Arg(10'000);

// The node's periodic sweep (every 50 ms) over `range(0)` rooms of two playing players: it holds the
// hub's lock, so every relay on the node waits for it.
void BM_SweepPlayingRooms(benchmark::State& state) {
    RoomHub hub(Unlimited(), [](std::string_view) {});
    std::vector<std::shared_ptr<CountingPeer>> peers;
    const Frame join = Writer(Op::JoinRandom).u8(2).properties(kRandomType).take();
    const Frame create = Writer(Op::CreateRoom).str("").options({2, true, true, 1000, 0}).properties(kRandomType).take();
    for (int64_t i = 0; i < 2 * state.range(0); ++i) {
        peers.push_back(std::make_shared<CountingPeer>());
        const PeerId id = hub.Attach(peers.back());
        hub.Receive(id, Hello());
        hub.Receive(id, i % 2 == 0 ? create : join);
    }
    for (auto _ : state) hub.Sweep();
    state.counters["rooms"] = static_cast<double>(hub.roomCount());
}
BENCHMARK(BM_SweepPlayingRooms)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
