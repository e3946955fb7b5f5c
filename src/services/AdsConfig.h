#pragma once
// The ads' authored data (data/ads.json, explained in docs/ads.md): the local ad network's tunables,
// the adapter's identity and targeting, and the placement table with one row per store.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"
#include "platform/services/AdNetwork.h"
#include "services/AdMobScript.h"
#include "services/AdsZIR.h"

namespace Tavrix::Game::Utility::Ad {

struct AdsConfig {
    Engine::AdNetworkSettings network;
    AdMobSettings adapter;
    std::vector<AdLocation> placements;
};

// The ads' data loaded once at start; every build of the game scene hands it to the broker and the adapter.
class AdsContent final : public Engine::WorldSystem {
public:
    explicit AdsContent(Engine::World&) {}
    AdsConfig config;
};

inline constexpr std::string_view AdsConfigFile = "ads.json";

struct AdsConfigResult {
    std::optional<AdsConfig> config;  // present exactly when `problem` is empty
    std::string problem;              // one line naming the file, the entry and the field
};

// Reads ads text; `file` names it in the problem.
AdsConfigResult ParseAdsConfig(std::string_view file, std::string_view text);
// Reads `dataDir`/ads.json.
AdsConfigResult LoadAdsConfig(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game::Utility::Ad
