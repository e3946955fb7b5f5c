#pragma once
// The base of every question panel: the component on a panel object under the gameplay screen's
// question container that lays one pattern's question out and opens input when it is ready.
//
// Life of a panel in one showing:
//   shown (OnEnable)  listens to the session's clock (TimePassed) and ResetAllData (Reset); a panel shown
//                     while no question runs is reset at once.
//   SetUI(info)       the base part starts the input routine: after the question's
//                     DelayTimeAfterQuestionShow seconds of game time, taps are accepted (a panel chained
//                     to a next panel leaves that to the next one). Then the pattern's own set-up.
//   clock seconds     TimePassed; taps reach the evaluator through the panel's answer buttons.
//   verdict           QuestionAnswered.
//   Reset             the next question is shown fresh, the session ends, or the panel is hidden while no
//                     question runs. Every panel's Reset ends by clearing UIManager's secondary-question flag.
//
// Conventions of the concrete panels: a set-up flag (a second SetUI in the same showing does only the base
// part; Reset does nothing but clear the secondary-question flag while it is clear); a list of answer
// buttons, button i taking ButtonAnswer[i] of the input (InstallButtons).

#include <cstdint>
#include <span>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "questions/QuestionUIInfo.h"

class AnswerButtonHolder;

class IUISetter {
public:
    virtual ~IUISetter() = default;
    // Lays out a question from what its setter made of it.
    virtual void SetUI(const QuestionUIInfo& info) = 0;
};

class UI_Base : public Engine::Component, public IUISetter {
public:
    // Neighbours in a chained layout (scene-authored). A panel with a next panel never opens input itself.
    Engine::Ref<UI_Base> _prevPanel;
    Engine::Ref<UI_Base> _nextPanel;
    // SetUI ran since the last out-of-session reset.
    bool _isUISetCalled = false;

    // The base part, called by every panel's SetUI: starts the input routine (replacing one still
    // waiting from an earlier call) and sets _isUISetCalled.
    void SetUI(const QuestionUIInfo& info) override;
    // The session gave a verdict on the question this panel shows; nothing in the base.
    virtual void QuestionAnswered() {}
    // The panel's own reset; see the header comment for when it runs.
    virtual void Reset() = 0;
    // One second of the game clock went by (`timeTick` is the new second); nothing in the base.
    virtual void TimePassed(int32_t /*timeTick*/) {}
    virtual void QuestionTurnOver() {}
    virtual void ShowGamePanel() {}

    // While no question runs (status OutOfSession): forgets the set-up and resets the panel.
    void ResetIfGameOutOfSession();

protected:
    // Subscribes TimePassed and Reset to the session, then ResetIfGameOutOfSession. A panel with steps of
    // its own for being shown overrides this without calling it.
    void OnEnable() override;
    // Drops both subscriptions (if the session still exists), then ResetIfGameOutOfSession.
    void OnDisable() override;

    // Clears UIManager's isSecondaryQuestionShown; the last step of every panel's Reset.
    static void ClearSecondaryQuestionFlag();
    // The record on screen (the session's GetCurrentQuestion(false)); nullptr without a session or question.
    static const BaseQuestion* CurrentQuestion();
    // The catalogue's picture of info.Q_Image.Sprite (its dummy picture for an unknown one); empty
    // without a sprite catalogue.
    static Engine::SpritePtr QuestionPicture(const QuestionUIInfo& info);
    // Button i takes info.ButtonAnswer[i] (re-initialising it first when `force`) and is shown; a button
    // without a description is emptied and hidden. A count that differs is logged as a data problem.
    void InstallButtons(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, const QuestionUIInfo& info,
                        bool force) const;
    // For a panel that opens input itself once its objects have appeared: stops the base part's input
    // routine and switches input off until the panel calls SetInput.
    void HoldInputBack();

private:
    // Waits the current question's DelayTimeAfterQuestionShow in game time, then opens input.
    Engine::Routine EnableInputAfterDelay();

    Engine::RoutineId _inputRoutine = 0;
    Engine::SubscriptionId _tickSubscription = 0;
    Engine::SubscriptionId _resetSubscription = 0;
};
