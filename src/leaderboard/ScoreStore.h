#pragma once
// Where the games service keeps its players and their best scores: SQLite in a file beside a single
// server, or Redis when several servers share one directory. Both keep the same rules: a player's
// identity is registered once and never changes, a leaderboard holds each player's best, and ranks
// count from 1 with equal scores sharing a rank.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zonko::Leaderboard {

struct ScoreEntry {
    std::string playerId;
    std::string nickname;
    int64_t score = 0;
    int64_t rank = 0;  // from 1; players with the same score share it

    bool operator==(const ScoreEntry&) const = default;
};

class IScoreStore {
public:
    virtual ~IScoreStore() = default;

    // Registers `playerId` with the hash of its secret; false when the id is taken already.
    virtual bool RegisterPlayer(std::string_view playerId, std::string_view secretHash) = 0;
    // The secret's hash kept for `playerId`, or nothing for an unknown player.
    virtual std::optional<std::string> SecretHashOf(std::string_view playerId) = 0;
    virtual void SetNickname(std::string_view playerId, std::string_view nickname) = 0;
    // Keeps the higher of the player's best on `board` and `score`; returns the best now held.
    virtual int64_t KeepBest(std::string_view board, std::string_view playerId, int64_t score) = 0;
    // The best `count` entries of `board`, highest first.
    virtual std::vector<ScoreEntry> Top(std::string_view board, int count) = 0;
    // The player's own entry on `board`, or nothing before their first score there.
    virtual std::optional<ScoreEntry> EntryOf(std::string_view board, std::string_view playerId) = 0;
};

// A store in the SQLite file at `path` (made when missing); nothing, with `error` set, when it cannot be opened.
std::unique_ptr<IScoreStore> OpenSqliteScoreStore(const std::string& path, std::string& error);
// A store in the Redis server at `url` ("redis://HOST:PORT"); nothing, with `error` set, when it cannot be reached.
std::unique_ptr<IScoreStore> OpenRedisScoreStore(const std::string& url, std::string& error);

}  // namespace Zonko::Leaderboard
