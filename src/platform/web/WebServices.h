#pragma once
// The outside services in a browser: the data folder on the page's persistent storage, reachability
// from the browser's online state, links in a new tab, the share text on the clipboard and analytics
// lines kept in storage. Storage that is disabled or full never stops play: a write fails (the game
// logs it as on a full disk) and the page says once that progress cannot be saved.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsSink.h"
#include "platform/services/ClipboardShare.h"
#include "platform/services/DataFolder.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"

namespace Engine {

// Files as entries of the page's local storage under "zonko/<name>". One entry is replaced in one
// step, so a write is atomic from the game's point of view.
class StorageDataFolder final : public IDataFolder {
public:
    static constexpr std::string_view kKeyPrefix = "zonko/";

    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view contents) override;
    bool Exists(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    std::vector<std::string> List() const override;

private:
    bool _failureShown = false;  // the page has said once that progress cannot be saved
};

// navigator.onLine: the browser's own idea of whether the network is there.
class BrowserReachability final : public INetworkReachability {
public:
    NetworkReachability internetReachability() const override;
};

// Opens http(s) and mailto links in a new tab (without a handle back to the game's page).
class TabUrlOpener final : public IUrlOpener {
public:
    bool OpenURL(std::string_view url) override;
};

// Puts the text on the browser's clipboard (asynchronously; the browser may ask the player first).
class BrowserClipboardShare final : public IClipboardShare {
public:
    bool Share(std::string_view text) override;
};

// Appends each event as a line to a file of the data folder, keeping the newest lines within a size
// storage can afford; an event that cannot be stored is dropped.
class FolderAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr size_t kMostBytes = 256 * 1024;

    FolderAnalyticsSink(std::shared_ptr<IDataFolder> folder, std::string fileName);
    void Send(AnalyticsEvent event) override;

private:
    std::shared_ptr<IDataFolder> _folder;
    std::string _fileName;
};

// The newest lines of `lines` (each ending in '\n') that fit in `mostBytes`, whole lines only.
std::string KeepNewestLines(std::string_view lines, size_t mostBytes);

// Every service of `services` set to its browser form over `folder`.
void UseBrowserServices(Services& services, std::shared_ptr<IDataFolder> folder);

}  // namespace Engine
