/*
 * Keeps the rooms of several nodes in Redis: a hash per room with an expiry, a set of room names,
 * and sets of rooms with a free place, keyed by type and size. Claiming, reserving, updating and
 * removing run as Lua scripts, while Locate and VisibleRooms read the hashes directly. Refresh
 * does nothing but push the expiry forward, so a room lives as long as its node keeps calling it.
 * The public calls after Connect hold _mutex for their whole exchange, because a hiredis context
 * must not be used by two threads at once. A missing or unexpected reply reads as false, no entry
 * or an empty list.
 */
#include "rooms/RedisDirectory.h"

#include <hiredis.h>

#include <fmt/format.h>

#include "rooms/ServiceAddress.h"

namespace Zonko::Rooms {

namespace {

// VisibleRooms walks this set. The scripts spell the same key out themselves, so a new name has to
// be changed there too.
constexpr std::string_view kRoomsKey = "zonko:rooms";

// The reserve script builds this key itself from a room name, so the prefix must stay the same in
// both places.
std::string RoomKey(const std::string& name) { return "zonko:room:" + name; }

// A name claimed once, with its free place listed for random matchmaking.
constexpr const char* kClaimScript = R"(
if redis.call('EXISTS', KEYS[1]) == 1 then return 0 end
redis.call('HSET', KEYS[1], 'node', ARGV[2], 'type', ARGV[3], 'open', ARGV[4], 'visible', ARGV[5], 'players', ARGV[6], 'max', ARGV[7])
redis.call('PEXPIRE', KEYS[1], ARGV[8])
redis.call('SADD', 'zonko:rooms', ARGV[1])
local free = 'zonko:free:' .. ARGV[3] .. ':' .. ARGV[7]
if ARGV[4] == '1' and tonumber(ARGV[6]) > 0 and tonumber(ARGV[6]) < tonumber(ARGV[7]) then redis.call('SADD', free, ARGV[1]) end
return 1
)";

// The first listed room with a free place gets one player more; rooms whose node is gone are dropped.
constexpr const char* kReserveScript = R"(
local free = 'zonko:free:' .. ARGV[1] .. ':' .. ARGV[2]
for _, name in ipairs(redis.call('SMEMBERS', free)) do
  local key = 'zonko:room:' .. name
  local room = redis.call('HMGET', key, 'node', 'open', 'players', 'max', 'visible')
  if not room[1] then
    redis.call('SREM', free, name)
    redis.call('SREM', 'zonko:rooms', name)
  elseif room[2] == '1' and tonumber(room[3]) > 0 and tonumber(room[3]) < tonumber(room[4]) then
    local players = redis.call('HINCRBY', key, 'players', 1)
    if players >= tonumber(room[4]) then redis.call('SREM', free, name) end
    return {name, room[1], room[2], tostring(players), room[4], room[5]}
  else
    redis.call('SREM', free, name)
  end
end
return false
)";

// Only the hosting node changes its room.
constexpr const char* kUpdateScript = R"(
if redis.call('HGET', KEYS[1], 'node') ~= ARGV[2] then return 0 end
redis.call('HSET', KEYS[1], 'open', ARGV[3], 'players', ARGV[4])
local free = 'zonko:free:' .. ARGV[5] .. ':' .. ARGV[6]
if ARGV[3] == '1' and tonumber(ARGV[4]) > 0 and tonumber(ARGV[4]) < tonumber(ARGV[6]) then
  redis.call('SADD', free, ARGV[1])
else
  redis.call('SREM', free, ARGV[1])
end
return 1
)";

// Once the hash has expired, HGET gives false, which differs from the node's address, so the
// script returns 0 and changes nothing.
constexpr const char* kRemoveScript = R"(
if redis.call('HGET', KEYS[1], 'node') ~= ARGV[2] then return 0 end
redis.call('DEL', KEYS[1])
redis.call('SREM', 'zonko:rooms', ARGV[1])
redis.call('SREM', 'zonko:free:' .. ARGV[3] .. ':' .. ARGV[4], ARGV[1])
return 1
)";

// Replies come from hiredis and must go back through freeReplyObject, which also frees the nested
// elements of an array.
struct ReplyDeleter {
    void operator()(redisReply* reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

// Passes explicit lengths, so a room name with spaces or zero bytes stays one argument. The result
// is null when the connection fails; an error reported by Redis itself is a reply of type
// REDIS_REPLY_ERROR.
Reply Command(redisContext* context, const std::vector<std::string>& words) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& word : words) {
        argv.push_back(word.data());
        lengths.push_back(word.size());
    }
    return Reply(static_cast<redisReply*>(
        redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data())));
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// Anything but a string, such as the nil of a missing hash field, becomes "". The callers detect a
// vanished room by its empty node.
std::string Text(const redisReply* reply) {
    return reply && reply->type == REDIS_REPLY_STRING ? std::string(reply->str, reply->len) : std::string();
}

// std::stoi throws on empty text and on a value too large for int; both count as 0.
int Number(const redisReply* reply) {
    try {
        return std::stoi(Text(reply));
    } catch (...) {
        return 0;
    }
}

}  // namespace

RedisDirectory::~RedisDirectory() { redisFree(_context); }

std::unique_ptr<RedisDirectory> RedisDirectory::Connect(const std::string& url, std::string& problem) {
    constexpr std::string_view scheme = "redis://";
    const auto address = url.starts_with(scheme) ? ParseServiceAddress(url.substr(scheme.size()), false) : std::nullopt;
    if (!address) {
        problem = fmt::format("--redis {}: must be redis://HOST:PORT", url);
        return nullptr;
    }
    const timeval timeout{2, 0};
    redisContext* context = redisConnectWithTimeout(address->host.c_str(), address->port, timeout);
    // The context is null only when it could not be allocated. Other failures are described inside
    // it, so the message is built before it is freed.
    if (!context || context->err) {
        problem = fmt::format("cannot reach Redis at {}: {}", url, context ? context->errstr : "out of memory");
        if (context) redisFree(context);
        return nullptr;
    }
    // The timeout above covers connecting only. This one limits later reads and writes, so a
    // silent server cannot hold a caller and the lock forever.
    redisSetTimeout(context, timeout);
    Reply pong = Command(context, {"PING"});
    if (!pong || pong->type == REDIS_REPLY_ERROR) {
        problem = fmt::format("Redis at {} does not answer PING", url);
        redisFree(context);
        return nullptr;
    }
    return std::unique_ptr<RedisDirectory>(new RedisDirectory(context));
}

bool RedisDirectory::Claim(const DirectoryEntry& room) {
    std::lock_guard lock(_mutex);
    // The "1" says that one key follows; the words after it become ARGV[1] to ARGV[8] in this
    // order, which the script relies on.
    Reply reply = Command(_context, {"EVAL", kClaimScript, "1", RoomKey(room.name), room.name, room.node, room.type,
                                     Flag(room.isOpen), Flag(room.isVisible), std::to_string(room.players),
                                     std::to_string(room.maxPlayers), std::to_string(kEntryTtl.count())});
    return reply && reply->type == REDIS_REPLY_INTEGER && reply->integer == 1;
}

std::optional<DirectoryEntry> RedisDirectory::Locate(const std::string& name) {
    std::lock_guard lock(_mutex);
    Reply reply = Command(_context, {"HMGET", RoomKey(name), "node", "type", "open", "visible", "players", "max"});
    // HMGET answers with six elements even for a room that does not exist, all nil then, so the
    // empty node is what tells.
    if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 6 || Text(reply->element[0]).empty())
        return std::nullopt;
    auto** f = reply->element;
    return DirectoryEntry{name, Text(f[0]), Text(f[1]), Text(f[2]) == "1", Text(f[3]) == "1", Number(f[4]), Number(f[5])};
}

std::optional<DirectoryEntry> RedisDirectory::ReserveRandom(const std::string& type, int maxPlayers) {
    std::lock_guard lock(_mutex);
    // No keys are passed, since the script finds the room itself. With 3 of 4 places taken it
    // raises the count to 4, unlists the room and returns 4, the new place included.
    Reply reply = Command(_context, {"EVAL", kReserveScript, "0", type, std::to_string(maxPlayers)});
    if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 6) return std::nullopt;
    auto** f = reply->element;
    // The script's order is name, node, open, players, max, visible, so the fields are not picked
    // in sequence.
    return DirectoryEntry{Text(f[0]), Text(f[1]), type, Text(f[2]) == "1", Text(f[5]) == "1", Number(f[3]), Number(f[4])};
}

void RedisDirectory::Update(const DirectoryEntry& room) {
    std::lock_guard lock(_mutex);
    // An open "duel" room with 1 of 4 players is listed in zonko:free:duel:4, and at 4 of 4 it is
    // taken out. HSET leaves the expiry as it was, so an update does not replace a refresh.
    Command(_context, {"EVAL", kUpdateScript, "1", RoomKey(room.name), room.name, room.node, Flag(room.isOpen),
                       std::to_string(room.players), room.type, std::to_string(room.maxPlayers)});
}

void RedisDirectory::Remove(const DirectoryEntry& room) {
    std::lock_guard lock(_mutex);
    // Type and size name the free set, so they must be the ones the room was claimed with.
    Command(_context, {"EVAL", kRemoveScript, "1", RoomKey(room.name), room.name, room.node, room.type,
                       std::to_string(room.maxPlayers)});
}

void RedisDirectory::Refresh(const std::vector<std::string>& names) {
    std::lock_guard lock(_mutex);
    const std::string ttl = std::to_string(kEntryTtl.count());
    // The commands are queued first and sent together, which costs one round trip instead of one
    // per room. PEXPIRE does nothing for a key that has already expired.
    for (const auto& name : names) {
        const std::string key = RoomKey(name);
        const char* argv[] = {"PEXPIRE", key.c_str(), ttl.c_str()};
        redisAppendCommandArgv(_context, 3, argv, nullptr);
    }
    // One reply is read per queued command; one left unread would be taken for the answer to the
    // next call.
    for (size_t i = 0; i < names.size(); ++i) {
        void* reply = nullptr;
        if (redisGetReply(_context, &reply) != REDIS_OK) return;
        freeReplyObject(reply);
    }
}

std::vector<DirectoryEntry> RedisDirectory::VisibleRooms() {
    std::lock_guard lock(_mutex);
    Reply names = Command(_context, {"SMEMBERS", std::string(kRoomsKey)});
    std::vector<DirectoryEntry> rooms;
    if (!names || names->type != REDIS_REPLY_ARRAY) return rooms;
    for (size_t i = 0; i < names->elements; ++i) {
        const std::string key = RoomKey(Text(names->element[i]));
        const char* argv[] = {"HMGET", key.c_str(), "node", "type", "open", "visible", "players", "max"};
        redisAppendCommandArgv(_context, 8, argv, nullptr);
    }
    // Replies arrive in the order of the commands, so reply i belongs to name i. On a connection
    // error the rooms read so far are returned.
    for (size_t i = 0; i < names->elements; ++i) {
        void* raw = nullptr;
        if (redisGetReply(_context, &raw) != REDIS_OK) break;
        Reply reply(static_cast<redisReply*>(raw));
        // The name set has no expiry of its own, so it can still hold names whose hash is gone.
        if (reply->type != REDIS_REPLY_ARRAY || reply->elements != 6 || Text(reply->element[0]).empty()) continue;
        auto** f = reply->element;
        DirectoryEntry room{Text(names->element[i]), Text(f[0]), Text(f[1]), Text(f[2]) == "1", Text(f[3]) == "1",
                            Number(f[4]), Number(f[5])};
        if (room.isVisible && room.players > 0) rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace Zonko::Rooms
