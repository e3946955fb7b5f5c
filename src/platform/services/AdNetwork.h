#pragma once
// The ad SDK as the game sees it, and the local ad network that serves it on the desktop and in tests.
//
// An SDK hands out one ad object per ad unit and kind; the object is loaded with a request, asked whether
// it has loaded, and shown. What happens to it comes back through its callbacks, always on the frame
// loop's thread (inside Services' frame step or inside the call that caused it).
//
// The local network plays house ads: a load takes `loadSeconds` of real time and fails when `failLoads`
// is set; a full-screen ad is an overlay that counts down `videoSeconds` (rewarded videos) or
// `interstitialSeconds` and can be closed at any moment. A rewarded video that runs to its end grants the
// reward and closes itself; one closed before the end grants nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AdKind { Interstitial, RewardedVideo, Banner };
enum class AdPosition { Top, Bottom };

struct AdRequest {
    bool childDirected = false;
    std::vector<std::string> keywords;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an ad object reports. Unset callbacks are skipped.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;  // rewarded videos only
    std::function<void(const AdReward&)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

class IAdObject {
public:
    virtual ~IAdObject() = default;
    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Puts the ad on screen; an ad that has not loaded is not shown.
    virtual void Show() = 0;
    // Banners only: off screen, and gone for good.
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class IAdSdk {
public:
    virtual ~IAdSdk() = default;
    virtual void Initialize(std::string_view appId) = 0;
    // A new ad object for `unitId`; the SDK keeps it alive only while the caller holds it.
    virtual std::shared_ptr<IAdObject> Create(AdKind kind, std::string_view unitId, AdCallbacks callbacks,
                                              AdPosition position = AdPosition::Bottom) = 0;
};

// The tunables of the local network (authored in data/ads.json).
struct AdNetworkSettings {
    float loadSeconds = 1.5f;          // real seconds from a request to a loaded (or failed) ad
    float videoSeconds = 5.0f;         // length of a rewarded video
    float interstitialSeconds = 3.0f;  // length of an interstitial
    bool failLoads = false;            // every load fails (no ad to fill the request)
    std::string rewardType = "life";   // what the network says a rewarded video pays
    double rewardAmount = 1;
    bool operator==(const AdNetworkSettings&) const = default;
};

// The full-screen ad on screen now, for whoever draws it.
struct ShowingAd {
    AdKind kind = AdKind::RewardedVideo;
    std::string unitId;
    float length = 0;     // seconds
    float remaining = 0;  // seconds left before it ends by itself
};

class LocalAdNetwork final : public IAdSdk {
public:
    explicit LocalAdNetwork(AdNetworkSettings settings = {});
    ~LocalAdNetwork() override;

    AdNetworkSettings settings;

    void Initialize(std::string_view appId) override;
    std::shared_ptr<IAdObject> Create(AdKind kind, std::string_view unitId, AdCallbacks callbacks,
                                      AdPosition position = AdPosition::Bottom) override;

    // Moves loads and the ad on screen on by `realSeconds` (the frame step; ads ignore the time scale).
    void Advance(float realSeconds);

    // The full-screen ad on screen, if any.
    std::optional<ShowingAd> showing() const;
    // The player closes the ad on screen (a rewarded video closed early pays nothing).
    void CloseShowing();
    // The ad on screen runs to its end now.
    void FinishShowing();
    // Banners on screen, by unit.
    std::vector<std::string> bannersShown() const;
    bool initialized() const { return _initialized; }
    // Loads started so far (each request of an object counts).
    int loadsStarted() const { return _loadsStarted; }

    class Object;

private:
    friend class Object;
    void Track(const std::shared_ptr<Object>& object);
    bool PutOnScreen(Object& object);
    void EndShowing(bool reachedEnd);

    bool _initialized = false;
    int _loadsStarted = 0;
    std::vector<std::weak_ptr<Object>> _objects;
    std::weak_ptr<Object> _onScreen;
    float _remaining = 0;
    float _length = 0;
};

}  // namespace Engine
