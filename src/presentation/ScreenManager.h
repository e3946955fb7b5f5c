#pragma once
// Screen navigation: which full-screen view is shown, where the player came from (the back stack), the
// transition tint, and the per-screen background and counter places. Every screen is a scene object that
// is shown or hidden; nothing is loaded at run time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

namespace Tavrix::Game {

// One screen. Distinct powers of two, always used one at a time.
enum class ScreensEnum : int32_t {
    MainMenu = 1,
    Settings = 2,               // slides over the screen beneath, which stays visible
    Pause = 4,
    LevelCleared = 8,
    Login = 16,                 // nickname entry; opens over the screen beneath
    GamePlay = 32,
    FailedCertificate = 64,
    PassedCertificate = 128,
    RidiculeWarning = 256,
    Highscore = 512,
    QuestionFailed = 1024,
    Store = 2048,
    Intro = 4096,
    MultiplayerMode = 8192,
    MultiplayerGamePanel = 16384,
    MultiplayerWin = 32768,
    MultiplayerLose = 65536,
    Achievements = 131072,
    MultiplayerDrawn = 262144,
    GetMoreLives = 524288,
    Splash = 1048576,           // the start-up splash; current before the first navigation
};

// One authored screen record.
struct Screens {
    enum class BGOptions : int32_t { DontChange = 0, TreeBG = 1, LinearBG = 2 };
    enum class ScoreVisibility : int32_t { Off = 0, ScoreOtT = 1, ScoreBoT = 2, DontChange = 3 };
    enum class StoreVisibility : int32_t { Off = 0, StroeOtT = 1, StoreBoT = 2, DontChange = 3 };

    std::string ScreenName;                     // the name of Screen, for readable lists only
    ScreensEnum Screen = ScreensEnum::Splash;
    Engine::Ref<Engine::GameObject> ScreenObj;  // the screen's root; may be empty
    bool IsOverlay = false;                     // authored, never read by navigation
    bool CanGoBackFromScreen = false;           // a stacked screen: going to it remembers the way back
    BGOptions hasTreeBG = BGOptions::LinearBG;
    StoreVisibility storeButtonLocation = StoreVisibility::StroeOtT;
    ScoreVisibility scoreLocation = ScoreVisibility::ScoreBoT;
};

class ScreenManager : public Tavrix::Core::Singleton<ScreenManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.ScreenManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<ScreenManager>(Tavrix::Core::PersistentSingleton(true, true));

    // ---- Navigation ------------------------------------------------------------------------------

    // The normal way to a screen: keeps previousScreen and the back stack, then ShowScreen(newScreen,
    // false). Nothing happens when newScreen is already current.
    virtual void SetANewScreen(ScreensEnum newScreen);
    // Shows `nextScreen`; with `isBack` it steps back along the stack instead (from a stacked screen).
    // Every screen but Settings and Login hides the others first; only GamePlay runs the session (it
    // starts the question when arriving from the intro); the main menu refreshes its items; the screen's
    // background and counter places are applied and the visit is reported.
    virtual void ShowScreen(ScreensEnum nextScreen, bool isBack);
    // Raises the session's store-closed event, then steps back from the current screen.
    virtual void BackFromScreen();
    // Steps back from the current screen.
    virtual void BackScreen();
    // Hides the object of every record that has one.
    virtual void HideAllScreens();
    // The first record for `Screen`, or nullptr. Valid while the list is not edited.
    Tavrix::Game::Screens* GetCorrectScreen(ScreensEnum Screen);
    // The object of the first record for `screen` that has one, or nullptr.
    Engine::GameObject* GetScreenByType(ScreensEnum screen);
    // Show / hide the question panels' parent.
    virtual void ShowQuestionPanel();
    virtual void HideQuestionPanel();

    // ---- The transition tint ---------------------------------------------------------------------

    // The fade lasts 0.5 s and the tint image is enabled.
    virtual void EnableTransitionEffect();
    // No fade (0 s) and the tint image disabled.
    virtual void DisableTransitionEffect();
    // The tint takes _fadeInOutColor with alpha `value` (0..1); both are the same step.
    virtual void ScreenFadeIn(float value);
    virtual void ScreenFadeOut(float value);
    // The tint is opaque: show the new screen's object and fade the tint out in real time.
    virtual void ScreenFadeInComplete();
    virtual void ScreenFadeOutComplete() {}

    // ---- State (scene-authored references and the navigation record) -----------------------------

    Engine::Ref<Engine::Image> _treeBG;       // shown or hidden per screen
    Engine::Ref<Engine::Image> _linearBG;     // the plain background, never changed
    Engine::Ref<Engine::Image> _topFadeTint;  // full-screen tint of the transition effect
    std::vector<Tavrix::Game::Screens> Screens;  // the first record is the base screen
    std::vector<ScreensEnum> screenStack;     // the back stack; back() is the top
    Engine::Ref<Engine::GameObject> QuestionPanel;
    ScreensEnum currentScreen = ScreensEnum::Splash;
    ScreensEnum previousScreen = ScreensEnum::Splash;
    bool isLevelClearScreen = false;           // the level-cleared screen was shown after the main menu
    Engine::Ref<Engine::GameObject> _newScreenGo4FadeOnOff;
    float _screenFadeInOutTime = 0.5f;         // seconds; 0 while the effect is off
    Engine::Color _fadeInOutColor{0, 0, 0, 1};

protected:
    void Start() override;

private:
    // Whether the base screen (the first record) stays visible under `nextScreen`.
    bool ShowsBaseScreen(ScreensEnum nextScreen) const;
    void PauseOrResumeSession(ScreensEnum nextScreen);
    void ApplyBackground(Tavrix::Game::Screens::BGOptions option);
    void ReportVisit();
};

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::ScreensEnum> {
    using E = Tavrix::Game::ScreensEnum;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::MainMenu, "MainMenu"},
        {E::Settings, "Settings"},
        {E::Pause, "Pause"},
        {E::LevelCleared, "LevelCleared"},
        {E::Login, "Login"},
        {E::GamePlay, "GamePlay"},
        {E::FailedCertificate, "FailedCertificate"},
        {E::PassedCertificate, "PassedCertificate"},
        {E::RidiculeWarning, "RidiculeWarning"},
        {E::Highscore, "Highscore"},
        {E::QuestionFailed, "QuestionFailed"},
        {E::Store, "Store"},
        {E::Intro, "Intro"},
        {E::MultiplayerMode, "MultiplayerMode"},
        {E::MultiplayerGamePanel, "MultiplayerGamePanel"},
        {E::MultiplayerWin, "MultiplayerWin"},
        {E::MultiplayerLose, "MultiplayerLose"},
        {E::Achievements, "Achievements"},
        {E::MultiplayerDrawn, "MultiplayerDrawn"},
        {E::GetMoreLives, "GetMoreLives"},
        {E::Splash, "Splash"},
    });
};
