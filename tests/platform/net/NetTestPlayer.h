/*
 * Wraps one network client so that a test can give it requests through the arrow operator and
 * later check what it reported. Callbacks become short text lines in heard, with a code or actor
 * number after a colon, while room events go to a separate list. PumpUntil drives the clients by
 * calling Service on each in turn until the awaited condition holds.
 */
#pragma once
// A player of the networking service for tests: every callback it hears, as a line, and every event.

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/net/NetworkService.h"

namespace Engine::Testing {

struct ReceivedEvent {
    uint8_t code;
    EventPayload payload;
    int sender;
    bool operator==(const ReceivedEvent&) const = default;
};

class NetTestPlayer {
public:
    // The subscriptions capture this, so a player has to stay at the address where it was built;
    // moving it would leave them pointing at the old object. The text of a failure is dropped and
    // only its code kept.
    explicit NetTestPlayer(std::unique_ptr<INetworkService> service) : _service(std::move(service)) {
        auto& s = *_service;
        s.OnConnectedToMaster.Subscribe([this] { Note("connected"); });
        s.OnJoinedLobby.Subscribe([this] { Note("lobby"); });
        s.OnCreatedRoom.Subscribe([this] { Note("created"); });
        s.OnJoinedRoom.Subscribe([this] { Note("joined"); });
        s.OnCreateRoomFailed.Subscribe([this](int code, const std::string&) { Note("createFailed:" + std::to_string(code)); });
        s.OnJoinRoomFailed.Subscribe([this](int code, const std::string&) { Note("joinFailed:" + std::to_string(code)); });
        s.OnJoinRandomFailed.Subscribe([this](int code, const std::string&) { Note("randomFailed:" + std::to_string(code)); });
        s.OnLeftRoom.Subscribe([this] { Note("left"); });
        s.OnPlayerEnteredRoom.Subscribe([this](const NetPlayer& p) { Note("entered:" + std::to_string(p.actorNumber)); });
        s.OnPlayerLeftRoom.Subscribe([this](const NetPlayer& p) { Note("playerLeft:" + std::to_string(p.actorNumber)); });
        s.OnMasterClientSwitched.Subscribe([this](const NetPlayer& p) { Note("master:" + std::to_string(p.actorNumber)); });
        s.OnConnectFailed.Subscribe([this](int cause) { Note("connectFailed:" + std::to_string(cause)); });
        s.OnConnectionFailed.Subscribe([this](int cause) { Note("connectionFailed:" + std::to_string(cause)); });
        s.OnDisconnected.Subscribe([this](int cause) { Note("disconnected:" + std::to_string(cause)); });
        s.OnEvent.Subscribe([this](uint8_t code, const EventPayload& payload, int sender) {
            events.push_back({code, payload, sender});
        });
    }

    INetworkService& operator*() const { return *_service; }
    INetworkService* operator->() const { return _service.get(); }

    // Matches a whole line, and heard is not cleared between steps, so a line from an earlier
    // connection still counts. Use Count to tell a repeat from the first.
    bool Heard(const std::string& line) const { return std::ranges::find(heard, line) != heard.end(); }
    size_t Count(const std::string& line) const { return static_cast<size_t>(std::ranges::count(heard, line)); }

    std::vector<std::string> heard;
    std::vector<ReceivedEvent> events;

private:
    void Note(std::string line) { heard.push_back(std::move(line)); }

    // Declared after heard and events, so it is destroyed before them, and a callback raised
    // during its destruction still finds both lists alive.
    std::unique_ptr<INetworkService> _service;
};

// Services every player until `done` holds or `limit` passes; true when it held.
inline bool PumpUntil(std::initializer_list<NetTestPlayer*> players, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        for (auto* player : players) (*player)->Service();
        // Checked after every player was serviced and before the deadline, so even a zero limit
        // gets one full round.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace Engine::Testing
