/*
 * Simulates an ad network in-process: loads finish after a configured delay, full-screen ads run
 * down a timer, and callbacks report each change. Time moves only through Advance, which
 * progresses loads first and then the ad on screen. Callers own the ad objects; the network holds
 * weak references, and each object points back at the network until the destructor clears that
 * pointer. Full-screen ads share the single `_onScreen` slot, while banners bypass it, so several
 * can be visible at once.
 */
#include "platform/services/AdNetwork.h"

#include <algorithm>

namespace Engine {

class LocalAdNetwork::Object final : public IAdObject, public std::enable_shared_from_this<Object> {
public:
    // A load goes from Empty through Loading to Loaded, or back to Empty on failure. Full-screen
    // ads then pass through OnScreen to Empty and need a new load, while banners switch between
    // Loaded and Hidden.
    enum class State { Empty, Loading, Loaded, OnScreen, Hidden, Destroyed };

    Object(LocalAdNetwork& owner, AdKind kind, std::string unitId, AdCallbacks callbacks)
        : network(&owner), _kind(kind), _unitId(std::move(unitId)), _callbacks(std::move(callbacks)) {}

    AdKind kind() const override { return _kind; }
    const std::string& unitId() const override { return _unitId; }

    // Loading again while Loading, Loaded or Hidden restarts the countdown. With a delay of 0 the
    // callback runs before Load returns.
    void Load(const AdRequest&) override {
        if (!network || state == State::Destroyed || state == State::OnScreen) return;
        state = State::Loading;
        loadLeft = network->settings.loadSeconds;
        ++network->_loadsStarted;
        if (loadLeft <= 0) FinishLoad();
    }

    bool IsLoaded() const override { return state == State::Loaded || (state == State::Hidden && _kind == AdKind::Banner); }

    void Show() override {
        if (!network) return;
        if (_kind == AdKind::Banner) {
            if (state == State::Hidden) state = State::Loaded;
            return;
        }
        // The state is tested first, so an ad that is not loaded cannot claim the slot.
        if (state != State::Loaded || !network->PutOnScreen(*this)) return;
        state = State::OnScreen;
        Raise(_callbacks.opening);
        if (_kind == AdKind::RewardedVideo) Raise(_callbacks.started);
    }

    void Hide() override {
        if (_kind == AdKind::Banner && state == State::Loaded) state = State::Hidden;
    }

    void Destroy() override { state = State::Destroyed; }

    // A load in progress moves on by `seconds`.
    void Advance(float seconds) {
        if (state != State::Loading) return;
        // With a delay of 1 second and steps of 0.4, the load finishes on the third step.
        loadLeft -= seconds;
        if (loadLeft <= 0) FinishLoad();
    }

    void EndOnScreen(bool reachedEnd, const AdReward& reward) {
        // A callback may release the last outside reference, so this one keeps the object alive
        // until both callbacks have run.
        auto keepAlive = shared_from_this();
        // Set before the callbacks so that a `closed` handler can call Load at once, which is
        // refused while the state is OnScreen. The reward, if earned, is reported before the
        // close.
        state = State::Empty;
        if (reachedEnd && _kind == AdKind::RewardedVideo) Raise(_callbacks.rewarded, reward);
        Raise(_callbacks.closed);
    }

    bool OnScreenBanner() const { return _kind == AdKind::Banner && state == State::Loaded; }

    LocalAdNetwork* network;
    State state = State::Empty;
    float loadLeft = 0;

private:
    void FinishLoad() {
        auto keepAlive = shared_from_this();
        if (network->settings.failLoads) {
            state = State::Empty;
            Raise(_callbacks.failedToLoad, std::string("No fill"));
        } else {
            // Set before the callback so that a `loaded` handler can call Show directly.
            state = State::Loaded;
            Raise(_callbacks.loaded);
        }
    }

    // A callback may drop the object or request a new one, so it runs on a copy.
    template <typename... Args>
    static void Raise(const std::function<void(const Args&...)>& callback, const Args&... args) {
        if (auto copy = callback) copy(args...);
    }
    static void Raise(const std::function<void()>& callback) {
        if (auto copy = callback) copy();
    }

    AdKind _kind;
    std::string _unitId;
    AdCallbacks _callbacks;
};

LocalAdNetwork::LocalAdNetwork(AdNetworkSettings networkSettings) : settings(std::move(networkSettings)) {}

LocalAdNetwork::~LocalAdNetwork() {
    // Objects may outlive the network; with a null pointer their Load and Show return early.
    for (auto& weak : _objects)
        if (auto object = weak.lock()) object->network = nullptr;
}

void LocalAdNetwork::Initialize(std::string_view) { _initialized = true; }

std::shared_ptr<IAdObject> LocalAdNetwork::Create(AdKind kind, std::string_view unitId, AdCallbacks callbacks,
                                                  AdPosition) {
    auto object = std::make_shared<Object>(*this, kind, std::string(unitId), std::move(callbacks));
    Track(object);
    return object;
}

void LocalAdNetwork::Track(const std::shared_ptr<Object>& object) {
    // Drops references to dead objects on each creation, so the list does not keep growing as ads
    // come and go.
    std::erase_if(_objects, [](const std::weak_ptr<Object>& weak) { return weak.expired(); });
    _objects.push_back(object);
}

void LocalAdNetwork::Advance(float realSeconds) {
    // Callbacks may create objects, so walk a snapshot.
    std::vector<std::shared_ptr<Object>> alive;
    // The shared pointers also keep each object alive through the pass. An object created by a
    // callback first advances on the next call.
    for (auto& weak : _objects)
        if (auto object = weak.lock()) alive.push_back(std::move(object));
    for (auto& object : alive) object->Advance(realSeconds);
    // An ad shown from its `loaded` callback above is already counted here: 5 seconds with a step
    // of 0.5 leaves 4.5.
    if (_onScreen.expired()) return;
    _remaining -= realSeconds;
    if (_remaining <= 0) EndShowing(true);
}

bool LocalAdNetwork::PutOnScreen(Object& object) {
    // The slot is a weak reference, so it frees itself once the shown object is gone.
    if (!_onScreen.expired()) return false;  // one full-screen ad at a time
    _onScreen = object.weak_from_this();
    _length = object.kind() == AdKind::RewardedVideo ? settings.videoSeconds : settings.interstitialSeconds;
    _remaining = _length;
    return true;
}

std::optional<ShowingAd> LocalAdNetwork::showing() const {
    auto object = _onScreen.lock();
    if (!object) return std::nullopt;
    return ShowingAd{object->kind(), object->unitId(), _length, std::max(0.0f, _remaining)};
}

// Closing early earns no reward; finishing acts as if the timer had run out.
void LocalAdNetwork::CloseShowing() { EndShowing(false); }
void LocalAdNetwork::FinishShowing() { EndShowing(true); }

void LocalAdNetwork::EndShowing(bool reachedEnd) {
    auto object = _onScreen.lock();
    // Cleared before the callbacks so that a `closed` handler can show another loaded ad. Clearing
    // afterwards would wipe that new ad from the slot.
    _onScreen.reset();
    if (object) object->EndOnScreen(reachedEnd, AdReward{settings.rewardType, settings.rewardAmount});
}

// A banner counts as shown from the moment it loads, without a Show call, until it is hidden,
// reloaded or destroyed. Units are listed in creation order.
std::vector<std::string> LocalAdNetwork::bannersShown() const {
    std::vector<std::string> units;
    for (const auto& weak : _objects)
        if (auto object = weak.lock(); object && object->OnScreenBanner()) units.push_back(object->unitId());
    return units;
}

}  // namespace Engine
