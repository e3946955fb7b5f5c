// The shared store of several servers: each player a hash "zonko:player:<id>", each leaderboard a sorted
// set "zonko:board:<name>". Every value travels as its own binary-safe argument.

#include <hiredis/hiredis.h>

#include <charconv>
#include <string>

#include "leaderboard/ScoreStore.h"

namespace Zonko::Leaderboard {

namespace {

// unique_ptr skips the deleter for null, so a command that got no reply needs no special case.
struct ReplyFree {
    void operator()(redisReply* reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

std::string PlayerKey(std::string_view id) { return "zonko:player:" + std::string(id); }
std::string BoardKey(std::string_view board) { return "zonko:board:" + std::string(board); }

// Redis answers scores as doubles ("480", "4.8e+2"); only whole scores are ever written.
int64_t ToNumber(std::string_view text) {
    double value = 0;
    // On text it cannot parse, from_chars leaves the value alone, so the result is 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<int64_t>(value);
}

// Owns one hiredis context, which must not be used by two threads at once; DeskService's mutex
// keeps the calls apart. Copying is deleted because two owners would free the same context.
class RedisScoreStore final : public IScoreStore {
public:
    explicit RedisScoreStore(redisContext* context) : _redis(context) {}
    ~RedisScoreStore() override { redisFree(_redis); }
    RedisScoreStore(const RedisScoreStore&) = delete;
    RedisScoreStore& operator=(const RedisScoreStore&) = delete;

    bool RegisterPlayer(std::string_view playerId, std::string_view secretHash) override {
        const std::string key = PlayerKey(playerId);
        // HSETNX checks and writes in one step, so when two servers register the same id only one
        // gets 1. A failed command also returns false, and the desk then goes on to compare
        // hashes. Each %b takes a pointer and a size_t length.
        Reply reply(Command("HSETNX %b secret %b", key.data(), key.size(), secretHash.data(), secretHash.size()));
        return reply && reply->type == REDIS_REPLY_INTEGER && reply->integer == 1;
    }

    std::optional<std::string> SecretHashOf(std::string_view playerId) override {
        const std::string key = PlayerKey(playerId);
        Reply reply(Command("HGET %b secret", key.data(), key.size()));
        // A missing player or field comes back as a nil reply, which is not a string.
        if (!reply || reply->type != REDIS_REPLY_STRING) return std::nullopt;
        return std::string(reply->str, reply->len);
    }

    void SetNickname(std::string_view playerId, std::string_view nickname) override {
        const std::string key = PlayerKey(playerId);
        // Only a registered player has a nickname: HSET would otherwise make a player without a secret.
        if (!SecretHashOf(playerId)) return;
        Reply(Command("HSET %b nick %b", key.data(), key.size(), nickname.data(), nickname.size()));
    }

    int64_t KeepBest(std::string_view board, std::string_view playerId, int64_t score) override {
        const std::string key = BoardKey(board), member(playerId), value = std::to_string(score);
        // GT lets an existing score only rise, and still adds a new member. Redis does the
        // comparison, so servers reporting at once cannot overwrite a better score.
        Reply(Command("ZADD %b GT %b %b", key.data(), key.size(), value.data(), value.size(), member.data(), member.size()));
        // Read back because the kept score may be the older one: 300 reported over a best of 480
        // returns 480. If nothing can be read, the reported score is returned.
        const auto entry = EntryOf(board, playerId);
        return entry ? entry->score : score;
    }

    std::vector<ScoreEntry> Top(std::string_view board, int count) override {
        std::vector<ScoreEntry> entries;
        // Needed for zero: the last index would be -1, which Redis takes as the end of the set,
        // and the whole board would come back.
        if (count <= 0) return entries;
        // ZREVRANGE includes both ends, so 20 entries are 0 to 19.
        const std::string key = BoardKey(board), last = std::to_string(count - 1);
        Reply reply(Command("ZREVRANGE %b 0 %b WITHSCORES", key.data(), key.size(), last.data(), last.size()));
        if (!reply || reply->type != REDIS_REPLY_ARRAY) return entries;
        // WITHSCORES gives a flat list of member, score, member, score, hence the step of two.
        for (size_t i = 0; i + 1 < reply->elements; i += 2) {
            const auto* id = reply->element[i];
            const auto* score = reply->element[i + 1];
            ScoreEntry entry{std::string(id->str, id->len), {}, ToNumber({score->str, score->len}), 0};
            // The nickname and the rank cost one command each per entry, so a board of 20 takes 41
            // round trips.
            entry.nickname = Nickname(entry.playerId);
            entry.rank = RankOf(key, entry.score);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    std::optional<ScoreEntry> EntryOf(std::string_view board, std::string_view playerId) override {
        const std::string key = BoardKey(board);
        Reply reply(Command("ZSCORE %b %b", key.data(), key.size(), playerId.data(), playerId.size()));
        if (!reply || reply->type != REDIS_REPLY_STRING) return std::nullopt;
        const int64_t score = ToNumber({reply->str, reply->len});
        return ScoreEntry{std::string(playerId), Nickname(playerId), score, RankOf(key, score)};
    }

private:
    // The arguments go through C varargs, unchecked against the format, so their types and order
    // must match it. The caller owns the reply, which is null when the connection fails.
    template <typename... Args>
    redisReply* Command(const char* format, Args... args) {
        return static_cast<redisReply*>(redisCommand(_redis, format, args...));
    }

    std::string Nickname(std::string_view playerId) {
        const std::string key = PlayerKey(playerId);
        Reply reply(Command("HGET %b nick", key.data(), key.size()));
        // Empty when the player has no nickname or the command failed.
        return reply && reply->type == REDIS_REPLY_STRING ? std::string(reply->str, reply->len) : std::string();
    }

    // 1 + the players strictly above `score`, so equal scores share a rank.
    int64_t RankOf(const std::string& key, int64_t score) {
        // The bracket makes the bound exclusive. Scores 500, 480, 480 and 300 rank 1, 2, 2 and 4.
        const std::string above = "(" + std::to_string(score);
        Reply reply(Command("ZCOUNT %b %b +inf", key.data(), key.size(), above.data(), above.size()));
        // 0 means the rank could not be read, as real ranks start at 1.
        return reply && reply->type == REDIS_REPLY_INTEGER ? reply->integer + 1 : 0;
    }

    redisContext* _redis;
};

}  // namespace

std::unique_ptr<IScoreStore> OpenRedisScoreStore(const std::string& url, std::string& error) {
    constexpr std::string_view scheme = "redis://";
    const std::string_view rest = std::string_view(url).substr(url.starts_with(scheme) ? scheme.size() : 0);
    const size_t colon = rest.rfind(':');
    int port = 6379;
    // Without a colon the port stays 6379 and the whole rest is the host. A colon with no number
    // after it is an error.
    if (colon != std::string_view::npos &&
        std::from_chars(rest.data() + colon + 1, rest.data() + rest.size(), port).ec != std::errc{}) {
        error = "not a Redis address: " + url;
        return nullptr;
    }
    const std::string host(rest.substr(0, colon));
    const timeval timeout{2, 0};
    redisContext* context = redisConnectWithTimeout(host.c_str(), port, timeout);
    // hiredis reports failure as null or as a context with err set. The second kind must still be
    // freed, after its errstr has been copied into the message.
    if (!context || context->err) {
        error = "cannot reach Redis at " + url + (context ? std::string(": ") + context->errstr : std::string());
        if (context) redisFree(context);
        return nullptr;
    }
    // Bounds each later command to two seconds as well; DeskService waits for them with its mutex
    // held, so a silent Redis would otherwise block every connection.
    redisSetTimeout(context, timeout);
    return std::make_unique<RedisScoreStore>(context);
}

}  // namespace Zonko::Leaderboard
