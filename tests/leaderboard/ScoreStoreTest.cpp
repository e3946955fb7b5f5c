// The games service's stores, SQLite and Redis, keep the same rules; and the desk's checks of a sign-in
// and a score report.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "servers/LoopbackServers.h"
#include "leaderboard/GamesDesk.h"
#include "leaderboard/ScoreStore.h"

namespace {

using namespace Zonko::Leaderboard;
namespace fs = std::filesystem;

// Each store kind, opened again by Open() as a restarted server would, to show what outlives it.
class ScoreStores : public ::testing::TestWithParam<const char*> {
protected:
    // An empty `_file` marks a Redis run, and Open and TearDown go by it. Both kinds start with no
    // data, SQLite by removing a leftover file and Redis by starting a server for this test.
    void SetUp() override {
        if (std::string(GetParam()) == "sqlite") {
            _file = fs::temp_directory_path() / ("zonko-scores-" + std::to_string(getpid()) + ".sqlite");
            fs::remove(_file);
        } else {
            _redis = std::make_unique<TestServers::RedisServer>();
            // The skip leaves SetUp before `store` is opened, and the test body does not run, so
            // no test meets a null store because Redis is absent.
            if (!_redis->running()) GTEST_SKIP() << "redis-server is not installed or did not start";
        }
        store = Open();
        ASSERT_TRUE(store) << _error;
    }
    void TearDown() override {
        // The store is closed before its files are deleted.
        store.reset();
        if (!_file.empty()) fs::remove(_file), fs::remove(_file.string() + "-wal"), fs::remove(_file.string() + "-shm");
    }
    std::unique_ptr<IScoreStore> Open() {
        // The path and the address stay the same throughout a test, so a second call finds what
        // the first store wrote. A failure gives a null store, with the reason in `_error`.
        return _file.empty() ? OpenRedisScoreStore(_redis->url(), _error) : OpenSqliteScoreStore(_file.string(), _error);
    }

    std::unique_ptr<IScoreStore> store;

private:
    fs::path _file;
    std::unique_ptr<TestServers::RedisServer> _redis;
    std::string _error;
};

// A second registration must return false and leave the first hash in place. Were it overwritten,
// anyone could take over an id by registering it again with another secret.
TEST_P(ScoreStores, APlayerIsRegisteredOnce) {
    EXPECT_TRUE(store->RegisterPlayer("kim", "hash-1"));
    EXPECT_FALSE(store->RegisterPlayer("kim", "hash-2"));
    EXPECT_EQ(store->SecretHashOf("kim"), "hash-1");
    EXPECT_EQ(store->SecretHashOf("nobody"), std::nullopt);
}

// The scores are bo 500, ana 300 and cy 300, which gives the ranks 1, 2 and 2. The 9000 on the
// other board would put cy first if boards were mixed.
TEST_P(ScoreStores, KeepsEachPlayersBestAndRanksEqualScoresTogether) {
    for (const char* id : {"ana", "bo", "cy"}) store->RegisterPlayer(id, "h");
    store->SetNickname("ana", "Ana");
    // KeepBest returns the best that stands after the call, not the score passed in: 300 for the
    // first report and 300 again for the 120.
    EXPECT_EQ(store->KeepBest("high", "ana", 300), 300);
    EXPECT_EQ(store->KeepBest("high", "ana", 120), 300);  // a lower score keeps the best
    store->KeepBest("high", "bo", 500);
    store->KeepBest("high", "cy", 300);
    store->KeepBest("other", "cy", 9000);

    const auto top = store->Top("high", 2);
    // The limit of two cuts through the tie, so the second place may be ana or cy. Only its rank
    // is checked for that reason.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], (ScoreEntry{"bo", "", 500, 1}));
    EXPECT_EQ(top[1].rank, 2);
    EXPECT_EQ(store->EntryOf("high", "ana"), (ScoreEntry{"ana", "Ana", 300, 2}));
    EXPECT_EQ(store->EntryOf("high", "cy")->rank, 2);
    EXPECT_EQ(store->EntryOf("high", "nobody"), std::nullopt);
}

TEST_P(ScoreStores, ScoresOutliveARestart) {
    store->RegisterPlayer("kim", "h");
    store->KeepBest("high", "kim", 777);
    // The first store is closed before the second is opened, so the 777 must come from what was
    // kept and not from a store still in memory.
    store.reset();
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->EntryOf("high", "kim")->score, 777);
}

INSTANTIATE_TEST_SUITE_P(, ScoreStores, ::testing::Values("sqlite", "redis"),
                         [](const auto& kind) { return std::string(kind.param); });

// ---- the desk ------------------------------------------------------------------------------------------

class Desk : public ::testing::Test {
protected:
    // The limits are small so that a test can reach them in a few calls: scores up to 1000, three
    // reports a minute and one known board. The database lives in memory, so each test starts
    // empty and leaves no file.
    Desk() {
        std::string error;
        _store = OpenSqliteScoreStore(":memory:", error);
        desk = std::make_unique<GamesDesk>(*_store, DeskSettings{.highestScore = 1000, .reportsPerMinute = 3},
                                           std::vector<std::string>{"zonko.highscore"});
    }

    // An id of 32 and a secret of 64 hexadecimal digits, the forms that the desk accepts.
    static constexpr const char* kId = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecret = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    // The tests pass the time in, so a minute goes by through adding to this fixed value and not
    // through waiting.
    GamesDesk::Clock::time_point now{};
    std::unique_ptr<GamesDesk> desk;

private:
    std::unique_ptr<IScoreStore> _store;
};

TEST_F(Desk, AKnownPlayerMustBringTheSameSecret) {
    DeskSession first, again, impostor, malformed;
    EXPECT_EQ(desk->SignIn(first, kId, kSecret, "  Kim\n"), SignInResult::Registered);
    EXPECT_EQ(desk->SignIn(again, kId, kSecret, "Kim"), SignInResult::SignedIn);
    std::string wrong = kSecret;
    // The secret ends in f, so this changes one character and keeps the length. The refusal then
    // comes from the comparison and not from a malformed secret.
    wrong.back() = '0';
    EXPECT_EQ(desk->SignIn(impostor, kId, wrong, "Kim"), SignInResult::Refused);
    EXPECT_FALSE(impostor.playerId);
    // An unknown id with this same secret was registered above, so what is refused here is the
    // form of the id.
    EXPECT_EQ(desk->SignIn(malformed, "kim'; DROP TABLE players; --", kSecret, "x"), SignInResult::Refused);
}

TEST_F(Desk, TakesOnlyPlausibleReportsOfTheSignedInPlayerAtAHumanRate) {
    DeskSession nobody, kim;
    EXPECT_EQ(desk->ReportScore(nobody, "zonko.highscore", 10, now), ReportResult::NotSignedIn);
    desk->SignIn(kim, kId, kSecret, "A very long nickname indeed");
    // The three refused reports do not use up the rate. At the same moment three more are taken,
    // and only the fourth good one is too often.
    EXPECT_EQ(desk->ReportScore(kim, "zonko.highscore", 1001, now), ReportResult::Implausible);
    EXPECT_EQ(desk->ReportScore(kim, "zonko.highscore", -1, now), ReportResult::Implausible);
    EXPECT_EQ(desk->ReportScore(kim, "elsewhere", 10, now), ReportResult::UnknownBoard);
    for (int score : {10, 40, 20}) EXPECT_EQ(desk->ReportScore(kim, "zonko.highscore", score, now), ReportResult::Taken);
    EXPECT_EQ(desk->ReportScore(kim, "zonko.highscore", 50, now), ReportResult::TooOften);
    // After 61 seconds the three earlier reports no longer count against the limit of three a
    // minute.
    EXPECT_EQ(desk->ReportScore(kim, "zonko.highscore", 50, now + std::chrono::seconds(61)), ReportResult::Taken);

    const auto standing = desk->StandingOf(kim, "zonko.highscore");
    ASSERT_EQ(standing.top.size(), 1u);
    // The best is 50, above the earlier 40, and the nickname is cut to its first 16 characters.
    EXPECT_EQ(standing.own, (ScoreEntry{kId, "A very long nick", 50, 1}));
}

}  // namespace
