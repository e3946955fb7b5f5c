// The single server's store: one SQLite file, every value bound as a parameter (never spliced into SQL).

#include <sqlite3.h>

#include "leaderboard/ScoreStore.h"

namespace Zonko::Leaderboard {

namespace {

// Runs at every open, so IF NOT EXISTS keeps the rows of an existing file. The key on scores
// allows one row for a player on a board, which the upsert in KeepBest relies on.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, nickname TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
                                       PRIMARY KEY (board, player));
    CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, score DESC);
)";

// One prepared statement, finalised with its scope.
class Statement {
public:
    // SQL that fails to prepare leaves _statement null; Row and Done then return false, and
    // finalising null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Fills the next placeholder, so calls must follow the order of the question marks in the SQL.
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    Statement& Bind(std::string_view text) {
        sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int64_t number) {
        sqlite3_bind_int64(_statement, ++_bound, number);
        return *this;
    }
    // Steps once; true while a row is there.
    bool Row() { return _statement && sqlite3_step(_statement) == SQLITE_ROW; }
    // Runs it to the end; true when it did.
    bool Done() {
        if (!_statement) return false;
        int result = SQLITE_ROW;
        while (result == SQLITE_ROW) result = sqlite3_step(_statement);
        return result == SQLITE_DONE;
    }
    int Changes() const { return sqlite3_changes(sqlite3_db_handle(_statement)); }
    std::string Text(int column) const {
        // SQLite owns this buffer and may drop it at the next step or finalise, so a copy is
        // returned. SQL NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }
    int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

// Owns the connection it is given. Each method keeps its Statement local, so none is still open
// when sqlite3_close runs.
class SqliteScoreStore final : public IScoreStore {
public:
    explicit SqliteScoreStore(sqlite3* db) : _db(db) {}
    ~SqliteScoreStore() override { sqlite3_close(_db); }
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    bool RegisterPlayer(std::string_view playerId, std::string_view secretHash) override {
        // A taken id makes the insert a no-op that still runs to its end, so Done alone cannot
        // tell; zero changed rows means the id exists and keeps its first hash.
        Statement insert(_db, "INSERT OR IGNORE INTO players (id, secret_hash) VALUES (?, ?)");
        return insert.Bind(playerId).Bind(secretHash).Done() && insert.Changes() == 1;
    }

    std::optional<std::string> SecretHashOf(std::string_view playerId) override {
        Statement select(_db, "SELECT secret_hash FROM players WHERE id = ?");
        if (!select.Bind(playerId).Row()) return std::nullopt;
        return select.Text(0);
    }

    void SetNickname(std::string_view playerId, std::string_view nickname) override {
        // The nickname is bound before the id, as the SQL has them. An unknown id matches no row,
        // so nothing is stored.
        Statement(_db, "UPDATE players SET nickname = ? WHERE id = ?").Bind(nickname).Bind(playerId).Done();
    }

    int64_t KeepBest(std::string_view board, std::string_view playerId, int64_t score) override {
        // With 120 stored, a score of 90 leaves 120 and a score of 150 replaces it. Comparing and
        // writing in one statement lets no other writer come in between.
        Statement(_db, "INSERT INTO scores (board, player, score) VALUES (?, ?, ?) "
                       "ON CONFLICT (board, player) DO UPDATE SET score = MAX(score, excluded.score)")
            .Bind(board).Bind(playerId).Bind(score).Done();
        const auto entry = EntryOf(board, playerId);
        return entry ? entry->score : score;
    }

    std::vector<ScoreEntry> Top(std::string_view board, int count) override {
        // Rank is one more than the number of strictly higher scores: 90, 90, 70 rank 1, 1, 3. The
        // left join keeps scores without a players row, giving them an empty nickname, and
        // ordering ties by player id keeps the list stable.
        Statement select(_db, "SELECT s.player, COALESCE(p.nickname, ''), s.score, "
                              "(SELECT COUNT(*) FROM scores o WHERE o.board = s.board AND o.score > s.score) + 1 "
                              "FROM scores s LEFT JOIN players p ON p.id = s.player WHERE s.board = ? "
                              "ORDER BY s.score DESC, s.player LIMIT ?");
        select.Bind(board).Bind(int64_t{count});
        std::vector<ScoreEntry> entries;
        while (select.Row()) entries.push_back({select.Text(0), select.Text(1), select.Number(2), select.Number(3)});
        return entries;
    }

    std::optional<ScoreEntry> EntryOf(std::string_view board, std::string_view playerId) override {
        Statement select(_db, "SELECT COALESCE(p.nickname, ''), s.score, "
                              "(SELECT COUNT(*) FROM scores o WHERE o.board = s.board AND o.score > s.score) + 1 "
                              "FROM scores s LEFT JOIN players p ON p.id = s.player WHERE s.board = ? AND s.player = ?");
        if (!select.Bind(board).Bind(playerId).Row()) return std::nullopt;
        return ScoreEntry{std::string(playerId), select.Text(0), select.Number(1), select.Number(2)};
    }

private:
    sqlite3* _db;
};

}  // namespace

std::unique_ptr<IScoreStore> OpenSqliteScoreStore(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and must be
        // closed, so the message is built first. Closing null does nothing.
        error = "cannot open the score file " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = "cannot prepare the score file " + path + ": " + (message ? message : "unknown error");
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    // A statement that finds the database locked can now wait up to 2000 ms before failing as
    // busy.
    sqlite3_busy_timeout(db, 2000);
    return std::make_unique<SqliteScoreStore>(db);
}

}  // namespace Zonko::Leaderboard
