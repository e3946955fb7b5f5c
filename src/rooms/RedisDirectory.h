#pragma once
// The room directory in Redis, so several nodes serve one lobby. Each decision that must not be taken
// twice (claiming a name, taking the last place of a random room) is one Lua script, which Redis runs
// atomically. Entries expire unless their node refreshes them: a node that dies loses only its own rooms.
//
// One connection, used under a lock; calls block for a round trip to Redis.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "rooms/RoomDirectory.h"

struct redisContext;

namespace Zonko::Rooms {

class RedisDirectory final : public IRoomDirectory {
public:
    // How long a room stays listed after its node's last refresh.
    static constexpr std::chrono::milliseconds kEntryTtl{3000};

    ~RedisDirectory() override;
    // Connects to "redis://HOST:PORT"; null with `problem` set when it cannot.
    static std::unique_ptr<RedisDirectory> Connect(const std::string& url, std::string& problem);

    bool Claim(const DirectoryEntry& room) override;
    std::optional<DirectoryEntry> Locate(const std::string& name) override;
    std::optional<DirectoryEntry> ReserveRandom(const std::string& type, int maxPlayers) override;
    void Update(const DirectoryEntry& room) override;
    void Remove(const DirectoryEntry& room) override;
    void Refresh(const std::vector<std::string>& names) override;
    std::vector<DirectoryEntry> VisibleRooms() override;

private:
    explicit RedisDirectory(redisContext* context) : _context(context) {}

    std::mutex _mutex;
    redisContext* _context;
};

}  // namespace Zonko::Rooms
