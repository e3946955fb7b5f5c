/*
 * Turns the ads' authored text into an AdsConfig or into one line saying what is wrong with it.
 * LoadAdsConfig reads the file and passes its text to ParseAdsConfig, which has ReadAuthored call
 * an AdsReader on the parsed root. The reader fills its config section by section and throws a
 * Problem at the first value it refuses. The config is handed out only when no problem came back,
 * so callers don't see a half-read one.
 */
#include "services/AdsConfig.h"

#include <set>

#include "platform/services/AuthoredFiles.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game::Utility::Ad {

namespace {

using namespace Tavrix::Game::Authored;

// Serves a single parse: the placements are appended to `config`, so a second Read on the same
// reader would add to the first.
class AdsReader {
public:
    AdsConfig config;

    void Read(const json& root) {
        Object(root, "", {"network", "adapter", "placements"});
        ReadNetwork(Member(root, "", "network"));
        ReadAdapter(Member(root, "", "adapter"));
        ReadPlacements(Member(root, "", "placements"));
    }

private:
    void ReadNetwork(const json& network) {
        Object(network, "network", {"loadSeconds", "videoSeconds", "interstitialSeconds", "failLoads"});
        auto& n = config.network;
        n.loadSeconds = static_cast<float>(Number(network, "network", "loadSeconds", 0, 60));
        n.videoSeconds = static_cast<float>(Number(network, "network", "videoSeconds", 1, 120));
        n.interstitialSeconds = static_cast<float>(Number(network, "network", "interstitialSeconds", 1, 120));
        n.failLoads = Bool(network, "network", "failLoads");
    }

    void ReadAdapter(const json& adapter) {
        Object(adapter, "adapter", {"androidAppId", "iOSAppId", "appName", "keywords", "targetedForChildren", "firstKeyword"});
        auto& a = config.adapter;
        a._androidAppId = Text(adapter, "adapter", "androidAppId");
        a._iOSAppId = Text(adapter, "adapter", "iOSAppId");
        a._appName = Text(adapter, "adapter", "appName");
        // May be empty because the adapter then splits it into no pieces and its requests still
        // carry the first keyword and the app name.
        a._keywords = Text(adapter, "adapter", "keywords", /*mayBeEmpty=*/true);
        a._isTargetedForChildrens = Bool(adapter, "adapter", "targetedForChildren");
        a.firstKeyword = Text(adapter, "adapter", "firstKeyword");
    }

    void ReadPlacements(const json& placements) {
        if (!placements.is_array()) throw Problem{"placements", "", "must be a list of placements"};
        std::set<std::string> names;
        for (size_t i = 0; i < placements.size(); ++i) {
            // The path that a problem reports. The first store row of the third placement becomes
            // "placements[2].stores[0]".
            const std::string entry = fmt::format("placements[{}]", i);
            const json& item = placements[i];
            Object(item, entry, {"name", "stores"});
            AdLocation location;
            location.Name = Text(item, entry, "name");
            // Names must differ because AdsZIR looks a placement up by name and gets one back; the
            // earlier of two equal names could not be reached.
            if (!names.insert(location.Name).second) throw Problem{entry, "name", "repeats an earlier placement"};
            const json& stores = Member(item, entry, "stores");
            if (!stores.is_array() || stores.empty()) throw Problem{entry, "stores", "must be a list of store rows"};
            for (size_t r = 0; r < stores.size(); ++r)
                location.storeInfo.push_back(ReadRow(stores[r], fmt::format("{}.stores[{}]", entry, r), location.Name));
            config.placements.push_back(std::move(location));
        }
    }

    StoreInfo ReadRow(const json& row, const std::string& entry, const std::string& placement) {
        Object(row, entry, {"store", "provider", "type", "adMobUnitID", "vungleID", "microsoftUnitID", "showAtEveryFrequency"});
        StoreInfo info;
        info.Store = Enum<GameStore>(row, entry, "store");
        info.ShowAdsFrom = Enum<Provider>(row, entry, "provider");
        info.Type = Enum<AdType>(row, entry, "type");
        // Each row carries its placement's name, which AdsZIR writes to the log when it shows the
        // row's ad.
        info.CBLoation = placement;
        info.AdMobUnitID = OptionalText(row, entry, "adMobUnitID");
        info.VungleID = OptionalText(row, entry, "vungleID");
        info.MicrosfotUnitID = OptionalText(row, entry, "microsoftUnitID");
        // Checked once both fields are read. AdsZIR passes this id to the adapter as the ad unit,
        // so an AdMob row can't work without it, while a row of another provider may leave it out.
        if (info.ShowAdsFrom == Provider::AdMob && info.AdMobUnitID.empty())
            throw Problem{entry, "adMobUnitID", "is needed for an AdMob row"};
        // Read by AdsZIR::ShowAd: -1 shows at each counted request, 0 at none, and 3 at the third,
        // sixth and ninth.
        info.showAtEveryFrequency = Whole(row, entry, "showAtEveryFrequency", -1, 1000);
        return info;
    }
};

}  // namespace

AdsConfigResult ParseAdsConfig(std::string_view file, std::string_view text) {
    AdsReader reader;
    std::string problem = ReadAuthored(file, text, [&](const json& root) { reader.Read(root); });
    // The text decides the outcome: a problem discards whatever the reader had filled in by then.
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
    return {std::move(reader.config), {}};
}

AdsConfigResult LoadAdsConfig(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / AdsConfigFile;
    // Written with forward slashes on every platform, so a problem line reads the same everywhere.
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseAdsConfig(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game::Utility::Ad
