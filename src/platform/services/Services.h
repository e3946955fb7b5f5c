#pragma once
// The outside services the game talks to, held by the world: `world.System<Services>()`.
//
// A new world gets test doubles (a folder in memory, a reachable network, recorders for links and
// shares, notifications and analytics events in memory), so tests never touch the disk or the desktop;
// the app swaps in the real ones with UseSystemServices (analytics then go to a JSON-lines file in the
// data folder). The local ad network serves both: it is deterministic and runs on the frame step.
// Every call is made and answered on the frame loop's thread.

#include <memory>
#include <optional>

#include "platform/World.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/ClipboardShare.h"
#include "platform/services/DataFolder.h"
#include "platform/services/GamesService.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/UrlOpener.h"

namespace Engine {

class Services final : public WorldSystem {
public:
    explicit Services(World& world);

    // The current world's services.
    static Services& Get();

    // The desktop's real services over `folder`; `networkSetting` forces reachability on or off. Without
    // `desktopReminders` the come-back reminders stay in the data folder's list (headless play, tests).
    void UseSystemServices(std::shared_ptr<IDataFolder> folder, std::optional<bool> networkSetting = std::nullopt,
                           bool desktopReminders = true);

    IDataFolder& dataFolder() const { return *_dataFolder; }
    // The same folder, for a service that keeps it (the games service's identity lives there).
    std::shared_ptr<IDataFolder> sharedDataFolder() const { return _dataFolder; }
    INetworkReachability& reachability() const { return *_reachability; }
    IUrlOpener& urlOpener() const { return *_urlOpener; }
    IClipboardShare& share() const { return *_share; }
    ILocalNotifications& notifications() const { return *_notifications; }
    // The ad network (the local one everywhere: the desktop has no other), stepped every frame in real time.
    LocalAdNetwork& adNetwork() const { return *_adNetwork; }
    IAnalyticsSink& analytics() const { return *_analytics; }
    // The games service, or none where no service can sign the player in (the leaderboard then stays shut).
    IGamesService* gamesService() const { return _gamesService.get(); }

    // Replace one service (tests; a null pointer is ignored). Services already built over the old data
    // folder keep using it.
    void SetDataFolder(std::shared_ptr<IDataFolder> folder);
    void SetReachability(std::unique_ptr<INetworkReachability> reachability);
    void SetUrlOpener(std::unique_ptr<IUrlOpener> opener);
    void SetShare(std::unique_ptr<IClipboardShare> share);
    void SetNotifications(std::unique_ptr<ILocalNotifications> notifications);
    void SetAnalytics(std::unique_ptr<IAnalyticsSink> analytics);
    void SetGamesService(std::unique_ptr<IGamesService> service);  // null: none

    // The analytics file's name in the data folder.
    static constexpr std::string_view AnalyticsFile = "analytics.jsonl";

    // Hands on the games service's answers, in the input phase like the networking service's.
    void OnInput() override;
    // Steps the ad network by the frame's real time.
    void OnAnimate() override;

    // The world's calendar clock in the form the notification services take.
    UnixMillisClock clock() const;

private:
    World* _world;
    std::shared_ptr<IDataFolder> _dataFolder;
    std::unique_ptr<INetworkReachability> _reachability;
    std::unique_ptr<IUrlOpener> _urlOpener;
    std::unique_ptr<IClipboardShare> _share;
    std::unique_ptr<ILocalNotifications> _notifications;
    std::unique_ptr<LocalAdNetwork> _adNetwork;
    std::unique_ptr<IAnalyticsSink> _analytics;
    std::unique_ptr<IGamesService> _gamesService;
};

}  // namespace Engine
