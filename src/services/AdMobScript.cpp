/*
 * Requests, shows and drops ads through the world's ad SDK and passes the SDK's callbacks on as
 * events. Interstitials and rewarded videos share one set of request, ready, show and callback
 * code, steered by a `Kind` table of pointers to members; banners take a path of their own because
 * they can be hidden while they load. An entry in a dictionary means that the unit has been asked
 * for, loaded or not, and it blocks a second full-screen request until a callback or a Remove call
 * erases it. Initialize has to come first, as the request, ready and show calls turn back without
 * it.
 */
#include "services/AdMobScript.h"

#include <fmt/format.h>

#include "foundation/Log.h"
#include "platform/World.h"
#include "platform/services/Services.h"

namespace Tavrix::Game::Utility::Ad {

using Tavrix::Core::Utility::Log;
using Tavrix::Core::Extension::EnumUtil::ToString;

// What differs between the two full-screen kinds: the names their log lines start with, their
// dictionary, their latest object and their events. The shared request / ready / show and callback rules
// use it.
struct AdMobScript::Kind {
    std::string_view request, isReady, show;
    std::string_view loaded, failed, opened, closed, left;  // the callbacks' log names
    Engine::AdKind sdkKind;
    // Pointers to members, not to objects: they name a field of any adapter and are read as
    // `this->*kind.objects`, so the two tables can be static constants.
    Objects AdMobScript::*objects;
    std::shared_ptr<Engine::IAdObject> AdMobScript::*latest;
    UnitEvent AdMobScript::*loadedEvent;
    FailEvent AdMobScript::*failedEvent;
    UnitEvent AdMobScript::*openingEvent;
    UnitEvent AdMobScript::*closedEvent;
    UnitEvent AdMobScript::*leftEvent;
    bool requestAgainAfterLeaving;  // an interstitial is cached again at once; a video waits for the next ask
};

// The values are matched to the fields of `Kind` by position. Two swapped names or two swapped
// unit events have the same type and still compile, but they would log or raise the wrong thing,
// so a new field must go into the same place here and in kRewardVideo.
const AdMobScript::Kind AdMobScript::kInterstitial{
    "RequestInterstitial", "IsInterstitialReady", "ShowInterstitial",
    "HandleInterstitialLoaded", "HandleInterstitialFailedToLoad", "HandleInterstitialOpened",
    "HandleInterstitialClosed", "HandleInterstitialLeftApplication",
    Engine::AdKind::Interstitial, &AdMobScript::interstitialAdViews, &AdMobScript::interstitial,
    &AdMobScript::InterstitialLoaded, &AdMobScript::InterstitialFailedToLoad, &AdMobScript::InterstitialOpening,
    &AdMobScript::InterstitialClosed, &AdMobScript::InterstitialLeftApplication, true};
const AdMobScript::Kind AdMobScript::kRewardVideo{
    "RequestRewardVideoAd", "IsRewardVideoAdReady", "ShowRewardVideoAd",
    "HandleRewardAdLoaded", "HandleRewardAdFailedToLoad", "HandleRewardAdOpened",
    "HandleRewardAdClosed", "HandleRewardAdLeftApplication",
    Engine::AdKind::RewardedVideo, &AdMobScript::rewardVideoAds, &AdMobScript::rewardVideoAd,
    &AdMobScript::RewardAdLoaded, &AdMobScript::RewardAdFailedToLoad, &AdMobScript::RewardAdOpening,
    &AdMobScript::RewardAdClosed, &AdMobScript::RewardAdLeftApplication, false};

// The keywords are split when the SDK starts, so settings handed in after creation still count.
void AdMobScript::SplitKeywords() {
    // Also removes the single empty string the array is created with.
    _keywordArray.clear();
    std::string_view rest = settings._keywords;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        // Without a comma left, the count is npos and substr takes the whole rest. Empty pieces
        // are skipped and spaces are kept: "quiz,,trick questions" gives "quiz" and "trick
        // questions".
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) _keywordArray.emplace_back(piece);
        // The npos test is needed because npos + 1 wraps round to 0, which would start again on
        // the same text and loop forever.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
}

Engine::IAdSdk& AdMobScript::Sdk() { return Engine::Services::Get().adNetwork(); }

void AdMobScript::Initialize() {
    if (_isInitialized) return;
    // The split happens once, before the flag lets requests through. A later change to
    // `settings._keywords` has no effect on them, whereas the app name, the first keyword and the
    // child flag are read afresh for each request.
    SplitKeywords();
    Sdk().Initialize(settings._androidAppId);
    _isInitialized = true;
}

// Warns on each call while uninitialised; isInitialized() in the header is the silent way to ask.
bool AdMobScript::IsInitialized() {
    if (!_isInitialized) Log::w("Admob is not initialize yet, please initialize first...");
    return _isInitialized;
}

Engine::AdRequest AdMobScript::CreateAdRequest() {
    Log::l("CreateAdRequest");
    Engine::AdRequest request;
    request.childDirected = settings._isTargetedForChildrens;
    // The fixed keyword and the app name come first, then the split pieces. The default settings
    // give "game", "Zonko Test", "quiz", "puzzle", "trick questions".
    request.keywords = {settings.firstKeyword, settings._appName};
    request.keywords.insert(request.keywords.end(), _keywordArray.begin(), _keywordArray.end());
    return request;
}

// The separator is there even without a message: an empty unit gives "EmptyAdUnitID - ", and a
// failed load with the message "no fill" gives "NotRequested - no fill".
std::string AdMobScript::FailureText(ErrorCode reason, std::string_view message) {
    std::string text = ToString(reason) + " - ";
    text += message;
    return text;
}

// ---- Full-screen ads --------------------------------------------------------------------------------

void AdMobScript::Request(const Kind& kind, const std::string& unit) {
    if (!IsInitialized()) return;
    Log::l("{0} => Request Start for: {1}", kind.request, unit);
    auto& objects = this->*kind.objects;
    // Holds for an object that is still loading as well as for one that is ready, so repeated
    // requests cost no second load.
    if (objects.contains(unit)) {
        Log::l("{0} => adUnitId: {1} already requested", kind.request, unit);
        return;
    }
    auto object = Sdk().Create(kind.sdkKind, unit, FullScreenCallbacks(kind, unit));
    // Stored before Load, because a callback that fires during Load looks the unit up here. If the
    // entry were added afterwards, a failure could not erase it and the failed object would block
    // later requests. The local pointer keeps the object alive through Load even if the entry
    // goes.
    objects[unit] = object;
    object->Load(CreateAdRequest());
    Log::l("{0} => adUnitId: {1} requested", kind.request, unit);
}

// Asking has a side effect: a unit without an object is requested here and the answer is false, so
// a caller that polls will see true once that load has finished.
bool AdMobScript::IsReady(const Kind& kind, const std::string& unit) {
    if (!IsInitialized()) return false;
    const auto& objects = this->*kind.objects;
    if (auto found = objects.find(unit); found != objects.end()) return found->second->IsLoaded();
    Log::l("{0} => adUnitId: {1} not requested yet", kind.isReady, unit);
    Request(kind, unit);
    return false;
}

// Unlike IsReady, this requests nothing. Once the adapter is initialised, each refusal raises the
// kind's failed event with its own reason: an empty unit, a unit without an object, or an object
// that is still loading.
void AdMobScript::Show(const Kind& kind, const std::string& unit) {
    if (!IsInitialized()) return;
    auto& failed = this->*kind.failedEvent;
    if (unit.empty()) {
        Log::w("{0} => Empty adUnitId not Allowed...", kind.show);
        failed(unit, FailureText(ErrorCode::EmptyAdUnitID));
        return;
    }
    const auto& objects = this->*kind.objects;
    const auto found = objects.find(unit);
    if (found == objects.end()) {
        Log::w("{0} => adUnitId: {1} not requested yet", kind.show, unit);
        failed(unit, FailureText(ErrorCode::NotRequested));
        return;
    }
    if (!found->second->IsLoaded()) {
        failed(unit, FailureText(ErrorCode::Downloaing));
        Log::w("{0} => adUnitId: {1} not downloaded yet, please yet", kind.show, unit);
        return;
    }
    auto object = found->second;  // the show may drop the dictionary entry
    object->Show();
}

void AdMobScript::RequestInterstitial(const std::string& unit) { Request(kInterstitial, unit); }
bool AdMobScript::IsInterstitialReady(const std::string& unit) { return IsReady(kInterstitial, unit); }
void AdMobScript::ShowInterstitial(const std::string& unit) { Show(kInterstitial, unit); }
// Frees the unit for a new request. The object itself may live on in `interstitial`, which shares
// the one that last had a callback.
void AdMobScript::RemoveInterstitialInstance(const std::string& unit) { interstitialAdViews.erase(unit); }

void AdMobScript::RequestRewardVideoAd(const std::string& unit) { Request(kRewardVideo, unit); }
bool AdMobScript::IsRewardVideoAdReady(const std::string& unit) { return IsReady(kRewardVideo, unit); }
void AdMobScript::ShowRewardVideoAd(const std::string& unit) { Show(kRewardVideo, unit); }
void AdMobScript::RemoveRewardAdInstance(const std::string& unit) { rewardVideoAds.erase(unit); }

// The adapter owns every ad object it creates (the network keeps none alive), so no callback outlives it.
Engine::AdCallbacks AdMobScript::FullScreenCallbacks(const Kind& kind, const std::string& unit) {
    Engine::AdCallbacks callbacks;
    // `unit` is copied because the callbacks run after this call has returned, while `kind` may be
    // held by reference because both tables are static. Sharing the object in the latest field
    // also gives it an owner beyond the dictionary, whose entry several callbacks erase. If the
    // entry is already gone, the field keeps its former object.
    auto latest = [this, &kind, unit] {
        const auto& objects = this->*kind.objects;
        if (auto found = objects.find(unit); found != objects.end()) this->*kind.latest = found->second;
    };
    auto drop = [this, &kind, unit] { (this->*kind.objects).erase(unit); };
    callbacks.loaded = [this, &kind, unit, latest] {
        latest();
        Log::l("{0} => {1}", kind.loaded, unit);
        (this->*kind.loadedEvent)(unit);
    };
    callbacks.failedToLoad = [this, &kind, unit, latest, drop](const std::string& message) {
        latest();
        Log::w("{0} => {1} - Message: {2}", kind.failed, unit, message);
        // Dropped before the event, so a handler may request the unit again straight away without
        // being turned back as already requested.
        drop();
        (this->*kind.failedEvent)(unit, FailureText(ErrorCode::NotRequested, message));
    };
    callbacks.opening = [this, &kind, unit, latest] {
        latest();
        Log::l("{0} => {1}", kind.opened, unit);
        (this->*kind.openingEvent)(unit);
        // The freeze comes after the opening handlers, which still see the running time scale.
        UpdateTimeScale(true);
    };
    callbacks.closed = [this, &kind, unit, latest, drop] {
        latest();
        Log::l("{0} => {1}", kind.closed, unit);
        (this->*kind.closedEvent)(unit);
        // The closed handlers run while the old entry is still there, so a request made by one of
        // them returns as already requested. Erasing the entry here is what lets the Request below
        // create a new object.
        drop();
        Request(kind, unit);
        UpdateTimeScale(false);
    };
    callbacks.leftApplication = [this, &kind, unit, latest, drop] {
        latest();
        Log::l("{0} => {1}", kind.left, unit);
        (this->*kind.leftEvent)(unit);
        drop();
        // An interstitial gets its new object here. A video's entry stays empty until the next
        // request or ready check. The time scale is left alone, as `closed` is what puts it back.
        if (kind.requestAgainAfterLeaving) Request(kind, unit);
    };
    // An interstitial goes out with `started` and `rewarded` unset.
    if (kind.sdkKind != Engine::AdKind::RewardedVideo) return callbacks;
    callbacks.started = [this, unit, latest] {
        latest();
        Log::l("HandleRewardAdStarted => {0}", unit);
        RewardAdStarted(unit);
    };
    callbacks.rewarded = [this, unit, latest](const Engine::AdReward& reward) {
        latest();
        Log::l("HandleRewardBasedVideoRewarded => {0}, Type: {1}, Amount: {2}", unit, reward.type, reward.amount);
        RewardAdRewarded(unit, reward);
    };
    return callbacks;
}

// ---- Banners ----------------------------------------------------------------------------------------

Engine::AdCallbacks AdMobScript::BannerCallbacks(const std::string& unit) {
    Engine::AdCallbacks callbacks;
    callbacks.loaded = [this, unit] { BannerLoaded(unit); };
    callbacks.failedToLoad = [this, unit](const std::string& message) {
        Log::w("HandleAdFailedToLoad => {0} - Message: {1}", unit, message);
        BannerAdFailedToLoad(unit, FailureText(ErrorCode::NotRequested, message));
        RemoveBanner(unit);
    };
    callbacks.opening = [this, unit] {
        Log::l("HandleAdOpened => {0}", unit);
        BannerAdOpening(unit);
    };
    callbacks.closed = [this, unit] {
        Log::l("AdMobScript::HandleAdClosed => {0}", unit);
        // Removed before the event, so a handler that asks for the banner again gets a new view
        // and not the closed one.
        RemoveBanner(unit);
        BannerAdClosed(unit);
    };
    callbacks.leftApplication = [this, unit] {
        Log::l("HandleAdLeftApplication => {0}", unit);
        BannerAdLeftApplication(unit);
    };
    return callbacks;
}

// Runs from the loaded callback and from ShowBanner. The hide flag is shared by all banners: while
// it is set, a load that finishes late is hidden at once and BannerAdLoaded is not raised.
void AdMobScript::BannerLoaded(const std::string& unit) {
    Log::l("HandleAdLoaded => {0}", unit);
    auto found = bannerViews.find(unit);
    if (found != bannerViews.end()) banner = found->second;
    if (isHideBanner) {
        if (found != bannerViews.end()) found->second->Hide();
        return;
    }
    BannerAdLoaded(unit);
}

void AdMobScript::RemoveBanner(const std::string& unit) {
    if (bannerViews.erase(unit)) Log::l("Key Find and remvoing Class");
    else Log::l("Key not find");
}

void AdMobScript::RequestBanner(const std::string& unit, Engine::AdPosition position) {
    if (!IsInitialized()) return;
    // The lookup inserts an empty pointer for a new unit, which the next line fills. A unit that
    // already has a view is loaded again in that view, and `position` then has no effect.
    auto& view = bannerViews[unit];
    if (!view) view = Sdk().Create(Engine::AdKind::Banner, unit, BannerCallbacks(unit), position);
    // `view` refers into the map, and a failure during Load erases that entry; the copy keeps both
    // the pointer and the object valid.
    auto keep = view;
    keep->Load(CreateAdRequest());
}

void AdMobScript::ShowBanner(const std::string& unit, Engine::AdPosition position) {
    if (!IsInitialized()) return;
    if (unit.empty()) {
        Log::w("ShowBanner => Empty adUnitId not Allowed...");
        BannerAdFailedToLoad(unit, FailureText(ErrorCode::EmptyAdUnitID));
        return;
    }
    // Cleared before anything else, or BannerLoaded would hide the view again and hold back its
    // event.
    isHideBanner = false;
    auto found = bannerViews.find(unit);
    if (found == bannerViews.end()) {
        RequestBanner(unit, position);
        return;
    }
    auto view = found->second;
    view->Show();
    BannerLoaded(unit);
}

// The flag is set even when no banner exists yet, so one still loading stays hidden when it
// arrives. A unit without a view hides all banners.
void AdMobScript::HideBanner(const std::string& unit) {
    if (!IsInitialized()) return;
    isHideBanner = true;
    if (auto found = bannerViews.find(unit); found != bannerViews.end()) {
        found->second->Hide();
        return;
    }
    for (auto& [name, view] : bannerViews) view->Hide();
}

// Falls back to all banners as HideBanner does, but drops the views. The hide flag then stays set
// until the next ShowBanner.
void AdMobScript::DestroyBanner(const std::string& unit) {
    if (!IsInitialized()) return;
    isHideBanner = true;
    if (auto found = bannerViews.find(unit); found != bannerViews.end()) {
        found->second->Destroy();
        bannerViews.erase(found);
        return;
    }
    for (auto& [name, view] : bannerViews) view->Destroy();
    bannerViews.clear();
}

// ---- Time -------------------------------------------------------------------------------------------

void AdMobScript::UpdateTimeScale(bool pause) {
    auto& time = gameObject().world().time();
    if (pause) {
        // A second pause would save the 0 set by the first, and the game would stay frozen. With a
        // scale of 1.5, two pauses and one resume end at 1.5: this is a flag and not a count, so
        // the first resume thaws.
        if (_isTimeScaleChange) return;
        timeScale = time.timeScale();
        time.timeScale(0);
        _isTimeScaleChange = true;
    } else if (_isTimeScaleChange) {
        // Reached only after a pause, so a stray resume cannot overwrite a scale that the game has
        // set itself.
        time.timeScale(timeScale);
        _isTimeScaleChange = false;
    }
}

}  // namespace Tavrix::Game::Utility::Ad
