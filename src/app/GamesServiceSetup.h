#pragma once
// Which games service (and room service, for two-player matches) the game talks to.
//
// In a window: the room service at the settings' address, which the game starts inside itself there when
// the settings allow it and nothing answers (two windows on one machine share the first one's), its
// scores in the data folder. Headless (scripts, tests, the perfect player): a service of the process's own on a free
// loopback port with its scores in memory, so a run never reaches a service it did not start; it starts
// at the first connection to it. With --service, the service running there, wherever the game runs.

#include <string>

#include "app/CommandLine.h"
#include "platform/World.h"

namespace Zonko {

// The data folder's file of the scores an embedded service keeps.
inline constexpr const char* kEmbeddedScoreFile = "leaderboard.sqlite";

// Installs the client in the world's services.
void InstallGamesService(Engine::World& world, const AppOptions& options);

// The two-player mode meets its opponents on the same service as the leaderboard: a room-service client
// for `url`, which may start the service inside the game when nothing answers there.
void AttachRoomService(Engine::World& world, const std::string& url, bool mayStartInGame);

}  // namespace Zonko
