/*
 * Keeps one player identity as JSON in the data folder: the stored one is used only if it passes
 * every check in Read, otherwise a random one is generated, written and only then returned.
 */
#include "platform/services/GamesIdentity.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/services/DataFolder.h"

namespace Engine {

namespace {

// Uppercase digits fail, matching the lowercase alphabet RandomHex draws from.
bool IsHex(const std::string& text, size_t digits) {
    return text.size() == digits &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// `digits` hexadecimal digits from the system's source of randomness (not the game's seeded one).
std::string RandomHex(size_t digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string hex;
    while (hex.size() < digits) {
        // Each 32-bit word yields eight digits, lowest four bits first, so 0x1f gives "f1000000";
        // 32 digits take four words.
        for (uint32_t word = source(), i = 0; i < 8 && hex.size() < digits; ++i, word >>= 4) hex += kDigits[word & 0xf];
    }
    return hex;
}

std::optional<GamesIdentity> Read(const IDataFolder& folder) {
    const auto text = folder.Read(kGamesIdentityFile);
    if (!text || text->size() > 4096) return std::nullopt;
    // With exceptions off, malformed JSON gives a discarded value, which the is_object test below
    // turns away.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto id = json.find("playerId");
    const auto secret = json.find("secret");
    // The type tests keep get<std::string> from throwing on, say, a numeric id.
    if (id == json.end() || secret == json.end() || !id->is_string() || !secret->is_string()) return std::nullopt;
    GamesIdentity identity{id->get<std::string>(), secret->get<std::string>()};
    if (!IsHex(identity.playerId, 32) || !IsHex(identity.secret, 64)) return std::nullopt;
    return identity;
}

}  // namespace

std::optional<GamesIdentity> LoadOrMakeGamesIdentity(IDataFolder& folder) {
    if (auto kept = Read(folder)) return kept;
    GamesIdentity fresh{RandomHex(32), RandomHex(64)};
    const nlohmann::json file{{"playerId", fresh.playerId}, {"secret", fresh.secret}};
    if (!folder.Write(kGamesIdentityFile, file.dump(2) + "\n")) return std::nullopt;
    return fresh;
}

}  // namespace Engine
