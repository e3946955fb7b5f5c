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
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Sprite.h"
#include "presentation/FailAnimationInfo.h"
#include "platform/ui/Text.h"
#include "presentation/UI_Popup_Updated.h"
#include "presentation/ScreenManager.h"
#include "questions/QuestionEnums.h"

class AnswerButtonHolder;
class IntroPanel;
class QuestionPanel;
class UI_Base;
class UI_Timer;
struct QuestionUIInfo;

namespace Tavrix::Game::Multiplayer {
enum class MultiplayerMode : int32_t;
class MultiplayerUI;
}
namespace Tavrix::Game::Utility::Ad {
enum class RewardAdType : int32_t;
}
namespace Engine {
class Animator;
class Button;
class Image;
class InputField;
}

namespace Tavrix::Game {

class AchievementPopup;  // the achievement popup (progression/AchievementPopup.h)
class GameManager;

// What the popup shows now, read from the popup object (the headless driver and tests report it).
struct PopUpContent {
    bool shown = false;
    std::string heading;
    std::string text;
    std::vector<std::string> buttonTexts;  // the labels of the buttons shown, yes / no / ok in that order
};

// A pair of objects of which exactly one is shown: the on and the off look of a switch.
struct OnOffObjects {
    Engine::Ref<Engine::GameObject> onGO;
    Engine::Ref<Engine::GameObject> offGO;
    // Hides both, then shows the one for `on`.
    void Show(bool on) const;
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

    // ---- The player record on screen ------------------------------------------------------------------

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
    // What the listeners redraw (scene-bound; unset entries are skipped).
    std::vector<Engine::Ref<Engine::Text>> _liveText;          // the number of lives, in decimal
    std::vector<Engine::Ref<Engine::GameObject>> _plusInLifeScreen;  // the "+" badges beside the lives
    std::vector<Engine::Ref<Engine::Text>> _scoreTexts;        // "Score: " and the score
    std::vector<Engine::Ref<Engine::Text>> _scoreTextPros;     // the same, on the second label kind
    std::vector<Engine::Ref<Engine::Text>> _overallAttempts;   // "Total Attempts: " and the count
    std::vector<Engine::Ref<Engine::Text>> _remainingLevels;   // "Remaining Levels: " and the count
    std::vector<Engine::Ref<Engine::Text>> _playerIDs;         // the player's nickname; the first shows only on the friend panel
    std::vector<OnOffObjects> _musicButton, _sfxButton, _localPushButton;
    OnOffObjects _testModeButton;
    Engine::Ref<Engine::GameObject> _testModeGroup;      // the developer test-mode controls; hidden at start
    Engine::Ref<Engine::GameObject> _testModeStartWith;  // shown exactly while test mode is on
    Engine::Ref<Engine::Image> _resetDataImg;            // the reset-progress indicator
    Engine::SpritePtr _resetDoneSprite, _resetNotDoneSprite;
    std::vector<Engine::Ref<Engine::GameObject>> _debugModeGos;  // hidden before the first frame

    // ---- Counter placement (each screen asks for its own) ------------------------------------------

    // Element 0 is the top variant, element 1 the bottom one.
    std::vector<Engine::Ref<Engine::GameObject>> _livesObject, _scoreObject;
    Screens::StoreVisibility _curStoreButtonLocaion = Screens::StoreVisibility::Off;
    Screens::ScoreVisibility _curSocreButtonLocaion = Screens::ScoreVisibility::Off;
    // Shows the variant for `location` and hides the other; DontChange or the same place again does nothing.
    virtual void ChangeScoreVisibility(Screens::ScoreVisibility location);
    virtual void ChangeLifeStoreButtonVisibility(Screens::StoreVisibility location);

    // ---- Main menu, welcome back, free-life offers ---------------------------------------------------

    Engine::Ref<Engine::GameObject> _takeTestBtn, _playWithFriendsBtn;
    Engine::Ref<Engine::GameObject> _mainmenuOtherButtonGrp, _settingTopButtons;
    // Shows the menu's buttons and offers the welcome-back bonus when the session says it is due.
    virtual void ShowMainMenuItems();
    virtual void HideMainMenuItems();
    virtual void ShowButtons();
    virtual void HideGamePlayButtons();
    Engine::Ref<Engine::GameObject> _welcomeBackPopup;
    Engine::Ref<Engine::Text> _welcomeBackRewardText;
    // "+ " and the bonus on the welcome-back popup, which is shown.
    virtual void ShowWelcomebackBonus();
    // The popup's button: click, hide the popup, the session pays the bonus.
    virtual void ClaimWelcomebackBonus();
    // The buttons that give a free life for a video; interactable exactly while one is ready.
    std::vector<Engine::Ref<Engine::Button>> _freeLifeAdButtons;
    Engine::SpritePtr _videoSprite, _lifeSprite;  // icons of a video-paid and a life-paid option
    // The free-life buttons follow isFreeLifeVideoAd: usable and opaque, or not and half faded (0.2 s).
    virtual void ChangeLifeButtonVisual();
    // Seconds of real time between two checks for a free-life video.
    float _freeLifeAdCheckSeconds = 5;
    // Every image of _colorChangeTints takes the menu or the gameplay tint when the store opens there.
    std::vector<Engine::Ref<Engine::Image>> _colorChangeTints;
    Engine::Color _menuTintColor{1, 0.93f, 0.8f, 1};
    Engine::Color _gameplayTintColor{0.85f, 0.93f, 1, 1};
    // The session's store-opened and store-closed events (the second needs nothing).
    virtual void GameManagerOnStoreOpen();
    virtual void GameManagerOnStoreClose() {}
    // The high-score and achievement buttons show the games service's icons.
    std::vector<Engine::Ref<Engine::Image>> _highsocreImages, _achievementImages;
    Engine::SpritePtr _serviceHighScoreIcon, _serviceAchievementIcon;
    void SetLeaderboradImages();
    // Shows or hides one object, or every object of a list (unset ones are skipped).
    void ShowHide(Engine::GameObject* object, ShowHideAction action);
    void ShowHide(const std::vector<Engine::Ref<Engine::GameObject>>& objects, ShowHideAction action);

    // ---- The flying label ---------------------------------------------------------------------------

    Engine::Ref<Engine::GameObject> _lifeDecreaseImage;  // moved and shown while it flies
    Engine::Ref<Engine::Text> _lifeAddRemoveCount;
    Engine::Color _levelClearFontColor = Engine::Color::FromBytes(99, 44, 16, 255);
    // Hides the flying label.
    virtual void LifeCountUpdateFlyComplete();

    // ---- Layout by game mode --------------------------------------------------------------------------

    std::vector<Engine::Ref<Engine::GameObject>> _singlePlayerElements, _multiPlayerElements;
    Engine::Vector2 questPos;  // where the question text is anchored
    // Shows the HUD parts of the current mode and anchors the question text and the timer for it.
    virtual void ShowHideElementsOfGameplayAccordingToMode();

    // Answer feedback the question engine asks for.
    // The answer button tapped last; set by the button itself when tapped.
    Engine::Ref<::AnswerButtonHolder> lastClickedButton;
    // The last tapped answer button, if any, steps on to its next clicked picture.
    virtual void AnswerButtonClicked();
    // The balloon check: a last tapped balloon button is hidden (it burst) and forgotten.
    virtual void CheckForEffectsOnButtonClick();
    // The burst of a tapped balloon of colour `arg` ("red", "blue", "yellow" or "green") over `rt`.
    virtual void BurstBallonEffect(std::string_view arg, Engine::RectTransform& rt);
    // The balloon check after a verdict (the same as CheckForEffectsOnButtonClick).
    virtual void AnswerButtonAnimation();
    // The last tapped (balloon) button's object is hidden and the button forgotten.
    virtual void BurstBalloon();
    // The burst's frame image (scene-bound); tinted with the balloon's colour while it plays.
    Engine::Ref<Engine::Image> _baloonBrustAnim;
    // The burst's tint for a balloon colour name; fully transparent for any other name.
    static Engine::Color BalloonBurstTint(std::string_view colorName);
    // The verdict at once: a right or wrong mark on the tapped option (when the verdict came from a tap)
    // and, for a question whose time ran out, "Time's up!". The mark goes when the next view opens; the
    // banner stays a moment over the fail screen that a time-out opens at once.
    void ShowVerdict(bool isCorrect, bool dueToTimeExceed);
    void HideVerdict();
    void HideVerdictMark();
    Engine::Ref<Engine::Image> _verdictMark;           // the mark's badge, placed on the tapped option
    Engine::Ref<Engine::GameObject> _verdictTimesUp;   // the "Time's up!" banner
    Engine::SpritePtr _rightMarkSprite, _wrongMarkSprite;
    int32_t _verdictsShown = 0;  // so that an old verdict's time-out leaves a newer one standing
    // The full-screen layer that swallows taps while shown (input blocks, the motivational message).
    Engine::Ref<Engine::GameObject> _motivationalMessageLayer;
    // The motivational bubble (scaled in and out) and its text.
    Engine::Ref<Engine::GameObject> _motiviaionMessgeGO;
    Engine::Ref<Engine::Text> _motivationalMessage;
    // The messages in the order they are shown, round robin from the first after start-up.
    std::vector<std::string> motivationalMessages = DefaultMotivationalMessages();
    static std::vector<std::string> DefaultMotivationalMessages();
    int32_t msgIndex = 0;  // the next message to show (not saved)
    // The end of the motivational message: the bubble goes and the session moves on to the next question.
    virtual void HideMotivationalMessage();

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
    // The get-more-lives screen offers the restart-level option only for TakeATest; its buttons are
    // spread `_threeButtonSpacing` or `_twoButtonSpcing` canvas units apart (centre to centre).
    virtual void SetGetMoreLiveButtons(LowOnLifeFor forMultiplayer);
    Engine::Ref<Engine::GameObject> _getMoreLivesButtons;  // the row of the screen's buttons
    Engine::Ref<Engine::GameObject> _restartLevelButton;
    float _threeButtonSpacing = 510;
    float _twoButtonSpcing = 640;
    // The flying label: `dispalyText` moves from `startPoistion` by `movment` in `time` real seconds.
    virtual void LifeCountUpdateFly(const std::string& dispalyText, Engine::Vector3 startPoistion,
                                    Engine::Vector3 movment, float time = 0.5f);
    // The level-cleared screen, and the passed certificate's fireworks.
    virtual void LevelCompleted();
    virtual void GamePassedParticles();
    // The level-cleared screen's switch and side effects, and its rays and circle.
    virtual void ShowLevelClearScreen();
    virtual void LevelClearParticle();
    // Pays `lifeEarned` lives once per level-cleared screen, with the flying label, the burst and the
    // counter; the main buttons follow 1.5 s after the counter.
    virtual void LevelClearEffect(int32_t lifeEarned);
    // The end of the monkey-and-doors animation: it hides and play resumes after the level.
    virtual void HideMonkeyLevelAnimation();
    // The firework tint fades out (the fireworks effect calls it just before it goes).
    virtual void FadeImage();
    Engine::Ref<Engine::GameObject> _grpLevelClaim;             // the claim and double-claim buttons
    Engine::Ref<Engine::GameObject> _grpLevelClearMainButtons;  // shown after a claim, in the claims' place
    Engine::Ref<Engine::Text> _levelClearRewardText;            // how many lives the level pays, then paid
    Engine::Ref<Engine::Button> _levelClearClaimReward;
    Engine::Ref<Engine::Button> _levelClearEarn2xReward;
    Engine::Ref<Engine::GameObject> _levelClearRays;
    Engine::Ref<Engine::GameObject> _levelClearCircle;
    Engine::Ref<Engine::GameObject> _levelClearedAnimation;     // carries the LevelClear sequence
    Engine::Ref<Engine::Image> _levelClearFireworkTint;
    std::string _levelClearLauncherParticleGO;                   // the fireworks template's name
    Engine::Ref<Engine::GameObject> _levelClearLauncherPosition; // where the fireworks are launched
    Engine::Color _levelClearTintColor{0, 0, 0, 128.0f / 255.0f};
    Engine::Color temp{0, 0, 0, 128.0f / 255.0f};               // the tint when the fireworks started
    Engine::Ref<::IntroPanel> _questionIntro;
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
    // The yes/ok and the no button of the popup: hide it, click, then run the stored callback.
    virtual void YesPressed();
    virtual void NoPressed();
    // The popup object (scene-bound; a plain one is made under this manager when none is bound).
    Engine::Ref<UI_Popup_Updated> _popup;
    PopUpContent popUp() const;
    // How many popups were shown since the scene began (each ShowPopUp counts, replaced or not).
    int popUpsShown() const { return _popUpsShown; }

    // The player left two-player play on purpose (not a lost connection).
    bool pressedBackFromMultiplayer = false;
    // A rewarded video for a life is ready; the life button shows it.
    bool isFreeLifeVideoAd() const { return _isFreeLifeVideoAd; }
    // Stores the value and redraws the free-life buttons.
    virtual void isFreeLifeVideoAd(bool value);
    // The settings panel that slides over the screen beneath.
    Engine::Ref<Engine::GameObject> _settingsPanel;

    // The fail screen: a random monkey animation, then its main group with a mocking line picked at
    // random from _funnyLines every time.
    Engine::Ref<Engine::GameObject> _questionFailedScreen;
    Engine::Ref<Engine::GameObject> _failScreenMonkeyAnimationGrp;
    Engine::Ref<Engine::GameObject> _failScreenMainGroup;
    Engine::Ref<Engine::GameObject> _funnyMessageGroup;
    Engine::Ref<Engine::Text> _funnyLineText;
    std::vector<std::string> _funnyLines = DefaultFunnyLines();
    static std::vector<std::string> DefaultFunnyLines();
    // The monkey hanging on the card: blank until its "Monkey Funny Message" state plays.
    Engine::Ref<Engine::Image> _failQueHangingMonkeyImg;
    Engine::SpritePtr _transparantImage;
    Engine::Ref<Engine::Animator> _failQueScreenHangingMonkeyAnimator;
    // −1: a fail animation at random; 0 or more: always that one. Element i of _failAnimations goes with
    // element i of the sound controller's quesitonFailMonkey.
    int32_t _fixFailQueScreenAnimationId = -1;
    std::vector<FailAnimationInfo> _failAnimations;
    // The fail animation shown last (-1 before the first).
    int32_t lastFailAnimationIndex() const { return _lastFailAnimation; }
    virtual void ShowRandomFailAnimaton();
    virtual void ShowFailScreenMainGroup();
    virtual void ReShowQuestionFailOnSkipVideoCanclledOrFail();
    // How the fail screen's option now on screen (skip, or don't-ridicule) is paid.
    VideoLifeBaseReward moveWithLifeOrVideo = VideoLifeBaseReward::None;
    // The paid options of the fail screen and of the ridicule warning, and their enabled / disabled tint.
    Engine::Ref<Engine::Button> _failQueScreenSkipBtn;
    Engine::Ref<Engine::Image> _failQueScreenSkipImage;
    Engine::Ref<Engine::Button> _dontRediculeBtn;
    Engine::Ref<Engine::Image> _dontRediculeBtnImage;
    // The fail screen's own don't-ridicule option: paid as its skip is, so it shows the skip's picture.
    Engine::Ref<Engine::Button> _failQueScreenDontRediculeBtn;
    Engine::Ref<Engine::Image> _failQueScreenDontRediculeImage;
    Engine::Color _activeImageColor{1, 1, 1, 1};
    Engine::Color _deactiveImageColor{0.6f, 0.6f, 0.6f, 1};
    // How a paid option can be paid now: Video when a video for `adType` is ready, else Life when the
    // player has a life, else None (the button is disabled and tinted).
    VideoLifeBaseReward CheckVideoLifeBased2xSkipReward(Engine::Button* button, Engine::Image* buttonImage,
                                                        Utility::Ad::RewardAdType adType);
    // The option's look for how it is paid: the video or the life picture, or the life picture greyed
    // on a disabled button.
    void ShowHowOptionIsPaid(Engine::Button* button, Engine::Image* buttonImage, VideoLifeBaseReward how);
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
    // ---- Achievements --------------------------------------------------------------------------------
    // Pays the head of the achievement queue (doubled with `is2X`) and shows the next popup.
    virtual void ShowAchivementClaimedInfo(bool is2X = false);
    // The popup for the head of the queue, when anything is queued.
    virtual void ShowNextUnloackedAchievementPopup();
    virtual void ShowAchievementPopup();
    virtual void HideAchievementPopup();
    // The achievement list's tabs (each refreshes the list first).
    virtual void ShowSingleplayerAchievements();
    virtual void ShowMultiplayerAchievements();
    Engine::Ref<AchievementPopup> _achievementPopup;  // the popup (its object is shown and hidden)
    Engine::Ref<Engine::Button> _achPopup2xRewardBtn;  // its double-reward button
    Engine::Ref<Engine::GameObject> _achievementRegular;      // the single-player tab's list
    Engine::Ref<Engine::GameObject> _achievementMultiplayer;  // the two-player tab's list
    // ---- Two players (UIManagerMultiplayer.cpp) ------------------------------------------------------

    // The two-player screen set up for `mode`: the own nickname shows only for a friend match, the
    // screen's mode handler runs, and the names and main scores are cleared.
    virtual void SetMultiplayerUI(Multiplayer::MultiplayerMode mode);
    // The opponent's card from a profile string "avatar&score&name" (a received one or the computer
    // opponent's): its name, picture and "Score: N", the own name and score beside it, the reward if won.
    // The session learns the opponent's name and main score. A string without three fields changes nothing.
    virtual void OpponentAvatarNMainScoreReceived(const std::string& profile);
    // Draws an avatar, shows it as the player's own picture (its search animation stops) and returns it.
    virtual int32_t GetNSendMyAvatar();
    // A uniform index into the avatar pictures, 0 … monkeyAvatarCount() − 1 (0 when there are none).
    virtual int32_t GetRandomMonkeyAvatarIndex();
    // Avatar picture `index`; picture 0 for an index outside the list, null when there is no picture.
    virtual Engine::SpritePtr GetMonekyAvatar(int32_t index);
    virtual Engine::SpritePtr GetRandomMonekyAvatar();
    // Both avatars play "Player Avatar Find" (the pictures shuffle while a player is sought); Stop ends it.
    virtual void StartPlayerAvatarFindAnimation();
    virtual void StopAvatarAnimations();
    // The session's amIAloneInRoom changed: rematch is allowed only with a person still in the room.
    virtual void RoomOccupancyChanged(bool isAlone);
    // Every rematch button usable or not; its third child (the "not now" badge) shows when not.
    virtual void RematchButtonSetting(bool isAllow);
    // The match scores as decimal text on every own / opponent match-score label.
    virtual void MultiplayerScoreChanged(int32_t score);
    virtual void MultiplayerOpponentScoreChanged(int32_t score);
    // The match countdown, "mm:ss" of the minutes and seconds parts (3600 s shows 00:00), on every
    // countdown label; the tick sounds while the countdown is on screen.
    virtual void SetMultiplayerTimerText(int32_t seconds);
    // The result screens. Win: "+reward" and the opponent's line, then the main score counts up by the
    // reward. Lose: "-1" and the line, then the life goes with a flying "-1". Draw: the screen alone.
    virtual void MultiplayerWin(int32_t reward);
    virtual void MultiplayerLose();
    virtual void MultiplayerDraw();
    // The avatars' animator state while a player is sought.
    static constexpr std::string_view kAvatarFindState = "Player Avatar Find";
    // How many avatar pictures there are.
    int32_t monkeyAvatarCount() const { return static_cast<int32_t>(_monkyePoses4Avatar.size()); }
    // "mm:ss" for the countdown: the minutes and seconds parts of `seconds` (whole hours are dropped;
    // below 0 reads 00:00).
    static std::string MultiplayerTimerText(int32_t seconds);

    Engine::Ref<Multiplayer::MultiplayerUI> multiplayerUI;
    Engine::Ref<Engine::InputField> multiplayerFriendNickname;                // the friend's nickname as typed
    std::vector<Engine::Ref<Engine::Text>> myMPNickname, opponentMPNickname;  // name labels
    Engine::Ref<Engine::Text> _myMainScore, _opponentMainScore;               // "Score: N" labels
    std::vector<Engine::Ref<Engine::Text>> _multuplayrMyScores, _multiplayerOpponentScores;  // match scores
    Engine::Ref<Engine::Image> _myAvatar, _opponentAvatar;
    Engine::Ref<Engine::Animator> _myAvatarAnimator, _opponentAvatarAnimator;
    Engine::Ref<Engine::Text> _rewardIfWin, _rewardIfWinShadow;
    std::vector<Engine::Ref<Engine::Text>> _multiplayerTimerTexts;
    std::vector<Engine::Ref<Engine::Button>> _rematchButtons;
    Engine::Ref<Engine::Text> _youWinScoreText, _youWinMessageText, _youLoseLiveText, _youLoseMessageText;
    std::vector<Engine::SpritePtr> _monkyePoses4Avatar;  // the avatar pictures; index i is avatar i

    // Sets every registry entry's PatternString to the name of its Pattern (what editing the list does).
    void OnValidate();

protected:
    // Before the first frame: hides the debug objects, listens to the clock, the match countdown and the
    // store, starts the free-life ad check and switches test mode off.
    void Start() override;
    void OnDestroy() override;

private:
    // The number the header shows ("Q-" and it): the position in the test list in test mode, else in the
    // player's list.
    static int32_t HeaderQuestionNumber(const GameManager& session);
    // The fail animation's step runner: step `step` of layer `layer`, then the next one.
    Engine::Routine RunFailAnimationStep(int32_t animation, int32_t step, int32_t layer);
    Engine::Routine PlayBalloonBurst(std::string colorName, Engine::Ref<Engine::GameObject> balloon);
    int32_t _lastFailAnimation = -1;
    uint64_t _failScreenOpenings = 0;  // scheduled steps and main groups belong to the opening that asked
    bool _levelClearPaid = false;      // the claims of the level-cleared screen on show

    UI_Popup_Updated& Popup();
    Engine::Routine CheckForFreeLifeAd();

    int _popUpsShown = 0;
    Engine::RoutineId _freeLifeAdCheck = 0;
    Engine::SubscriptionId _timeTicking = 0, _countdownTicking = 0, _storeOpening = 0, _storeClosing = 0;
    bool _isFreeLifeVideoAd = false;
};

}  // namespace Tavrix::Game
