#pragma once
// The screen layer's manager. This part holds what the player data manager tells it; the screens that
// draw these values are built on top of it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "questions/QuestionEnums.h"

class AnswerButtonHolder;
class QuestionPanel;
class UI_Base;
class UI_Timer;
struct QuestionUIInfo;

namespace Tavrix::Game {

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
    // Sets every registry entry's PatternString to the name of its Pattern (what editing the list does).
    void OnValidate();
};

}  // namespace Tavrix::Game
