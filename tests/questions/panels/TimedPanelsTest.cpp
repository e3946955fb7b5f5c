// The timed panels as the scene builds them: when their objects appear, when they take taps, and the
// giraffe's answer window, on the game clock stepped second by second.

#include <gtest/gtest.h>

#include <vector>

#include "BuiltPanels.h"
#include "questions/panels/UI_Ballons.h"
#include "questions/panels/UI_BurstBaloon.h"
#include "questions/panels/UI_Giraffe.h"
#include "questions/panels/UI_IfElse.h"
#include "questions/panels/UI_ObjectsInPrevious.h"

namespace ZonkoTest {
namespace {

class TimedPanels : public BuiltPanels {
protected:
    // The clock's next `seconds` seconds, one tick each.
    void Ticks(int seconds) {
        // The session is ticked directly and no frame runs, so only what listens to the clock's
        // seconds moves on; waits measured in game time stand still.
        for (int i = 0; i < seconds; ++i) session->Tick();
    }

    // Entry i tells whether button i is switched on, so a whole stage of a panel can be compared
    // in one line.
    static std::vector<bool> ShownOf(const std::vector<Engine::Ref<AnswerButtonHolder>>& buttons) {
        std::vector<bool> shown;
        for (const auto& button : buttons) shown.push_back(button->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(TimedPanels, IfElseShowsItsObjectsInTheVariedOrderAndTakesTapsOnlyOnceTheThirdIsThere) {
    // With this order button 2 appears first, at once, then button 1 and at last button 0. The
    // data decides only when a button appears: the labels below stay in option order.
    question.QuestionData_Int = {2, 1, 0};
    Show(QPattern::IfElse, {"Banana", "Bear", "Hen"}, 2);
    auto* panel = PanelOf<UI_IfElse>(QPattern::IfElse);
    const auto& buttons = panel->mButtonHolder;
    EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Labels(buttons), (std::vector<std::string>{"Banana", "Bear", "Hen"}));

    Wait(0.2);
    Tap(*buttons[2]);
    EXPECT_FALSE(session->isAnswered) << "the first object is on screen, but the panel takes no taps yet";

    // With 0.2 s and the tap's one frame already gone, this ends near 0.77 s, when the second
    // object is there. The next 0.7 s lead to about 1.47 s, when the third is there and input
    // opens.
    Wait(0.55);
    EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(session->canProcessInput);
    Wait(0.7);
    EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(session->canProcessInput);
    // The same button that ignored a tap earlier now takes it, so the first refusal was a matter
    // of time and not of the option.
    Tap(*buttons[2]);
    EXPECT_TRUE(Answered(AnswerResult::Correct));

    NextQuestion();
    EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{false, false, false})) << "reset hides them all";
}

// QuestionData_Int = [2, 5]: the giraffe at second 3, the zebra at 6; a right tap counts at 6 and 7 only,
// and an unanswered question is wrong at 8.
TEST_F(TimedPanels, TheGiraffeTakesARightTapOnlyInTheWindowAfterTheSecondObject) {
    struct Case {
        int tapAtSecond;  // 0: no tap
        bool answered;
        AnswerResult result;
    };
    const Case cases[] = {{5, true, AnswerResult::Wrong},
                          {6, true, AnswerResult::Correct},
                          {7, true, AnswerResult::Correct},
                          {0, true, AnswerResult::Wrong}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapAtSecond);
        NextQuestion();
        // The giraffe's seconds are read from the session's clock, so each case puts it back to 0;
        // otherwise a later case would start where the one before stopped.
        session->timerInt = 0;
        question.HasBoolValue = true;
        question.QuestionData_Int = {2, 5};
        Show(QPattern::Giraffe, {"Giraffe", "Zebra"}, 0);
        session->SetInput();
        const auto& buttons = PanelOf<UI_Giraffe>(QPattern::Giraffe)->mButtonHolder;
        Ticks(2);
        EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{false, false}));
        Ticks(1);
        EXPECT_EQ(ShownOf(buttons), (std::vector<bool>{true, false})) << "the giraffe at second 3";
        // The clock stands at 3 here. Without a tap, four ticks lead to second 7 and one more to
        // second 8, where the question closes by itself.
        if (c.tapAtSecond == 0) {
            Ticks(4);
            EXPECT_FALSE(session->isAnswered) << "second 7 is still in the window";
            Ticks(1);
        } else {
            // Three seconds are already spent, so a tap at second 5 needs 2 more ticks and one at
            // second 7 needs 4.
            Ticks(c.tapAtSecond - 3);
            EXPECT_EQ(buttons[1]->gameObject().activeSelf(), c.tapAtSecond >= 6);
            // The giraffe is the right option in every case, so the wrong verdict at second 5 is
            // due to the moment of the tap alone.
            Tap(*buttons[0]);
        }
        EXPECT_EQ(session->isAnswered, c.answered);
        EXPECT_EQ(session->result, c.result);
    }
}

// Set up at clock second 1 with 3.9 s on screen: the pictures stay until the tick of second 5.
TEST_F(TimedPanels, ThePreviousScreenGivesWayToTheAnswersCountedFromTheSecondOfSetUp) {
    // The clock is set before Show because the panel counts from the second of its set-up: 1 + 3.9
    // = 4.9, so second 4 is still inside and 5 is the first past it. Counted from zero, the
    // pictures would go at second 4.
    session->timerInt = 1;
    question.QuestionData_Float = {3.9f};
    question.SecondaryQuestion = {"Which picture was on the previous screen?"};
    // Four different sprites, so the check on image 2 also shows that the pictures keep their
    // order.
    question.QuestionSprite = {{.Sprite = SpriteID::Balloon_Red}, {.Sprite = SpriteID::Balloon_Blue},
                               {.Sprite = SpriteID::Ball_Green}, {.Sprite = SpriteID::Ball_Yellow}};
    Show(QPattern::ObjectInPrevious, {"A", "B"}, 1);
    auto* panel = PanelOf<UI_ObjectsInPrevious>(QPattern::ObjectInPrevious);
    EXPECT_EQ(panel->QuestionImages[2]->sprite, pictures->GetSpriteFromID(SpriteID::Ball_Green));
    Ticks(3);
    EXPECT_TRUE(panel->QimageParent->activeSelf()) << "second 4";
    EXPECT_FALSE(panel->AnswerParent->activeSelf());
    Ticks(1);
    EXPECT_FALSE(panel->QimageParent->activeSelf()) << "second 5";
    EXPECT_TRUE(panel->AnswerParent->activeSelf());
    EXPECT_EQ(Labels(panel->mButtonHolder), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ui->isSecondaryQuestionShown);
}

// QuestionData_Int = [1, 1, 3]: balloons 0 and 1 at second 1, balloon 2 at second 3, on both balloon panels.
TEST_F(TimedPanels, BalloonsAppearAtTheirSeconds) {
    for (QPattern pattern : {QPattern::NextThreeBalloons, QPattern::ThirdBalloon}) {
        SCOPED_TRACE(Tavrix::Core::Extension::EnumUtil::ToString(pattern));
        NextQuestion();
        session->timerInt = 0;
        // Two equal entries have to bring out two balloons on one tick. No entry names second 2,
        // so the second tick changes nothing.
        question.QuestionData_Int = {1, 1, 3};
        Show(pattern, {"", "", ""}, 2);
        std::vector<Engine::Ref<AnswerButtonHolder>> balloons;
        if (auto* p = PanelOf<UI_Ballons>(pattern)) balloons = p->mButtonHolder;
        if (auto* p = PanelOf<UI_BurstBaloon>(pattern)) balloons = p->mButtonHolders;
        // A panel may own more balloons than the question uses. The list is a local copy, so
        // cutting it to three leaves the panel's own list alone.
        ASSERT_GE(balloons.size(), 3u);
        balloons.resize(3);
        EXPECT_EQ(ShownOf(balloons), (std::vector<bool>{false, false, false}));
        Ticks(1);
        EXPECT_EQ(ShownOf(balloons), (std::vector<bool>{true, true, false}));
        Ticks(1);
        EXPECT_EQ(ShownOf(balloons), (std::vector<bool>{true, true, false}));
        Ticks(1);
        EXPECT_EQ(ShownOf(balloons), (std::vector<bool>{true, true, true}));
    }
}

// The pause screen hides the gameplay screen; panels that live on the clock take it again when shown.
TEST_F(TimedPanels, PanelsOnTheClockKeepTheirScheduleAcrossAHiddenSpell) {
    session->timerInt = 0;
    question.HasBoolValue = true;
    // Each object comes one second after its number, so these are due at seconds 2 and 3, both
    // after the hidden spell.
    question.QuestionData_Int = {1, 2};
    Show(QPattern::Giraffe, {"Giraffe", "Zebra"}, 1);
    auto* giraffe = PanelOf<UI_Giraffe>(QPattern::Giraffe);
    // The status changes before the container is hidden: in between sessions the panels are kept
    // for the resume. It goes back to InSession only once the container is shown again.
    session->status(GameStatus::InBetweenSession);
    built.container->gameObject().SetActive(false);
    built.container->gameObject().SetActive(true);
    session->status(GameStatus::InSession);
    // These ticks come after the panel is shown again, so both objects appear only if it listens
    // to the clock once more and still has its schedule.
    Ticks(3);
    EXPECT_EQ(ShownOf(giraffe->mButtonHolder), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace ZonkoTest
