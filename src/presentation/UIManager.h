#pragma once
// The screen layer's manager. This part holds what the player data manager tells it; the screens that
// draw these values are built on top of it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "gameflow/CurrencyTypes.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "questions/QuestionEnums.h"

class AnswerButtonHolder;
class QuestionPanel;
class UI_Base;
class UI_Timer;
struct QuestionUIInfo;

namespace Tavrix::Game::Multiplayer {
enum class MultiplayerMode : int32_t;
}
namespace Tavrix::Game::Utility::Ad {
enum class RewardAdType : int32_t;
}
namespace Engine {
class Button;
class Image;
}

namespace Tavrix::Game {

// How a popup goes away (flags; only the exact value Timed starts the hide timer).
enum class TypeOfPopUp : int32_t {
    Timed = 1,
    Buttoned = 2,
    TimedAndButtoned = 3,
    Evented = 4,
    TimedAndEvented = 5,
    ButtonedAndEvented = 6,
    TimedAndButtonedAndEvented = 7,
};

// Which buttons a popup shows.
enum class TypeOfPopUpButtons : int32_t { YesNo = 0, Ok = 1, NoButton = 2 };

// What the popup shows now; the popup object draws it.
struct PopUpContent {
    bool shown = false;
    std::string heading;
    std::string text;
    TypeOfPopUpButtons buttons = TypeOfPopUpButtons::NoButton;
    std::vector<std::string> buttonTexts;  // the labels, in the order the buttons are shown
    std::function<void()> onYesPressed;    // after the yes or ok button; may be empty
    std::function<void()> onNoPressed;     // after the no button; may be empty
};

// One entry of the question-panel registry: which panel shows which pattern.
struct UIPanelHolder {
    // An entry whose PatternString is the name of `pattern`, as the registry keeps it.
    static UIPanelHolder For(QPattern pattern, Engine::Ref<UI_Base> panel);

    std::string PatternString;  // the name of Pattern, for readable rows
    QPattern Pattern = QPattern::CatchMonkey;
    Engine::Ref<UI_Base> Panel;
};

class UIManager : public Tavrix::Core::Singleton<UIManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.UIManager";
    static constexpr auto Attributes = Tavrix::Core::DeclaredOn<UIManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The main menu's "resume" caption, shown while the saved position is above 0.
    Engine::Ref<Engine::GameObject> _resumeTextMainMenu;

    // Listeners of the player record; each redraws what shows that value.
    virtual void ResetDataChanged(bool isResetDone);
    virtual void GameModeChanged();
    virtual void RemainingLevelsChanged();
    virtual void OverallAttemptsChanged();
    virtual void LivesChanged();
    virtual void ScoreChanged();
    virtual void MusicStateChanged();
    virtual void SFXStateChanged();
    virtual void TestModetateChanged();
    virtual void LocalPushStateChanged();
    // Refreshes every player-name label from the record.
    virtual void SetPlayerID();
    // The labels the listeners fill (scene-bound; unset entries are skipped).
    std::vector<Engine::Ref<Engine::Text>> _liveText;    // the number of lives, in decimal
    std::vector<Engine::Ref<Engine::Text>> _scoreTexts;  // "Score: " and the score

    // Answer feedback the question engine asks for.
    // The answer button tapped last; set by the button itself when tapped.
    Engine::Ref<::AnswerButtonHolder> lastClickedButton;
    // The last tapped answer button, if any, steps on to its next clicked picture.
    virtual void AnswerButtonClicked();
    // The balloon check: a last tapped balloon button is hidden (it burst) and forgotten.
    virtual void CheckForEffectsOnButtonClick();
    // The burst of a tapped balloon of colour `arg` ("red", "blue", "yellow" or "green") over `rt`.
    virtual void BurstBallonEffect(std::string_view arg, Engine::RectTransform& rt);

    // The question header and the question panels.
    Engine::Ref<Engine::Text> questionText;  // the question's text on the gameplay screen
    Engine::Ref<Engine::Text> _questionNo;   // "Q-" and the question number
    Engine::Ref<UI_Timer> _uiTimer;          // the per-question countdown
    // The panel registry (scene data): the first entry of a pattern shows its questions.
    std::vector<UIPanelHolder> QuestionUIPanels;
    Engine::Ref<UI_Base> _currentQuestionPanel;  // the panel of the current question, if any
    Engine::Ref<QuestionPanel> _questionPanel;   // the panels' container
    // The question text shows the first secondary text instead of the main one; every panel's Reset
    // clears it.
    bool isSecondaryQuestionShown = false;

    // Hides every registered panel, shows the first one registered for `pattern` (if any) as the current
    // panel and hands it `info`.
    virtual void SetUI(QPattern pattern, const QuestionUIInfo& info);
    // Hides the current question panel, if any.
    virtual void HideQuestionPanel();
    // Hides every registered panel.
    virtual void HideAllQuestionPanels();
    // The session left the question: every panel is reset and the container hidden.
    virtual void OnGameOutOfSession();
    // When the question on screen has secondary texts, the question text becomes the first of them
    // (the argument is not used).
    virtual void ShowSecondaryQuestion(std::string_view unused = {});
    // The clock's second `time` went by: the timer shows the session's questionTimer − time, or, for
    // XYZSeconds, `time` itself (it counts up).
    virtual void SetTimerText(int32_t time);
    // The timer shows the whole question time again (0 for XYZSeconds).
    virtual void ResetTimer();
    // ---- What the session flow asks of the screens ---------------------------------------------------

    // The intro panel shows a page: its text, its countdown in whole seconds, whether it has an OK
    // button and whether it counts down.
    virtual void ShowIntroScreen(const std::string& introText, int introTime, bool showOkButton, bool hasTimerValue);
    virtual void HideIntro();
    // The gameplay view for the question in play; `isReset` resets the panel first.
    virtual void ShowGameplay(bool isReset);
    // The current question panel learns that its question was answered.
    virtual void QuestionAnswered();
    // A result is being judged: the question timer is hidden.
    virtual void ShowingAnswerResult();
    // Taps are blocked for `t` seconds of real time.
    virtual void DisableInputForTime(float t);
    // The motivational message after a correct answer (it calls the session's NextQuestion when it
    // closes); Blank empties its text.
    virtual void ShowMotivationalMessage();
    virtual void BlankMotivationalMessage();
    // The fail views of a wrong answer: the question-failed screen, the ridicule warning, the failed
    // certificate (which marks itself shown in the level).
    virtual void AnsweredWrong();
    virtual void ShowWarning();
    virtual void ShowFailedCertificate();
    // The get-more-lives screen offers the restart-level option only for TakeATest.
    virtual void SetGetMoreLiveButtons(LowOnLifeFor forMultiplayer);
    // The flying label: `dispalyText` moves from `startPoistion` by `movment` in `time` real seconds.
    virtual void LifeCountUpdateFly(const std::string& dispalyText, Engine::Vector3 startPoistion,
                                    Engine::Vector3 movment, float time = 0.5f);
    // The level-cleared screen, and the passed certificate's fireworks.
    virtual void LevelCompleted();
    virtual void GamePassedParticles();
    // Where the flying label and the life particles start (scene objects; may be unset).
    Engine::Ref<Engine::GameObject> lifeDecreasePositinarTR;
    Engine::Ref<Engine::GameObject> lifeParticlePositinarTR;

    // ---- Popups, screens and claims the button dispatch drives ------------------------------------

    // Shows the one popup with `popupText` under `Heading`; `ButtonTexts` relabel the buttons (one entry:
    // yes/ok; two: yes/ok and no), `Time` is seconds before a Timed popup hides itself.
    virtual void ShowPopUp(const std::string& popupText, const std::vector<std::string>& ButtonTexts,
                           TypeOfPopUpButtons PopUpButtonType, TypeOfPopUp PopUpType, float Time,
                           std::function<void()> OnYesPressed, std::function<void()> OnNoPressed,
                           const std::string& Heading);
    virtual void HidePopUp();
    // The yes/ok and the no button: hide the popup, click, then run the stored callback.
    virtual void YesPressed();
    virtual void NoPressed();
    const PopUpContent& popUp() const { return _popUp; }
    // How many popups were shown since the scene began (each ShowPopUp counts, replaced or not).
    int popUpsShown() const { return _popUpsShown; }

    // The player left two-player play on purpose (not a lost connection).
    bool pressedBackFromMultiplayer = false;
    // A rewarded video for a life is ready; the life button shows it.
    bool isFreeLifeVideoAd() const { return _isFreeLifeVideoAd; }
    virtual void isFreeLifeVideoAd(bool value) { _isFreeLifeVideoAd = value; }
    // The settings panel that slides over the screen beneath.
    Engine::Ref<Engine::GameObject> _settingsPanel;

    // The fail screen's mocking line, picked at random from _funnyLines each time the screen opens.
    Engine::Ref<Engine::Text> _funnyLineText;
    std::vector<std::string> _funnyLines = DefaultFunnyLines();
    static std::vector<std::string> DefaultFunnyLines();
    // How the fail screen's option now on screen (skip, or don't-ridicule) is paid.
    VideoLifeBaseReward moveWithLifeOrVideo = VideoLifeBaseReward::None;
    // The paid options of the fail screen and of the ridicule warning, and their enabled / disabled tint.
    Engine::Ref<Engine::Button> _failQueScreenSkipBtn;
    Engine::Ref<Engine::Image> _failQueScreenSkipImage;
    Engine::Ref<Engine::Button> _dontRediculeBtn;
    Engine::Ref<Engine::Image> _dontRediculeBtnImage;
    Engine::Color _activeImageColor{1, 1, 1, 1};
    Engine::Color _deactiveImageColor{0.6f, 0.6f, 0.6f, 1};
    // How a paid option can be paid now: Video when a video for `adType` is ready, else Life when the
    // player has a life, else None (the button is disabled and tinted).
    VideoLifeBaseReward CheckVideoLifeBased2xSkipReward(Engine::Button* button, Engine::Image* buttonImage,
                                                        Utility::Ad::RewardAdType adType);
    // The fail screens' paid options and their outcomes.
    virtual void DontRediculeWithLife();
    virtual void DontRediculeMe();
    virtual void ResetupFailScreeenSkipButton();
    virtual void HideQuestionFailed();
    virtual void ShowQuestionFailed();
    // The level-clear claims and the continue from the level-clear screen.
    virtual void LevelClearClaim();
    virtual void LevelClearClaim2x();
    virtual void ShowMokyeLevelAnimation();
    // Pays the head of the achievement queue (doubled with `is2X`) and shows the next popup.
    virtual void ShowAchivementClaimedInfo(bool is2X = false);
    virtual void HideAchievementPopup();
    // The achievement list's tabs.
    virtual void ShowSingleplayerAchievements();
    virtual void ShowMultiplayerAchievements();
    // The two-player screen set up for `mode`.
    virtual void SetMultiplayerUI(Multiplayer::MultiplayerMode mode);

    // Sets every registry entry's PatternString to the name of its Pattern (what editing the list does).
    void OnValidate();

private:
    PopUpContent _popUp;
    int _popUpsShown = 0;
    bool _isFreeLifeVideoAd = false;
};

}  // namespace Tavrix::Game
