#pragma once
// The games service's rules, whatever carries its messages: who may sign in, which score reports are
// taken, and what a leaderboard shows. A player is an id and a secret the game makes at its first
// sign-in; the desk keeps only the secret's hash, and a known id must bring the same secret again.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/ScoreStore.h"

namespace Zonko::Leaderboard {

struct DeskSettings {
    int64_t highestScore = 10'000'000;  // a report above it is not a score the game can reach
    int reportsPerMinute = 12;          // per player; more are refused until the minute has passed
    int topCount = 20;                  // entries a leaderboard shows
};

enum class SignInResult { Registered, SignedIn, Refused };
enum class ReportResult { Taken, NotSignedIn, Implausible, TooOften, UnknownBoard };

// What one connection's player is: nobody until a sign-in succeeds.
struct DeskSession {
    std::optional<std::string> playerId;
};

// A leaderboard as the player sees it: the top entries and their own (which may be among them).
struct Standing {
    std::vector<ScoreEntry> top;
    std::optional<ScoreEntry> own;
};

class GamesDesk {
public:
    using Clock = std::chrono::steady_clock;

    // `boards` are the leaderboards the game has; reports to any other are refused.
    GamesDesk(IScoreStore& store, DeskSettings settings, std::vector<std::string> boards);

    // Signs `session` in: an id never seen registers with `secret`, a known one must bring the same
    // secret. Ids are 32 and secrets 64 lowercase hexadecimal digits; anything else is refused. The
    // nickname (at most 16 characters, trimmed) is what the leaderboard shows for the player.
    SignInResult SignIn(DeskSession& session, std::string_view playerId, std::string_view secret, std::string_view nickname);
    // Takes `score` for the session's player on `board`, keeping their best.
    ReportResult ReportScore(const DeskSession& session, std::string_view board, int64_t score, Clock::time_point now);
    bool HasBoard(std::string_view board) const;
    // The top of `board` and the session's own entry.
    Standing StandingOf(const DeskSession& session, std::string_view board);

private:
    bool WithinRate(const std::string& playerId, Clock::time_point now);

    IScoreStore& _store;
    DeskSettings _settings;
    std::vector<std::string> _boards;
    std::map<std::string, std::deque<Clock::time_point>> _recentReports;  // per player, the last minute's
};

// The hash the desk keeps of a secret (SHA-256, lowercase hexadecimal).
std::string HashOfSecret(std::string_view secret);

}  // namespace Zonko::Leaderboard
