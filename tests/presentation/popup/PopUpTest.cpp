// The one popup: its labels, which buttons show, how it closes (a button, the real-time timer, the
// caller), what a new showing replaces, and the callbacks it keeps.

#include "presentation/navigation/ScreenFixture.h"

namespace ScreenTests {
namespace {

// The tests show popups through UIManager, close them with a button, HidePopUp or elapsed time,
// and then read the visible content and the log. The callbacks passed by Show note "yes" and "no",
// so the log tells which one ran and whether the click sound came before it. There is one popup
// object, so labels, timer and callbacks of one showing can meet the next; several tests show
// twice in a row to pin down what is replaced and what stays.
class PopUp : public ScreenLayer {
protected:
    void Show(TypeOfPopUpButtons buttons, std::vector<std::string> labels = {}, TypeOfPopUp type = TypeOfPopUp::Buttoned,
              float time = 0) {
        ui->ShowPopUp("Text", labels, buttons, type, time, [this] { log.Note("yes"); }, [this] { log.Note("no"); },
                      "Heading");
    }
    // The labels of every authored button, shown or not: yes, no, ok.
    Calls AllLabels() const {
        Calls labels;
        // Reads the authored buttons and not the visible content, so a custom label left on a
        // hidden button would be noticed.
        for (const PopUpButtonInfo& info : ui->_popup->Buttons) labels.push_back(info.ButtonText->text);
        return labels;
    }
};

TEST_F(PopUp, ButtonTextsRelabelTheButtonsByCount) {
    struct Case {
        TypeOfPopUpButtons buttons;
        Calls texts;
        Calls shown;
    };
    // Labels are applied by their number. For YesNo one label changes just the first button, two
    // change both, and three fit no layout and are ignored; Ok takes the first label and drops the
    // rest.
    const Case cases[] = {
        {TypeOfPopUpButtons::YesNo, {}, {"Yes", "No"}},
        {TypeOfPopUpButtons::YesNo, {"Sure"}, {"Sure", "No"}},
        {TypeOfPopUpButtons::YesNo, {"OK", "Cancel"}, {"OK", "Cancel"}},
        {TypeOfPopUpButtons::YesNo, {"A", "B", "C"}, {"Yes", "No"}},
        {TypeOfPopUpButtons::Ok, {}, {"Ok"}},
        {TypeOfPopUpButtons::Ok, {"Got it", "ignored"}, {"Got it"}},
        {TypeOfPopUpButtons::NoButton, {"Sure"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.texts));
        Show(c.buttons, c.texts);
        EXPECT_EQ(ui->popUp().buttonTexts, c.shown);
        EXPECT_EQ(ui->popUp().heading, "Heading");
        // Hiding puts the authored labels back, so each case starts from Yes, No and Ok.
        ui->HidePopUp();
        EXPECT_EQ(AllLabels(), (Calls{"Yes", "No", "Ok"})) << "custom labels last one showing";
    }
}

TEST_F(PopUp, TheButtonsHideThePopupClickThenRunTheirCallback) {
    Show(TypeOfPopUpButtons::YesNo);
    ui->NoPressed();
    EXPECT_EQ(log.calls, (Calls{"sound click", "no"}));
    EXPECT_FALSE(ui->popUp().shown);

    log.calls.clear();
    Show(TypeOfPopUpButtons::Ok);
    // Fires the button's own click event, which tests its wiring too. Ok has no callback of its
    // own and runs the yes callback.
    ui->_popup->ButtonOf(PopUpButtons::Ok)->Button->onClick();
    EXPECT_EQ(log.calls, (Calls{"sound click", "yes"}));
    EXPECT_FALSE(ui->popUp().shown);
}

TEST_F(PopUp, OnlyTheExactTimedTypeHidesItselfAndInRealTime) {
    world.time().timeScale(0);  // paused game, or a full-screen ad
    Show(TypeOfPopUpButtons::NoButton, {}, TypeOfPopUp::Timed, 1.5f);
    // Just short of the 1.5 seconds; the next step brings the total to 1.6 and the popup is gone.
    world.Advance(1.4);
    EXPECT_TRUE(ui->popUp().shown);
    world.Advance(0.2);
    EXPECT_FALSE(ui->popUp().shown);
    EXPECT_TRUE(log.calls.empty()) << "a timeout runs no callback";

    // Each of these gets a time of 0.5 seconds and is still shown after 1, so the time has no
    // effect for them.
    for (TypeOfPopUp type : {TypeOfPopUp::TimedAndButtoned, TypeOfPopUp::Evented, TypeOfPopUp::TimedAndEvented}) {
        Show(TypeOfPopUpButtons::Ok, {}, type, 0.5f);
        world.Advance(1);
        EXPECT_TRUE(ui->popUp().shown) << static_cast<int>(type);
    }
}

TEST_F(PopUp, ClosedEarlyItsOldTimerCannotHideTheNextShowing) {
    Show(TypeOfPopUpButtons::NoButton, {}, TypeOfPopUp::Timed, 1);
    // Half of the first timer is left here. If it survived HidePopUp, it would end inside the full
    // second that the second popup is watched.
    world.Advance(0.5);
    ui->HidePopUp();
    EXPECT_FALSE(ui->_popup->IsHideTimerRunning);
    Show(TypeOfPopUpButtons::Ok, {}, TypeOfPopUp::Buttoned);
    world.Advance(1);
    EXPECT_TRUE(ui->popUp().shown);

    // A timed popup over a timed one runs on the new time only.
    Show(TypeOfPopUpButtons::NoButton, {}, TypeOfPopUp::Timed, 1);
    world.Advance(0.8);
    Show(TypeOfPopUpButtons::NoButton, {}, TypeOfPopUp::Timed, 1);
    // 1.3 seconds after the first showing its timer would have fired, but the second is only 0.5
    // old. The 0.6 that follow bring it to 1.1, past its own limit.
    world.Advance(0.5);
    EXPECT_TRUE(ui->popUp().shown);
    world.Advance(0.6);
    EXPECT_FALSE(ui->popUp().shown);
}

TEST_F(PopUp, ANewShowingReplacesTextButtonsAndCallbacksAtOnce) {
    Show(TypeOfPopUpButtons::YesNo, {"OK", "Cancel"});
    // Shown with no HidePopUp in between, so the custom "OK" is still on the button in place of
    // the authored "Ok". The no callback is empty and must displace the first one.
    ui->ShowPopUp("Second", {}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, [this] { log.Note("second yes"); }, {},
                  "Two");
    const PopUpContent now = ui->popUp();
    EXPECT_EQ(now.text, "Second");
    EXPECT_EQ(now.heading, "Two");
    EXPECT_EQ(now.buttonTexts, Calls{"OK"}) << "the label of the first showing stays until it is hidden";
    ui->NoPressed();  // a press of the old no button: the new popup kept no callback for it
    ui->ShowPopUp("Third", {}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, [this] { log.Note("third yes"); }, {}, "");
    ui->YesPressed();
    // Two clicks for two presses, with no "no" from the first popup and no "second yes" from the
    // replaced one.
    EXPECT_EQ(log.calls, (Calls{"sound click", "sound click", "third yes"}));
    EXPECT_EQ(ui->popUpsShown(), 3);
}

TEST_F(PopUp, TheCallbacksOfAClosedPopupStayUntilTheNextSetUp) {
    Show(TypeOfPopUpButtons::YesNo);
    ui->HidePopUp();
    ASSERT_TRUE(ui->_popup->OnYesPressed);
    // Called directly and not through YesPressed, so no click sound is logged.
    ui->_popup->OnYesPressed();
    EXPECT_EQ(log.calls, Calls{"yes"});
    ui->ShowPopUp("No callbacks", {}, TypeOfPopUpButtons::YesNo, TypeOfPopUp::Buttoned, 0, {}, {}, "");
    ui->YesPressed();
    // The log was not cleared: "yes" is from the direct call above, and the press added just the
    // click.
    EXPECT_EQ(log.calls, (Calls{"yes", "sound click"})) << "an empty callback is skipped";
}

}  // namespace
}  // namespace ScreenTests
