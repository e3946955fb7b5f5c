#pragma once
// Read-only access to the game's authored data (question catalogues, tunables) as it ships beside the
// program. Unlike the player's data folder, nothing here is ever created, written or cleaned up.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The whole file as text, or nothing when it is not a readable regular file.
std::optional<std::string> ReadAuthoredFile(const std::filesystem::path& path);
// True when `path` is an existing folder.
bool IsAuthoredFolder(const std::filesystem::path& path);
// The regular files directly in `folder` whose names end in `extension` (e.g. ".json"), sorted.
std::vector<std::filesystem::path> ListAuthoredFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace Engine
