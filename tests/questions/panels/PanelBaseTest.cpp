// The panel base: when input opens, which notifications a panel hears, and the question container.

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "questions/QuestionPanel.h"
#include "questions/UI_Base.h"

namespace ZonkoTest {
namespace {

// The smallest concrete panel: it records what reaches it.
class RecordingPanel : public UI_Base {
public:
    int resets = 0;
    std::vector<int32_t> ticks;

    // Besides counting, a reset clears the flag on UIManager, which lets the container test see
    // the effect outside the panel.
    void Reset() override {
        ++resets;
        ClearSecondaryQuestionFlag();
    }
    void TimePassed(int32_t timeTick) override { ticks.push_back(timeTick); }
};

class PanelBase : public PanelFixture {
protected:
    RecordingPanel* AddPanel(const char* name, Engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent)->AddComponent<RecordingPanel>();
    }
};

TEST_F(PanelBase, InputOpensAfterTheQuestionsDelayInGameTimeAndAStoppedClockHoldsTheWait) {
    question.DelayTimeAfterQuestionShow = 1.5f;
    auto* panel = AddPanel("Panel");
    panel->SetUI(Info({}));
    EXPECT_TRUE(panel->_isUISetCalled);

    Wait(1.0);
    EXPECT_FALSE(session->canProcessInput);
    world.time().timeScale(0);  // the game stands still, e.g. behind a full-screen ad
    Wait(10);
    EXPECT_FALSE(session->canProcessInput) << "ten seconds of standing still do not count";
    world.time().timeScale(1);
    // Only running time adds up: 1.0 + 0.4 = 1.4 s is still short of 1.5, and the next 0.2 s
    // carries it to 1.6.
    Wait(0.4);
    EXPECT_FALSE(session->canProcessInput);
    Wait(0.2);
    EXPECT_TRUE(session->canProcessInput);
}

TEST_F(PanelBase, WithoutADelayInputOpensAtOnce) {
    AddPanel("Panel")->SetUI(Info({}));
    // No frame has run since SetUI, so input has to open inside that call and not in a later
    // update.
    EXPECT_TRUE(session->canProcessInput);
}

TEST_F(PanelBase, APanelChainedToANextPanelNeverOpensInputItself) {
    auto* panel = AddPanel("First");
    // The link has to be in place before SetUI. No delay is set, so an unchained panel would have
    // opened input at once; three seconds of closed input are therefore due to the link.
    panel->_nextPanel = AddPanel("Second");
    panel->SetUI(Info({}));
    Wait(3);
    EXPECT_FALSE(session->canProcessInput);
}

TEST_F(PanelBase, HidingThePanelStopsItsWaitForInput) {
    question.DelayTimeAfterQuestionShow = 0.5f;
    auto* panel = AddPanel("Panel");
    panel->SetUI(Info({}));
    panel->gameObject().SetActive(false);
    // One second is twice the delay, so a wait that had survived the hiding would have ended by
    // now.
    Wait(1);
    EXPECT_FALSE(session->canProcessInput);
}

TEST_F(PanelBase, AShownPanelHearsTheClockAndResetAllDataAndAHiddenOneDoesNot) {
    auto* panel = AddPanel("Panel");
    session->timeTicker(3);
    session->ResetAllData();
    EXPECT_EQ(panel->ticks, std::vector<int32_t>{3});
    EXPECT_EQ(panel->resets, 1);

    // The fixture leaves the session InSession, and that is what keeps this hiding from resetting
    // the panel; OutOfSession gives the opposite result in the next test.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(panel->resets, 1) << "hidden while a question runs: no reset";
    session->timeTicker(4);
    session->ResetAllData();
    EXPECT_EQ(panel->ticks, std::vector<int32_t>{3});
    EXPECT_EQ(panel->resets, 1);
}

TEST_F(PanelBase, OutOfSessionAPanelIsResetWhenShownAndWhenHidden) {
    auto* panel = AddPanel("Panel");
    panel->SetUI(Info({}));
    session->status(GameStatus::OutOfSession);
    panel->gameObject().SetActive(false);
    EXPECT_EQ(panel->resets, 1);
    EXPECT_FALSE(panel->_isUISetCalled);
    // Raised again by hand because hiding has already cleared it; without this the last check
    // would pass even if showing did nothing.
    panel->_isUISetCalled = true;
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->resets, 2);
    EXPECT_FALSE(panel->_isUISetCalled);
}

TEST_F(PanelBase, TheContainerResetsEveryChildPanelInOrder) {
    auto* container = world.CreateGameObject("Container")->AddComponent<QuestionPanel>();
    auto* first = AddPanel("First", &container->gameObject());
    // A child without a panel between the two shows that the container passes over it and still
    // reaches the second.
    world.CreateGameObject("NotAPanel", &container->gameObject());
    auto* second = AddPanel("Second", &container->gameObject());
    ui->isSecondaryQuestionShown = true;
    container->ResetAllPanels();
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 1);
    EXPECT_FALSE(ui->isSecondaryQuestionShown);
}

TEST_F(PanelBase, HidingTheContainerHidesThePanelsUnlessAQuestionIsSuspended) {
    auto* container = world.CreateGameObject("Container")->AddComponent<QuestionPanel>();
    auto* panel = AddPanel("Panel", &container->gameObject());

    session->status(GameStatus::InBetweenSession);
    container->gameObject().SetActive(false);
    // activeSelf reads the panel's own flag, not whether its parents are shown, so it can be true
    // under a hidden container.
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "kept for the resume";

    // The container has to be shown again first, so that the next SetActive(false) is a real
    // change from shown to hidden.
    container->gameObject().SetActive(true);
    session->status(GameStatus::InSession);
    container->gameObject().SetActive(false);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace ZonkoTest
