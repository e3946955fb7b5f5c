#pragma once
// The directory of rooms that several nodes behind one address share: which node hosts which room, its
// type, open flag and player count. A node without one (the default, and the game's embedded service)
// keeps its rooms to itself. RedisDirectory is the shared one.

#include <optional>
#include <string>
#include <vector>

namespace Zonko::Rooms {

struct DirectoryEntry {
    std::string name;
    std::string node;  // the hosting node's address, ws://HOST:PORT
    std::string type;  // the room's "type" property ("" when it has none)
    bool isOpen = true;
    bool isVisible = true;
    int players = 0;
    int maxPlayers = 0;
    bool operator==(const DirectoryEntry&) const = default;
};

class IRoomDirectory {
public:
    virtual ~IRoomDirectory() = default;
    // Registers a new room for its node; false when a room of that name exists anywhere.
    virtual bool Claim(const DirectoryEntry& room) = 0;
    // The room of that name on any node.
    virtual std::optional<DirectoryEntry> Locate(const std::string& name) = 0;
    // Takes one place in an open room of `type` with `maxPlayers` places that has one free, on any node
    // (one decision, so two nodes never hand out the same last place).
    virtual std::optional<DirectoryEntry> ReserveRandom(const std::string& type, int maxPlayers) = 0;
    // The hosting node's new open flag and player count.
    virtual void Update(const DirectoryEntry& room) = 0;
    virtual void Remove(const DirectoryEntry& room) = 0;
    // Keeps this node's rooms listed; a node that stops calling it loses them after the time-to-live.
    virtual void Refresh(const std::vector<std::string>& names) = 0;
    // Every visible room of every node, for the lobby.
    virtual std::vector<DirectoryEntry> VisibleRooms() = 0;
};

}  // namespace Zonko::Rooms
