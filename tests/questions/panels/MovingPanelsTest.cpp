// The moving panels as the scene builds them: where they put their objects, when they let taps through,
// how their motion runs, pauses and resumes, and what a tap at a given moment is judged.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PanelFixture.h"
#include "platform/Random.h"
#include "presentation/ZUvur.h"
#include "presentation/scene/QuestionPanels.h"
#include "questions/ShuffleTables.h"
#include "questions/panels/UI_BounceMonkey.h"
#include "questions/panels/UI_CatchMonkey.h"
#include "questions/panels/UI_SlowFast.h"
#include "questions/panels/UI_SmallestAndBiggest.h"
#include "questions/panels/UI_SpeedTouch.h"
#include "questions/panels/UI_TestYourSight.h"
#include "questions/panels/UI_TouchFiveMen.h"
#include "questions/panels/UI_TouchOrder.h"
#include "questions/panels/UI_XYZseconds.h"

namespace ZonkoTest {
namespace {

using Engine::Vector2;
using Tavrix::Game::ShuffleContent;
using Tavrix::Game::ShuffleTables;

// Every box moves one place on (a rotation), so a move is always seen to happen.
swapCombinations Rotation(int32_t n) {
    posSwap swap;
    for (int32_t k = 0; k < n; ++k) {
        swap.fromIndex.push_back(k);
        // For n = 3 this sends 0, 1, 2 to 1, 2, 0; the modulo brings the last box round to the
        // first place.
        swap.ToIndex.push_back((k + 1) % n);
    }
    // The table holds one combination made of one swap, so whichever entry a panel picks, the move
    // is this rotation.
    return {{swap}};
}

// Builds the panels on a world with known shuffle tables and a stopped game clock, so that a test
// decides when a question's seconds pass. Animations still advance with the frames run by Wait and
// WaitUntil.
class MovingPanels : public PanelFixture {
protected:
    MovingPanels() {
        ShuffleTables tables;
        tables.for3Babushka = tables.for3items = Rotation(3);
        tables.for4Babushka = Rotation(4);
        tables.for5Babushka = tables.for5Items = Rotation(5);
        world.System<ShuffleContent>().tables = tables;
        auto* screen = world.CreateGameObject("Gameplay");
        screen->rectTransform().Stretch();
        built = Tavrix::Game::Scene::BuildQuestionPanels(world, screen, *pictures);
        Tavrix::Game::Scene::RegisterQuestionPanels(*ui, built);
        // The game clock stands; tests hand the panels their seconds themselves.
        session->personalTimeScale = 0;
    }

    // Gives the first panel registered for the pattern. The result is null both when no entry has
    // the pattern and when the panel found is of another type.
    template <typename Panel>
    Panel* PanelOf(QPattern pattern) const {
        for (const auto& entry : ui->QuestionUIPanels)
            if (entry.Pattern == pattern) return dynamic_cast<Panel*>(entry.Panel.get());
        return nullptr;
    }

    // Shows `pattern` with `buttons` through the registry, as a setter would.
    void Show(QPattern pattern, std::vector<ButtonProperties> buttons) {
        // The question and the registry must name the same pattern, so it is set before the panel
        // is shown.
        question.Pattern = pattern;
        ui->SetUI(pattern, Info(std::move(buttons)));
    }

    // Only the option at index `correct` is right and gets correctId; the others get
    // AnswerID::None. An index at or beyond `count` would leave every option wrong.
    std::vector<ButtonProperties> Options(size_t count, size_t correct, AnswerID correctId = AnswerID::None) const {
        std::vector<ButtonProperties> buttons;
        for (size_t i = 0; i < count; ++i)
            buttons.push_back(Option("", i == correct, SpriteID::AnswerBackGround, i == correct ? correctId : AnswerID::None));
        return buttons;
    }

    // Frames until `done` holds, at most `seconds`; whether it held.
    template <typename Done>
    bool WaitUntil(Done done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // test after the loop covers the last frame.
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            world.RunFrame(kFrame);
        }
        return done();
    }

    // `count` boxes, the monkey under box `correct`, moves of 0.3 s, `moves` of them.
    UI_TestYourSight* ShowBoxes(int32_t count, size_t correct, int32_t moves) {
        question.QuestionData_Int = {count};
        question.QuestionData_Float = {0.3f};
        Show(QPattern::TestYourSight, Options(static_cast<size_t>(count), correct, AnswerID::Correct));
        auto* panel = PanelOf<UI_TestYourSight>(QPattern::TestYourSight);
        // Set after Show so that it replaces the number of moves the panel had. This works because
        // the reveal comes first and no move has started yet.
        panel->iteration = moves;
        return panel;
    }

    Tavrix::Game::Scene::QuestionPanelsBuilt built;
};

TEST_F(MovingPanels, EveryMovingPatternHasItsPanel) {
    const std::pair<QPattern, const char*> panels[] = {
        {QPattern::TestYourSight, "UI_TestYourSight"},   {QPattern::TouchAppearOrder3, "UI_TouchOrder3"},
        {QPattern::TouchAppearOrder5, "UI_TouchOrder5"}, {QPattern::CatchMonkey, "UI_CatchMonkey"},
        {QPattern::BouncingMonkey, "UI_BounceMonkey"},   {QPattern::SlowFast, "UI_SlowFast"},
        {QPattern::XYZSeconds, "UI_XYZseconds"},         {QPattern::TouchFiveMen, "UI_TouchFiveMen"},
        {QPattern::TouchOneManQuickly, "UI_TouchOneMan"}, {QPattern::SmallestAndBiggest, "UI_SmallestAndBiggest"},
        {QPattern::SpeedTouch, "UI_SpeedTouch"},         {QPattern::ConfusionTouch, "UI_SpeedTouch"},
    };
    for (const auto& [pattern, name] : panels) {
        // The cast to the base type succeeds for any panel class, so it is the object name checked
        // below that tells the panels apart.
        const UI_Base* panel = PanelOf<UI_Base>(pattern);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->gameObject().name(), name);
    }
}

// ---- the box shuffle -----------------------------------------------------------------------------------

TEST_F(MovingPanels, BoxesSpreadEvenlyBetweenAFifthAndFourFifthsOfTheRow) {
    // On a row 1500 wide the first box stands at 300 and the last at 1200. The 900 between them is
    // split into count - 1 steps: 450 for three boxes, 300 for four, 225 for five.
    const std::pair<int32_t, std::vector<float>> rows[] = {
        {3, {300, 750, 1200}}, {4, {300, 600, 900, 1200}}, {5, {300, 525, 750, 975, 1200}}};
    for (const auto& [count, xs] : rows)
        for (int32_t i = 0; i < count; ++i)
            EXPECT_FLOAT_EQ(UI_TestYourSight::BoxX(1500, count, i), xs[static_cast<size_t>(i)]) << count << " boxes";

    auto* panel = ShowBoxes(4, 2, 6);
    // The built row need not be 1500 wide, so the expected places are computed from the width it
    // really has.
    const float width = panel->answers->rectTransform().rect().width;
    EXPECT_FLOAT_EQ(panel->offset, width * 600 / 1500);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(panel->BoxPositions[static_cast<size_t>(i)].x, UI_TestYourSight::BoxX(width, 4, i));
    EXPECT_EQ(panel->correctIndex, 2);
    EXPECT_FALSE(panel->mBabushka[4].Babushka_Parent->activeSelf()) << "the fifth box is not in this question";
}

TEST_F(MovingPanels, TheRevealShowsTheMonkeyThenTheShuffleKeepsTapsOutUntilItEnds) {
    // Two moves are chosen on purpose: a third rotation of three boxes would bring each one back
    // to where it began.
    auto* panel = ShowBoxes(3, 1, 2);
    Engine::GameObject* monkey = panel->mBabushka[1].Monkey.get();
    EXPECT_TRUE(panel->img->activeSelf()) << "the overlay takes taps from the start";
    Wait(1.1);
    EXPECT_TRUE(monkey->activeInHierarchy()) << "the lid is up";
    Tap(*panel->mButtonHolder[1]);
    EXPECT_FALSE(session->isAnswered) << "a tap during the reveal lands on the overlay";
    // Both conditions are needed, since input may be open in the session while the overlay still
    // catches the taps.
    ASSERT_TRUE(WaitUntil([&] { return session->canProcessInput && !panel->img->activeSelf(); }, 10));
    EXPECT_EQ(panel->iterationCompleted, 2);
    EXPECT_FALSE(monkey->activeInHierarchy());
    const Vector2 before = panel->BoxPositions[1];
    // Index 1 names the box, not the place: the box has travelled from place 1 over 2 to 0, and
    // its entry in BoxPositions has followed it.
    EXPECT_NE(before.x, UI_TestYourSight::BoxX(panel->answers->rectTransform().rect().width, 3, 1))
        << "two rotations of three boxes put the monkey's box somewhere else";
    // The button travels with its box, so the same index still hits the box that hides the monkey.
    Tap(*panel->mButtonHolder[1]);
    EXPECT_TRUE(Answered(AnswerResult::Correct));
}

TEST_F(MovingPanels, AShufflePausedMidMoveResumesWithTheMovesLeftAndTheAnswerStartsNoOther) {
    auto* panel = ShowBoxes(3, 0, 6);
    // Waits for a moment inside the fourth move: three are complete and the spline of the next is
    // still running.
    ASSERT_TRUE(WaitUntil([&] { return panel->iterationCompleted == 3 && !KorvuLib::ZUvur::INSTANCE().isSplineFinish; }, 10));
    session->PauseAction();
    Wait(1);
    EXPECT_EQ(panel->iterationCompleted, 3) << "no move starts while paused";
    session->ResumeAction();
    ASSERT_TRUE(WaitUntil([&] { return session->canProcessInput && !panel->img->activeSelf(); }, 10));
    // The interrupted fourth move is spent but not counted as completed. Of six moves two are
    // left, and 3 + 2 gives 5.
    EXPECT_EQ(panel->iterationCompleted, 5) << "6 − (3 + 1) moves after the resume";

    // The monkey is under box 0, so box 1 is a wrong answer wherever the shuffle has put it.
    Tap(*panel->mButtonHolder[1]);
    EXPECT_TRUE(Answered(AnswerResult::Wrong));
    // Long enough for several moves of 0.3 s, so a shuffle started again by the reveal would show
    // in the count.
    Wait(4);
    EXPECT_EQ(panel->iterationCompleted, 5) << "the reveal after the answer shuffles no more";
}

TEST_F(MovingPanels, AScrambleThatMovesNothingStillSpendsItsMove) {
    auto* panel = ShowBoxes(3, 2, 2);
    // Replaces the panel's own table after Show and before the first move. Each box is sent to the
    // place it already has.
    panel->for3Babushka = {{posSwap{{0, 1, 2}, {0, 1, 2}}}};
    const std::vector<Vector2> before = panel->BoxPositions;
    // With no box in motion there is no movement whose end could finish the move, yet the shuffle
    // must still come to its end and open the input.
    ASSERT_TRUE(WaitUntil([&] { return session->canProcessInput && !panel->img->activeSelf(); }, 10));
    EXPECT_EQ(panel->iterationCompleted, 2);
    EXPECT_EQ(panel->BoxPositions, before);
}

// ---- the order panels ----------------------------------------------------------------------------------

TEST_F(MovingPanels, OrderPicturesAppearOnTheClockAndTakeTapsHalfASecondAfterTheSwap) {
    question.QuestionData_Float = {1.7f};
    Show(QPattern::TouchAppearOrder3, Options(3, 0));
    auto* panel = PanelOf<UI_TouchOrder3>(QPattern::TouchAppearOrder3);
    // A value of 1.7 yields whole seconds two apart: pictures at 2, 4 and 6, then the swap at 8.
    EXPECT_EQ(panel->appearTime, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(panel->swapTime, 8);
    // The game clock stands still, so this second runs animations but brings no picture; the
    // pictures wait for the Ticker calls below.
    Wait(1);
    EXPECT_TRUE(panel->mLayer->raycastTarget);

    // A picture appears once the second is past its time, not at it: at 2 and 4 the count has not
    // yet changed, at 3 and 5 it has.
    const std::pair<int32_t, int> shownAfter[] = {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {7, 3}};
    for (const auto& [second, shown] : shownAfter) {
        panel->Ticker(second);
        const auto visible = std::count_if(panel->mImages.begin(), panel->mImages.end(),
                                           [](const auto& picture) { return picture->activeSelf(); });
        EXPECT_EQ(visible, shown) << "second " << second;
    }
    // The swap follows the same rule: second 8 equals swapTime and does nothing, second 9 starts
    // it.
    panel->Ticker(8);
    EXPECT_FALSE(panel->IsSwapped);
    panel->Ticker(9);
    EXPECT_TRUE(panel->IsSwapped);
    // The two waits stand on either side of the half second: 0.4 s is still too early, 0.6 s is
    // past it.
    Wait(0.4);
    EXPECT_TRUE(panel->mLayer->raycastTarget) << "still swapping";
    EXPECT_FALSE(session->canProcessInput);
    Wait(0.2);
    EXPECT_FALSE(panel->mLayer->raycastTarget);
    EXPECT_TRUE(session->canProcessInput);

    // A set drops equal entries, so two pictures in one place would leave fewer than three.
    std::set<std::pair<float, float>> places;
    for (const auto& picture : panel->mImages) places.insert({picture->rectTransform().anchoredPosition.x,
                                                              picture->rectTransform().anchoredPosition.y});
    EXPECT_EQ(places.size(), 3u) << "the swap leaves one picture per place";
}

TEST_F(MovingPanels, FiveOrderPicturesOpenInputAsTheSwapStarts) {
    question.QuestionData_Float = {0};
    Show(QPattern::TouchAppearOrder5, Options(5, 0));
    auto* panel = PanelOf<UI_TouchOrder5>(QPattern::TouchAppearOrder5);
    EXPECT_EQ(panel->swapTime, 6);
    // The seconds are handed over one by one as the clock would do it. The swap is due at 6, so
    // the tick for 7 starts it.
    for (int32_t second = 1; second <= 7; ++second) panel->Ticker(second);
    EXPECT_TRUE(panel->IsSwapped);
    // Here the three-picture panel differs: it opens input only when its swap has landed. With
    // five, the session accepts input at once while the layer still takes the taps.
    EXPECT_TRUE(session->canProcessInput);
    EXPECT_TRUE(panel->mLayer->raycastTarget) << "the layer goes only when the swap has landed";
    panel->Reset();
    // The schedule must go with the question, or the old swap time would still stand when the next
    // one begins.
    EXPECT_EQ(panel->swapTime, UI_TouchOrder::kNotScheduled);
    for (const auto& picture : panel->mImages) EXPECT_FALSE(picture->activeSelf());
}

// ---- the catch ------------------------------------------------------------------------------------------

TEST_F(MovingPanels, TheCatchZoneSitsOnTheTapeAndItsEdgesCount) {
    auto* panel = PanelOf<UI_CatchMonkey>(QPattern::CatchMonkey);
    // The tape is 15 narrower than the button, so 915 gives a round 900.
    panel->mAnswerButton->rectTransform().sizeDelta.x = 915;
    // The zone runs from 3 to 6 on a tape of nine parts. Each part is 900 / 9 = 100 wide, which
    // puts the zone at 300 with a width of 300.
    question.QuestionData_Float = {3, 6, 2};
    question.HasBoolValue = true;
    Show(QPattern::CatchMonkey, Options(1, 0));
    EXPECT_FLOAT_EQ(panel->TapeWidth, 900);
    EXPECT_FLOAT_EQ(panel->detector->rectTransform().anchoredPosition.x, 300);
    EXPECT_FLOAT_EQ(panel->detector->rectTransform().sizeDelta.x, 300);
    // The monkey's leg starts at 30 rather than at the edge of the tape, so a full leg is 870
    // long.
    EXPECT_FLOAT_EQ(panel->start, 30);
    EXPECT_FLOAT_EQ(panel->end, 900);
    Wait(0.1);  // the zone is measured once it stands

    panel->OnGamePause();  // the monkey stands where the cases put it
    // Both edges belong to the zone: 300 and 600 are inside, one unit further out on either side
    // is not.
    const std::pair<float, bool> cases[] = {{299, false}, {300, true}, {450, true}, {600, true}, {601, false}};
    for (const auto& [x, inside] : cases) {
        panel->QuestionImage->rectTransform().anchoredPosition.x = x;
        // Writes its finding into the question's ReturnValue_Bool, which is why the check reads
        // the question and not the panel.
        panel->CheckAnswer();
        EXPECT_EQ(question.ReturnValue_Bool, inside) << "monkey at " << x;
    }
}

TEST_F(MovingPanels, TheMonkeyRunsItsLegsWithTheSessionClockAndGoesOnFromWhereAPauseStoppedIt) {
    // The fixture stops the clock; this test needs it running because the monkey moves with it.
    session->personalTimeScale = 1;
    auto* panel = PanelOf<UI_CatchMonkey>(QPattern::CatchMonkey);
    panel->mAnswerButton->rectTransform().sizeDelta.x = 915;
    // The third number is the length of a leg in seconds. After the half second of delay, one
    // second of running is half of a two-second leg.
    question.QuestionData_Float = {3, 6, 2};
    question.HasBoolValue = true;
    Show(QPattern::CatchMonkey, Options(1, 0));
    const auto monkeyX = [&] { return panel->QuestionImage->rectTransform().anchoredPosition.x; };
    Wait(1.5);  // 0.5 s before it sets off, then half a leg
    // Halfway is 30 + 435 = 465. The tolerance of 20 allows for the run starting or ending a frame
    // or so off.
    EXPECT_NEAR(monkeyX(), 30 + 870 * 0.5f, 20);
    session->PauseAction();
    const float stoppedAt = monkeyX();
    Wait(2);
    EXPECT_FLOAT_EQ(monkeyX(), stoppedAt);
    session->ResumeAction();
    // Just short of the half-second delay after a resume, so the monkey must not have moved yet.
    Wait(0.45);
    EXPECT_FLOAT_EQ(monkeyX(), stoppedAt) << "half a second before it runs on";
    // That makes 1.65 s since the resume: 0.5 s of delay and about 1 s for the remaining half leg,
    // with a little to spare. The leg has ended and the next has begun.
    Wait(1.2);
    EXPECT_FLOAT_EQ(panel->start, 900) << "the leg ended there and the monkey turned";
    // The negative scale mirrors the picture, so the monkey faces the way it now runs.
    EXPECT_EQ(panel->xScale, -1);
}

TEST_F(MovingPanels, TheVerdictStopsTheRunAndBringsThePencil) {
    auto* panel = PanelOf<UI_CatchMonkey>(QPattern::CatchMonkey);
    // From 0 to 9 covers all nine parts of the tape, so the moment of the tap cannot make the
    // answer wrong.
    question.QuestionData_Float = {0, 9, 1};
    question.HasBoolValue = true;
    question.WaitTimeAfterAnswer = 5;  // the clock runs: the result waits
    Show(QPattern::CatchMonkey, Options(1, 0));
    session->personalTimeScale = 1;
    Wait(1);
    ASSERT_TRUE(session->canProcessInput);
    // The tap is judged by this flag, so it must already be true before the button is pressed.
    ASSERT_TRUE(question.ReturnValue_Bool);
    Tap(*panel->mAnswerButton);
    EXPECT_TRUE(Answered(AnswerResult::Correct)) << "the whole tape is the zone";
    // Called by the test itself, because the result is still waiting and the panel has to learn of
    // the verdict now.
    ui->_currentQuestionPanel->QuestionAnswered();
    const float caughtAt = panel->QuestionImage->rectTransform().anchoredPosition.x;
    Wait(1);
    EXPECT_FLOAT_EQ(panel->QuestionImage->rectTransform().anchoredPosition.x, caughtAt);
    EXPECT_NEAR(panel->_pencil->rectTransform().anchoredPosition.x, caughtAt, 1);
}

// ---- the bounce ----------------------------------------------------------------------------------------

TEST_F(MovingPanels, TheMonkeyNeverJumpsToTheSameSpotTwiceNorToTheLastSpot) {
    // A fixed seed makes the 500 draws the same on each run.
    Engine::Random::InitState(12);
    std::set<int32_t> used;
    // Stands for no spot yet. It lies outside 0 to 8, so it rules out none of the nine for the
    // first jump.
    int32_t spot = -1;
    for (int i = 0; i < 500; ++i) {
        const int32_t next = UI_BounceMonkey::NextSpot(spot);
        ASSERT_NE(next, spot);
        ASSERT_GE(next, 0);
        ASSERT_LE(next, 8);
        used.insert(next);
        spot = next;
    }
    // Besides avoiding the last spot, the choice must reach each of the nine; one that skipped an
    // end of the range would fail here.
    EXPECT_EQ(used.size(), 9u);
}

TEST_F(MovingPanels, ABounceTapIsRightOnlyInTheAirAndTheJumpsGoOnAfterThePanelWasHidden) {
    Show(QPattern::BouncingMonkey, Options(1, 0));
    auto* panel = PanelOf<UI_BounceMonkey>(QPattern::BouncingMonkey);
    // Opens the input by hand, so that the click at the end can be judged.
    session->SetInput();
    EXPECT_TRUE(panel->mAnswerHolder->correctSet()) << "it takes off at once";
    EXPECT_TRUE(panel->img->enabled());
    // Long enough for the jump to be over and short enough that the next has not begun.
    Wait(1.6);
    EXPECT_FALSE(panel->mAnswerHolder->correctSet()) << "landed";
    EXPECT_FALSE(panel->img->enabled());

    // No frame runs between hiding, showing and the check, so the new jump must begin with the
    // activation itself.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(panel->isCorrect) << "shown again, it jumps again";
    panel->OnClicked();
    EXPECT_TRUE(Answered(AnswerResult::Correct));
}

TEST_F(MovingPanels, ABounceTapOnTheGroundIsWrong) {
    Show(QPattern::BouncingMonkey, Options(1, 0));
    auto* panel = PanelOf<UI_BounceMonkey>(QPattern::BouncingMonkey);
    session->SetInput();
    // The same wait as in the test above, which shows that the monkey is then on the ground. The
    // option itself is marked right, so only the moment makes this click wrong.
    Wait(1.6);
    panel->OnClicked();
    EXPECT_TRUE(Answered(AnswerResult::Wrong));
}

// ---- the race -------------------------------------------------------------------------------------------

TEST_F(MovingPanels, RunnersTakeTheirSpeedsTimesAndTheFirstToLeaveUnansweredMakesItWrong) {
    // The time falls by the percentage above 100 and rises by the one below; it is not divided by
    // the speed. With 4 s, 150 percent gives 4 × (2 - 1.5) = 2 and 80 percent gives 4 × (2 - 0.8)
    // = 4.8.
    const std::pair<float, float> speeds[] = {{100, 4}, {150, 2}, {80, 4.8f}, {50, 6}};
    for (const auto& [percent, seconds] : speeds) EXPECT_FLOAT_EQ(UI_SlowFast::RunSeconds(4, percent), seconds);

    question.QuestionData_Int = {1};
    question.QuestionData_Float = {100, 150, 80};
    Show(QPattern::SlowFast, Options(3, 0));
    auto* panel = PanelOf<UI_SlowFast>(QPattern::SlowFast);
    // With a base of 1 s the same rule turns 100, 150 and 80 into 1, 0.5 and 1.2 seconds.
    EXPECT_EQ(panel->monkeySpeed, (std::vector<float>{1, 0.5f, 1.2f}));
    // Three options leave the fourth runner without a part in the race, so it must be hidden.
    EXPECT_FALSE(panel->mButtonHolder[3]->gameObject().activeSelf());
    // Runner 1 is the fastest and is still on the track at this moment, so the pause catches it
    // before it can decide the question.
    Wait(0.9);
    session->PauseAction();
    const float x = panel->mButtonHolder[1]->rectTransform().anchoredPosition.x;
    Wait(2);
    EXPECT_FLOAT_EQ(panel->mButtonHolder[1]->rectTransform().anchoredPosition.x, x) << "paused runs stand";
    EXPECT_FALSE(session->isAnswered);
    session->ResumeAction();
    // Nobody has tapped. A runner that gets away ends the question as wrong, even though option 0,
    // the right one, is still running.
    Wait(0.4);
    EXPECT_TRUE(Answered(AnswerResult::Wrong)) << "the fast one left";
}

TEST_F(MovingPanels, ARunnerLeavingAfterTheVerdictChangesNothing) {
    question.QuestionData_Int = {1};
    question.QuestionData_Float = {100, 150};
    Show(QPattern::SlowFast, Options(2, 0));
    auto* panel = PanelOf<UI_SlowFast>(QPattern::SlowFast);
    session->SetInput();
    // Late enough for runner 0 to be tapped on its way, before either runner has left and settled
    // the question.
    Wait(0.8);
    Tap(*panel->mButtonHolder[0]);
    ASSERT_TRUE(Answered(AnswerResult::Correct));
    panel->QuestionAnswered();
    session->isAnswered = false;  // as while the session shows the result
    // Longer than both runs, 1 s and 0.5 s. With isAnswered cleared, a runner that still reported
    // its exit would turn the result to wrong.
    Wait(2);
    EXPECT_EQ(session->result, AnswerResult::Correct);
}

// ---- the seconds -----------------------------------------------------------------------------------------

TEST_F(MovingPanels, GoNowFlashesAtTheListedSecondsAndTheSantasGrowByTheirSize) {
    question.QuestionData_Float = {3, 5, 8};
    // The three options differ only in their ID, so it is the ID that selects how much a Santa
    // grows.
    Show(QPattern::XYZSeconds, {Option("", true, SpriteID::Monkey_Santa, AnswerID::Small_MonkeySanta),
                                Option("", true, SpriteID::Monkey_Santa, AnswerID::Medium_MonkeySanta),
                                Option("", true, SpriteID::Monkey_Santa, AnswerID::Big_MonkeySanta)});
    auto* panel = PanelOf<UI_XYZseconds>(QPattern::XYZSeconds);
    std::vector<int32_t> flashed;
    for (int32_t second = 1; second <= 9; ++second) {
        panel->GetTime(second);
        // Read right after the tick and before any frame, so a flash is credited to the second
        // that caused it.
        if (panel->_goNow->activeSelf()) flashed.push_back(second);
        // Outlasts the 0.75 s of the sign, so one flash cannot still be visible when the next
        // second is handed over.
        Wait(0.8);
        EXPECT_FALSE(panel->_goNow->activeSelf()) << "the sign goes after 0.75 s";
    }
    EXPECT_EQ(flashed, (std::vector<int32_t>{3, 5, 8}));
    // Each factor applies to the button's own default size. After three flashes the big Santa
    // stands at 1.4 times that size, not at 1.4 multiplied by itself.
    const float scales[] = {1, 1.2f, 1.4f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(panel->mButtonHolder[i]->rectTransform().localScale.x, panel->_defaultSize[i].x * scales[i]);

    session->PauseAction();
    // The animated objects are switched off for the pause and must come back on with the resume.
    for (const auto& animator : panel->monkeyAnimator) EXPECT_FALSE(animator->gameObject().activeSelf());
    session->ResumeAction();
    for (const auto& animator : panel->monkeyAnimator) EXPECT_TRUE(animator->gameObject().activeSelf());
    // Must bring back the default sizes, or the next question would start with Santas that are
    // already grown.
    panel->Reset();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(panel->mButtonHolder[i]->rectTransform().localScale.x, panel->_defaultSize[i].x);
}

// ---- the option layouts ------------------------------------------------------------------------------------

TEST_F(MovingPanels, BallsTakeTheirSizesAgainst300AndShuffledSlots) {
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(UI_SmallestAndBiggest::SlotX(1500, 3, i), (std::vector<float>{300, 750, 1200})[static_cast<size_t>(i)]);
    question.QuestionData_Int = {3};
    // The values are factors of 300, so the balls measure 150, 300 and 450.
    question.QuestionData_Float = {0.5f, 1, 1.5f};
    Show(QPattern::SmallestAndBiggest, Options(3, 2));
    auto* panel = PanelOf<UI_SmallestAndBiggest>(QPattern::SmallestAndBiggest);
    const float width = panel->answers->rectTransform().rect().width;
    std::vector<float> xs;
    for (size_t i = 0; i < 3; ++i) {
        const auto& rect = panel->mAnswerHolder[i]->rectTransform();
        EXPECT_FLOAT_EQ(rect.sizeDelta.x, 300 * question.QuestionData_Float[i]);
        // A ball keeps its own size but gets a shuffled slot, so the positions are collected here
        // and sorted before they are compared with the slots from left to right.
        xs.push_back(rect.anchoredPosition.x);
    }
    std::sort(xs.begin(), xs.end());
    for (int32_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(xs[static_cast<size_t>(i)], UI_SmallestAndBiggest::SlotX(width, 3, i));
    EXPECT_FALSE(panel->mAnswerHolder[3]->gameObject().activeSelf());
    panel->Reset();
    // Checks the ball that was not used as well: after a reset no size from the last question may
    // remain.
    for (const auto& ball : panel->mAnswerHolder) EXPECT_EQ(ball->rectTransform().sizeDelta, UI_SmallestAndBiggest::kBallSize);
}

TEST_F(MovingPanels, TheFiveMenTakeTheFivePlacesAndKeepTheirSteps) {
    auto* panel = PanelOf<UI_TouchFiveMen>(QPattern::TouchFiveMen);
    std::vector<ButtonProperties> men;
    for (int32_t i = 0; i < 5; ++i) {
        men.push_back(Option("man " + std::to_string(i), true));
        // Man i gets step i + 1, so text and step both tell which man a button holds after the
        // places are mixed.
        men.back().SequenceInfo = {{i + 1, 0, 0}};
    }
    // Read before Show, while the men still stand where the scene put them; afterwards the places
    // are already dealt out.
    std::set<std::pair<float, float>> places;
    for (const auto& man : panel->mButtonHolder)
        places.insert({man->rectTransform().anchoredPosition.x, man->rectTransform().anchoredPosition.y});
    Show(QPattern::TouchFiveMen, men);
    std::set<std::pair<float, float>> taken;
    for (size_t i = 0; i < 5; ++i) {
        const auto& man = panel->mButtonHolder[i];
        taken.insert({man->rectTransform().anchoredPosition.x, man->rectTransform().anchoredPosition.y});
        EXPECT_EQ(man->buttonText()->text, "man " + std::to_string(i));
        EXPECT_EQ(man->sequenceOfClick().front().SequenceNumber, static_cast<int32_t>(i) + 1);
    }
    // Equal sets mean that the men took the places they were built with. Two men in one place
    // would leave one of the places missing.
    EXPECT_EQ(taken, places);
}

TEST_F(MovingPanels, TheFourBalloonsStandInAGridReadLeftToRightTopToBottom) {
    auto* panel = PanelOf<UI_SpeedTouch>(QPattern::SpeedTouch);
    EXPECT_EQ(panel, PanelOf<UI_SpeedTouch>(QPattern::ConfusionTouch)) << "one panel serves both sequences";
    const auto at = [&](size_t i) { return panel->mButtonHolder[i]->rectTransform().anchoredPosition; };
    EXPECT_LT(at(0).x, at(1).x);
    EXPECT_EQ(at(0).y, at(1).y);
    EXPECT_LT(at(2).x, at(3).x);
    // The y axis points up, so the upper row has the larger value.
    EXPECT_GT(at(0).y, at(2).y);
    EXPECT_EQ(at(0).x, at(2).x);
}

// A quick player answers a balloon task while its balloons still bounce in; the next task's bounce must
// start from the balloons' own size, or they grow task by task until they cover each other.
TEST_F(MovingPanels, BalloonsBackAtTheirSizeAfterTasksAnsweredMidBounce) {
    auto* panel = PanelOf<UI_SpeedTouch>(QPattern::SpeedTouch);
    question.Pattern = QPattern::SpeedTouch;
    std::vector<ButtonProperties> balloons;
    for (int i = 0; i < 4; ++i) balloons.push_back(Option("", i == 0, SpriteID::Balloon_Red, AnswerID::Balloon_Red));
    panel->gameObject().SetActive(true);
    // The resting size has to be read before the first bounce begins to change the scale.
    const Engine::Vector3 rest = panel->mButtonHolder[0]->rectTransform().localScale;
    for (int task = 0; task < 8; ++task) {
        // Calls the panel directly, with no reset in between, so that each task meets the bounce
        // of the one before.
        panel->SetUI(Info(balloons));
        // Cuts each bounce off early. If the scale at that moment became the next starting size,
        // eight tasks would add up to a clear difference.
        Wait(0.05);
    }
    // Lets the last bounce run to its end, so that the resting size is compared and not a stage of
    // the animation.
    Wait(1);
    for (const auto& balloon : panel->mButtonHolder)
        EXPECT_FLOAT_EQ(balloon->rectTransform().localScale.x, rest.x) << balloon->gameObject().name();
}

}  // namespace
}  // namespace ZonkoTest
