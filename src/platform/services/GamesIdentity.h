#pragma once
// The player's identity at the games service: a random id and a secret, made at the first sign-in and
// kept in the data folder. Neither is ever logged or shown; the service keeps only the secret's hash.

#include <optional>
#include <string>

namespace Engine {

class IDataFolder;

struct GamesIdentity {
    std::string playerId;  // 32 lowercase hexadecimal digits
    std::string secret;    // 64 lowercase hexadecimal digits
};

// The identity file's name in the data folder.
inline constexpr const char* kGamesIdentityFile = "games-identity.json";

// The identity kept in `folder`; a missing or damaged file gets a fresh identity written in its place
// (a new player to the service: the best scores of the old one stay with the old id). Nothing when a
// fresh identity cannot be written (a sign-in would make a player the next start forgets).
std::optional<GamesIdentity> LoadOrMakeGamesIdentity(IDataFolder& folder);

}  // namespace Engine
