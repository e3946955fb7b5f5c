#pragma once
// The central button dispatch: nearly every button of the screens presses one ButtonID here. A press
// records the player's first interaction, clicks, and runs the button's action on the session, the
// screens, the two-player code and the leaderboard. Buttons paid with a rewarded video start it here and
// get its outcome here, as the ad broker's "AdSuccess" / "AdFail" / "AdCancelled" notifications, which
// are routed — after the ad's own screen has closed — to the reward the video was for.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "gameflow/ButtonID.h"

namespace Tavrix::Game::Utility::Ad {
enum class RewardAdType : int32_t;
}

namespace Tavrix::Game {

class ButtonScript : public Tavrix::Core::Singleton<ButtonScript> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.ButtonScript";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<ButtonScript>(Tavrix::Core::PersistentSingleton(true, true));

    // Real seconds between an ad outcome and its continuation, so the ad's screen has closed first.
    static constexpr float kAdSuccessDelay = 0.8f;
    static constexpr float kAdFailOrCancelDelay = 0.1f;
    // Local y of the settings panel when open and when closed; seconds of its slide.
    static constexpr float kSettingsOpenY = 0;
    static constexpr float kSettingsClosedY = 1165;
    static constexpr float kSettingsSlideSeconds = 0.3f;

    // ---- Presses ---------------------------------------------------------------------------------

    // The dispatcher: first-interaction record, click sound (not for Regular and Multiplayer), action.
    virtual void OnButtonClick(ButtonID buttonClicked);
    // The same for the number a scene button carries.
    void OnButtonClick(int32_t buttonId) { OnButtonClick(GetButtonIDFromInt(buttonId)); }
    static ButtonID GetButtonIDFromInt(int32_t buttonId) { return static_cast<ButtonID>(buttonId); }
    // Whether the button's action has the managers it works on in this scene: the two-player buttons need
    // the two-player manager, HighScore a leaderboard that can be shown, the share buttons the share manager. A screen
    // shows an unavailable button disabled.
    static bool IsAvailable(ButtonID button);

    // The settings panel has slid away: the screen manager's back step.
    void settingBack();
    // The reset confirmation's OK: the player's progress is reset.
    void OnResetYes();

    // ---- Rewarded videos -------------------------------------------------------------------------

    // The ad broker's outcome messages; `provider` is the network's name ("AdMob").
    void AdSuccess(const std::string& provider);
    void AdFail(const std::string& provider);
    void AdCancelled(const std::string& provider);

    // The continuations the outcomes run.
    void WatchedVideoForDontRediculeSuccess();
    void WatchVideoForDontRediculeFailed();
    void WatchVideoForDontRediculeCancelled();
    void WatchedVideoForSkipQuestionSuccess();
    void WatchVideoForSkipQuestionFailed();
    void WatchVideoForSkipQuestionCancelled();
    void OnVideoWatchedSkipQuestion(bool deductLife);

    // The reward the last started video is for; None (0) when no video is pending. Not saved.
    Utility::Ad::RewardAdType _lastRewardType{};

protected:
    // Observes the three ad outcome names.
    void OnSingletonAwake() override;
    // Stops observing them, if the notification center is still there (it may be gone while quitting).
    void OnDestroy() override;

private:
    void RecordFirstInteraction(ButtonID button);
    void Dispatch(ButtonID button);

    void StartSinglePlayerTest();
    void EnterMultiplayer();
    void FindNewOpponent();
    void LeaveStore();
    void AskToResetAttempts();
    void GoHome();
    void SlideSettingsPanel(float localY, std::function<void()> onDone);
    void PayDontRidicule();
    void PaySkipQuestion();
    void Rematch();
    // Starts the video that pays `reward`, or says that none is ready.
    void StartVideoFor(Utility::Ad::RewardAdType reward);

    void RunSuccessContinuation();
    void RunFailContinuation();
    void RunCancelContinuation();
    // "So sorry!": no reward for a video closed early; OK runs `afterOk`.
    void ShowVideoQuitterPopup(std::function<void()> afterOk);
    // A Buttoned popup with one OK button.
    void ShowOkPopup(const std::string& text, const std::string& heading);
    // Runs `step` after `seconds` of real time, unless this manager is gone by then.
    void AfterRealSeconds(float seconds, std::function<void()> step);
};

}  // namespace Tavrix::Game
