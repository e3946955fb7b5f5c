/*
 * Applies the sign-in and score rules between a connection's session and the score store. SignIn
 * puts the player's id into the session, and ReportScore and StandingOf read it from there.
 * Scores, nicknames and secret hashes live in the store; the desk itself remembers only the recent
 * report times. It has no lock, so its owner must make one call at a time.
 */
#include "leaderboard/GamesDesk.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Zonko::Leaderboard {

namespace {

constexpr size_t kIdDigits = 32;
constexpr size_t kSecretDigits = 64;
constexpr size_t kNicknameCharacters = 16;  // as the game's nickname field takes them

bool IsHex(std::string_view text, size_t digits) {
    return text.size() == digits &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The nickname as the board shows it: no control characters, no surrounding spaces, at most 16
// characters (cut between characters, never inside one).
std::string CleanNickname(std::string_view nickname) {
    std::string clean;
    size_t characters = 0;
    for (char c : nickname) {
        const auto byte = static_cast<unsigned char>(c);
        // In UTF-8 every byte of the form 10xxxxxx continues a character, so only other bytes are
        // counted.
        const bool startsCharacter = (byte & 0xc0) != 0x80;
        // Counts before filtering and trimming: three spaces and then 16 letters leave 13 letters.
        if (startsCharacter && ++characters > kNicknameCharacters) break;
        if (byte >= 0x20 && byte != 0x7f) clean += c;
    }
    const auto first = clean.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

// CRYPTO_memcmp takes the same time wherever the bytes differ; it needs equal lengths, hence the
// size test first.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string HashOfSecret(std::string_view secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two digits per byte, so SHA-256's 32 bytes give 64 characters. Stored hashes are compared as
    // text, so the format must not change.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

GamesDesk::GamesDesk(IScoreStore& store, DeskSettings settings, std::vector<std::string> boards)
    : _store(store), _settings(settings), _boards(std::move(boards)) {}

SignInResult GamesDesk::SignIn(DeskSession& session, std::string_view playerId, std::string_view secret,
                               std::string_view nickname) {
    // Cleared first, so a refused attempt also ends an earlier sign-in on the same connection.
    session.playerId.reset();
    if (!IsHex(playerId, kIdDigits) || !IsHex(secret, kSecretDigits)) return SignInResult::Refused;
    const std::string hash = HashOfSecret(secret);
    SignInResult result = SignInResult::SignedIn;
    // Registering comes first and its result decides: only when the id was not newly registered is
    // the kept hash compared.
    if (_store.RegisterPlayer(playerId, hash)) {
        result = SignInResult::Registered;
    } else if (const auto kept = _store.SecretHashOf(playerId); !kept || !SameHash(*kept, hash)) {
        return SignInResult::Refused;
    }
    session.playerId = std::string(playerId);
    _store.SetNickname(playerId, CleanNickname(nickname));
    return result;
}

bool GamesDesk::HasBoard(std::string_view board) const {
    return std::find(_boards.begin(), _boards.end(), board) != _boards.end();
}

bool GamesDesk::WithinRate(const std::string& playerId, Clock::time_point now) {
    auto& recent = _recentReports[playerId];
    while (!recent.empty() && now - recent.front() >= std::chrono::minutes(1)) recent.pop_front();
    // A refused report is not recorded and so does not lengthen the wait. With 12 reports at
    // seconds 0 to 11, one at second 30 is refused and one at second 60 is taken, since the first
    // has aged out.
    if (static_cast<int>(recent.size()) >= _settings.reportsPerMinute) return false;
    recent.push_back(now);
    return true;
}

ReportResult GamesDesk::ReportScore(const DeskSession& session, std::string_view board, int64_t score,
                                    Clock::time_point now) {
    if (!session.playerId) return ReportResult::NotSignedIn;
    if (!HasBoard(board)) return ReportResult::UnknownBoard;
    if (score < 0 || score > _settings.highestScore) return ReportResult::Implausible;
    // Last of the checks, because passing it uses up one of the player's reports for the minute.
    if (!WithinRate(*session.playerId, now)) return ReportResult::TooOften;
    _store.KeepBest(board, *session.playerId, score);
    return ReportResult::Taken;
}

Standing GamesDesk::StandingOf(const DeskSession& session, std::string_view board) {
    Standing standing;
    if (!HasBoard(board)) return standing;
    standing.top = _store.Top(board, _settings.topCount);
    // Looked up separately, since the player may rank below the top entries.
    if (session.playerId) standing.own = _store.EntryOf(board, *session.playerId);
    return standing;
}

}  // namespace Zonko::Leaderboard
