#pragma once
// A room-service node on a free loopback port, its log, and players that connect to it.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/NetTestPlayer.h"
#include "platform/net/Network.h"
#include "rooms/RawSocket.h"
#include "rooms/RoomServer.h"

namespace Zonko::Rooms::Testing {

using Engine::Testing::NetTestPlayer;
using Engine::Testing::PumpUntil;

// The room options every room of the game is created with.
inline RoomOptions GameRoomOptions(uint32_t playerTtlMs = 1000) { return {2, true, true, playerTtlMs, 0}; }
inline const Properties kRandomType{{"type", "random"}};
inline const Properties kFriendType{{"type", "friend"}};

// Two bare clients meet in the friend room `name`: `host` creates it with `options`, `guest` joins.
inline void BareClientsMeet(RawSocket& host, RawSocket& guest, const std::string& name,
                            const RoomOptions& options = GameRoomOptions()) {
    ASSERT_TRUE(host.Send(Hello()));
    ASSERT_TRUE(host.Send(Writer(Op::CreateRoom).str(name).options(options).properties(kFriendType).take()));
    ASSERT_TRUE(host.ReadUntil(Op::RoomCreated));
    ASSERT_TRUE(guest.Send(Hello()));
    ASSERT_TRUE(guest.Send(Writer(Op::JoinRoom).str(name).take()));
    ASSERT_TRUE(guest.ReadUntil(Op::RoomJoined));
}

class RoomServerFixture : public ::testing::Test {
protected:
    void StartServer(ServerSettings settings = {}) {
        settings.ioThreads = 2;
        server = std::make_unique<RoomServer>(settings, [this](std::string_view line) {
            std::lock_guard lock(_logMutex);
            _log.emplace_back(line);
        });
        ASSERT_EQ(server->Start({"127.0.0.1", 0}), "");
        url = ServiceAddress{"127.0.0.1", server->port()}.ToUrl();
    }

    void SetUp() override { StartServer(); }
    // The server logs into this fixture until it has stopped.
    void TearDown() override { server.reset(); }

    // A player that has connected (or tried to) with `version`.
    std::unique_ptr<NetTestPlayer> Connect(std::string_view version = "2.0") {
        auto player = std::make_unique<NetTestPlayer>(Engine::MakeRoomServiceClient());
        Engine::NetworkSettings settings;
        settings.serverAddress = url;
        (*player)->ConnectUsingSettings(settings, version);
        auto* p = player.get();
        PumpUntil({p}, [p] { return p->Heard("connected") || (!p->heard.empty() && p->heard.back().starts_with("disconnected")); });
        return player;
    }

    // `host` creates the friend room `name` and `guest` joins it.
    void MeetInFriendRoom(NetTestPlayer& host, NetTestPlayer& guest, const std::string& name, uint32_t ttlMs = 1000) {
        host->CreateRoom(name, GameRoomOptions(ttlMs), kFriendType);
        ASSERT_TRUE(PumpUntil({&host}, [&] { return host.Heard("joined"); }));
        guest->JoinRoom(name);
        ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Heard("joined") && host.Count("entered:2") == 1; }));
    }

    std::vector<std::string> LogLines() {
        std::lock_guard lock(_logMutex);
        return _log;
    }
    bool LogHas(std::string_view part) {
        for (const auto& line : LogLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<RoomServer> server;
    std::string url;

private:
    std::mutex _logMutex;
    std::vector<std::string> _log;
};

}  // namespace Zonko::Rooms::Testing
