#include "platform/services/Services.h"

namespace Engine {

// Members are initialised in declaration order, so _world is already set when clock() reads it for
// the notifications. The games service starts out null.
Services::Services(World& world)
    : _world(&world),
      _dataFolder(std::make_shared<MemoryDataFolder>()),
      _reachability(std::make_unique<FakeNetworkReachability>()),
      _urlOpener(std::make_unique<RecordingUrlOpener>()),
      _share(std::make_unique<RecordingClipboardShare>()),
      _notifications(std::make_unique<MemoryLocalNotifications>(clock())),
      _adNetwork(std::make_unique<LocalAdNetwork>()),
      _analytics(std::make_unique<MemoryAnalyticsSink>()) {}

Services& Services::Get() { return World::Current().System<Services>(); }

void Services::UseSystemServices(std::shared_ptr<IDataFolder> folder, std::optional<bool> networkSetting,
                                 bool desktopReminders) {
    if (!folder) return;
    // The folder goes in first because the services built below take _dataFolder; `folder` itself
    // is empty after the move.
    _dataFolder = std::move(folder);
    _reachability = std::make_unique<SystemNetworkReachability>(networkSetting);
    _urlOpener = std::make_unique<XdgUrlOpener>();
    _share = std::make_unique<FileClipboardShare>(_dataFolder);
    _notifications = desktopReminders ? MakeDesktopNotifications(_dataFolder, clock())
                                      : std::make_unique<PersistedLocalNotifications>(_dataFolder, clock());
    // Only a folder on disk has a path to put the file under; with another kind the current
    // analytics sink stays.
    if (const auto* onDisk = dynamic_cast<const FileDataFolder*>(_dataFolder.get()))
        _analytics = std::make_unique<JsonLinesAnalyticsSink>(onDisk->path() / AnalyticsFile);
}

void Services::SetDataFolder(std::shared_ptr<IDataFolder> folder) {
    if (folder) _dataFolder = std::move(folder);
}

void Services::SetReachability(std::unique_ptr<INetworkReachability> reachability) {
    if (reachability) _reachability = std::move(reachability);
}

void Services::SetUrlOpener(std::unique_ptr<IUrlOpener> opener) {
    if (opener) _urlOpener = std::move(opener);
}

void Services::SetShare(std::unique_ptr<IClipboardShare> share) {
    if (share) _share = std::move(share);
}

void Services::SetNotifications(std::unique_ptr<ILocalNotifications> notifications) {
    if (notifications) _notifications = std::move(notifications);
}

void Services::SetAnalytics(std::unique_ptr<IAnalyticsSink> analytics) {
    if (analytics) _analytics = std::move(analytics);
}

// Null is stored here, unlike in the other setters, and OnInput then does nothing.
void Services::SetGamesService(std::unique_ptr<IGamesService> service) { _gamesService = std::move(service); }

void Services::OnInput() {
    if (_gamesService) _gamesService->Service();
}

void Services::OnAnimate() { _adNetwork->Advance(_world->time().unscaledDeltaTime()); }

UnixMillisClock Services::clock() const {
    // Capturing the world and not `this` lets the clock outlive this object, but not the world.
    World* world = _world;
    return [world] { return world->wallClock().UnixMillis(); };
}

}  // namespace Engine
