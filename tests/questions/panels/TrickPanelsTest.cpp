// The trick panels as the scene builds them: the lying counter and its distractions, the memorise swap,
// the scare sat out, the scenes judged by the name of what is tapped, and the umbrellas' extra objects.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BuiltPanels.h"
#include "questions/panels/UI_PlayButton.h"
#include "questions/panels/UI_ScareTactic.h"
#include "questions/panels/UI_TouchBallWrongCount.h"
#include "questions/panels/UI_TrueFalse.h"
#include "questions/panels/UI_Umbrellas.h"

namespace ZonkoTest {
namespace {

using Tavrix::Core::Extension::EnumUtil::ToString;

class TrickPanels : public BuiltPanels {
protected:
    // Describes one ball for Balls. Leaving out steps makes it a decoy, a wrong option.
    struct BallSpec {
        AnswerID id;
        SpriteID sprite;
        std::vector<SequenceOfClick> steps{};
    };
    // The record's options (a ball with steps is a right one) and their descriptions.
    std::vector<ButtonProperties> Balls(std::vector<BallSpec> balls) {
        std::vector<ButtonProperties> buttons;
        // The record may still hold the options of an earlier call. Cleared first, it ends up with
        // the same balls in the same order as the returned descriptions, and both carry the same
        // steps.
        question.Options.clear();
        for (const BallSpec& ball : balls) {
            AnswerSpriteHolder option;
            option.Sprite = ball.sprite;
            option.ID = ball.id;
            option.IsCorrect = !ball.steps.empty();
            option.SequenceInfo = ball.steps;
            question.Options.push_back(option);
            buttons.emplace_back(ball.sprite, std::vector<SpriteID>{}, "", ball.id, session->EvaluatorCallback(),
                                 option.IsCorrect, ball.steps);
        }
        return buttons;
    }

    // The session's part of showing a question with steps: the cursor on step 1, input open.
    void StartSteps() {
        // Call this after Balls has put the steps on the record. The flags are set before the
        // session prepares its counts and cursor, and input opens last, so a tap finds the first
        // step ready.
        question.HasSequenceAnswer = true;
        question.IgnoreClickTime = true;
        session->SetMaxValuesForQuestion();
        session->ResetAnswerSequenceIndex();
        session->SetSequence();
        session->SetInput();
    }

    // A tap at the middle of the shown object named `name` in `root`.
    void TapNamed(const Engine::GameObject& root, const std::string& name) {
        const Engine::GameObject* object = Named(root, name);
        // A failed ASSERT leaves only this helper, not the test that called it; the name in the
        // message tells which object was not found.
        ASSERT_NE(object, nullptr) << name;
        world.System<Engine::UiSystem>().TapAt(object->rectTransform().WorldBounds().center());
        world.RunFrame(kFrame);
    }

    // Searches depth first, the root itself included, and returns the first match, so of two
    // objects with one name the earlier in the tree wins. Hidden objects are found too, and the
    // result is null if nothing matches.
    static const Engine::GameObject* Named(const Engine::GameObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (int i = 0; i < root.childCount(); ++i)
            if (const auto* found = Named(*root.GetChild(i), name)) return found;
        return nullptr;
    }

    static Engine::Vector2 PlaceOf(const Engine::Ref<Engine::GameObject>& ball) {
        return ball->rectTransform().anchoredPosition;
    }
};

TEST_F(TrickPanels, EveryTimedAndTrickPatternHasAPanel) {
    // Asking for UI_Base accepts any kind of panel, so this checks only that each pattern is
    // registered. EXPECT lets the loop run on, and one run lists all the patterns that lack a
    // panel.
    for (QPattern pattern :
         {QPattern::IfElse, QPattern::Giraffe, QPattern::ObjectInPrevious, QPattern::NextFiveBalloons,
          QPattern::NextThreeBalloons, QPattern::TouchExceptYellowBall, QPattern::ThirdBalloon,
          QPattern::SmallestBlueBall, QPattern::TouchBallsWrongCount, QPattern::MemorizeOrder,
          QPattern::MemorizeOrderHard, QPattern::EyeZonko, QPattern::PlayButton, QPattern::Hifi, QPattern::KeysLocks,
          QPattern::KnockTheDoor, QPattern::LadyHands, QPattern::OpenCloseDoor, QPattern::Umbrellas,
          QPattern::Different_Umbrellas, QPattern::SpotMistake, QPattern::Default})
        EXPECT_NE(PanelOf<UI_Base>(pattern), nullptr) << ToString(pattern);
}

// Ten taps on the green ball show 1 … 8, 8, 9; balls 0 and 1 swap after the 7th, balls 1 and 3 after the
// 10th; the true count of 10 is the right answer.
TEST_F(TrickPanels, TheCounterFallsBehindWhileTheBallsSwapAndTheTrueCountIsJudged) {
    // Only the green ball has a step, ten taps long, so the other three are decoys that take part
    // in the swaps.
    Show(QPattern::TouchBallsWrongCount, Balls({{AnswerID::Ball_Red, SpriteID::Ball_Red},
                                                {AnswerID::Ball_Green, SpriteID::Ball_Green, {{1, 10, 0}}},
                                                {AnswerID::Ball_Blue, SpriteID::Ball_Blue},
                                                {AnswerID::Ball_Yellow, SpriteID::Ball_Yellow}}));
    StartSteps();
    auto* panel = PanelOf<UI_TouchBallWrongCount>(QPattern::TouchBallsWrongCount);
    // A copy of the starting row. The balls move during the test, so later places have to be
    // compared with this and not with where the balls stand now.
    const std::vector<Engine::Vector2> start = panel->defaultPos;
    std::vector<std::string> shown;
    for (int tap = 1; tap <= 10; ++tap) {
        Tap(*panel->mButtonHolder[1]);
        shown.push_back(panel->countNo->text);
        // The session counts the real taps, whatever the panel displays: the verdict falls on tap
        // 10 although the counter then reads 9.
        EXPECT_EQ(session->isAnswered, tap == 10) << "after tap " << tap;
        if (tap == 10) EXPECT_EQ(session->result, AnswerResult::Correct);
        // Gives a swap started by this tap time to finish, so the places can be compared exactly
        // and the next tap finds the ball at rest.
        Wait(0.6);
        if (tap == 7) {
            EXPECT_EQ(PlaceOf(panel->ButtonRects[0]), start[1]);
            EXPECT_EQ(PlaceOf(panel->ButtonRects[1]), start[0]);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "8", "9"}));
    // The swaps build on each other. After tap 7 ball 1 stands in place 0; trading with ball 3
    // then sends it to place 3 and brings ball 3 to place 0.
    EXPECT_EQ(PlaceOf(panel->ButtonRects[1]), start[3]);
    EXPECT_EQ(PlaceOf(panel->ButtonRects[3]), start[0]);

    NextQuestion();
    EXPECT_EQ(panel->countNo->text, "");
    for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(PlaceOf(panel->ButtonRects[i]), start[i]);
}

TEST_F(TrickPanels, TheBlueBallsSecondTapEnlargesBallThreeAndItsFourthChangesNothing) {
    Show(QPattern::TouchBallsWrongCount, Balls({{AnswerID::Ball_Red, SpriteID::Ball_Red},
                                                {AnswerID::Ball_Green, SpriteID::Ball_Green, {{1, 10, 0}}},
                                                {AnswerID::Ball_Blue, SpriteID::Ball_Blue},
                                                {AnswerID::Ball_Yellow, SpriteID::Ball_Yellow}}));
    auto* panel = PanelOf<UI_TouchBallWrongCount>(QPattern::TouchBallsWrongCount);
    const auto blue = static_cast<int32_t>(AnswerID::Ball_Blue);
    // Ball 3's scale after each tap, read with count - 1: normal after the first, grown after the
    // second, normal again after the third and unchanged by the fourth.
    const float expected[] = {1, UI_TouchBallWrongCount::kGrown, 1, 1};
    for (int32_t count = 1; count <= 4; ++count) {
        // Calls the panel's handler directly with the tap number and the ball's id, so the
        // session's steps and input gate play no part.
        panel->ButtonClicked(count, blue);
        EXPECT_FLOAT_EQ(panel->ButtonRects[3]->rectTransform().localScale.x, expected[count - 1]) << count;
    }
}

// MemorizeOrder: the blue ball's first tap swaps balls 1 and 2; a second tap on it does nothing more.
TEST_F(TrickPanels, TheMemoriseBallsSwapOnceOnTheFirstTapOfTheBlueBall) {
    // The first number of each step gives its turn: blue first, then red, then yellow, which
    // differs from the order of the balls in the row.
    Show(QPattern::MemorizeOrder, Balls({{AnswerID::Ball_Red, SpriteID::Ball_Red, {{2, 1, 0}}},
                                         {AnswerID::Ball_Blue, SpriteID::Ball_Blue, {{1, 1, 0}}},
                                         {AnswerID::Ball_Yellow, SpriteID::Ball_Yellow, {{3, 1, 0}}}}));
    question.IgnoreClickCount = true;
    StartSteps();
    auto* panel = PanelOf<UI_TrueFalse>(QPattern::MemorizeOrder);
    const std::vector<Engine::Vector2> start = panel->BtnPositions;
    ASSERT_EQ(start.size(), 3u);
    Tap(*panel->mButtonHolder[1]);
    Wait(0.3);
    EXPECT_EQ(PlaceOf(panel->Balls[1]), start[2]);
    EXPECT_EQ(PlaceOf(panel->Balls[2]), start[1]);
    // This second tap goes straight to the panel. The session's next step is red, so a real tap on
    // blue would also be judged, and here only the swap matters.
    panel->BtnClicked(2, static_cast<int32_t>(AnswerID::Ball_Blue));
    Wait(0.3);
    EXPECT_EQ(PlaceOf(panel->Balls[1]), start[2]);
    EXPECT_EQ(PlaceOf(panel->Balls[2]), start[1]);
    // Each tap aims at where its button stands now. Red and yellow complete the steps after blue,
    // although yellow has moved to place 1.
    Tap(*panel->mButtonHolder[0]);
    Tap(*panel->mButtonHolder[2]);
    EXPECT_TRUE(Answered(AnswerResult::Correct)) << "the balls are tapped by colour, wherever they went";

    NextQuestion();
    for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(PlaceOf(panel->Balls[i]), start[i]) << "back in the row";
}

// With no tap at all: the skull at 7 s, the card at 11 s, the right verdict at 14 s.
TEST_F(TrickPanels, WaitingOutTheScareIsTheRightAnswer) {
    question.WaitTimeAfterAnswer = 5;  // the verdict stays on record while the test looks
    // The vector's type is written out because Show also takes a list of texts, and the type picks
    // the form that takes descriptions. The scene needs no options of its own.
    Show(QPattern::EyeZonko, std::vector<ButtonProperties>{});
    auto* panel = PanelOf<UI_ScareTactic>(QPattern::EyeZonko);
    Wait(6.9);
    EXPECT_TRUE(panel->spotDiif->activeSelf());
    EXPECT_FALSE(panel->Skull->activeSelf());
    // The clock goes from 6.9 to 7.1 s, across the first change; the 4 s that follow lead to 11.1
    // s, just past the second.
    Wait(0.2);
    EXPECT_FALSE(panel->spotDiif->activeSelf());
    EXPECT_TRUE(panel->Skull->activeSelf());
    EXPECT_TRUE(panel->panel->enabled());
    Wait(4);
    EXPECT_FALSE(panel->Skull->activeSelf());
    EXPECT_TRUE(panel->ScareTactic->activeSelf());
    Wait(2.7);
    EXPECT_FALSE(session->isAnswered) << "13.9 s";
    Wait(0.2);
    EXPECT_TRUE(Answered(AnswerResult::Correct)) << "14.1 s";

    NextQuestion();
    EXPECT_TRUE(panel->spotDiif->activeSelf());
    EXPECT_FALSE(panel->ScareTactic->activeSelf());
}

// Behind the pause screen the panel is hidden and its routines stop; shown again, the scare goes on from
// the start of the stage it had reached.
TEST_F(TrickPanels, TheScareGoesOnAfterTheGameplayScreenWasHidden) {
    question.WaitTimeAfterAnswer = 5;
    Show(QPattern::EyeZonko, std::vector<ButtonProperties>{});
    auto* panel = PanelOf<UI_ScareTactic>(QPattern::EyeZonko);
    // The skull came at 7 s, so the panel is hidden one second into that stage.
    Wait(8);
    ASSERT_TRUE(panel->Skull->activeSelf());
    // In between sessions, hiding keeps the panel for the resume; the status has to change first,
    // or the scare would not be held at its stage.
    session->status(GameStatus::InBetweenSession);
    built.container->gameObject().SetActive(false);
    // Much longer than what is left of the scare, so a routine that had run on while hidden would
    // have reached the verdict.
    Wait(30);
    built.container->gameObject().SetActive(true);
    session->status(GameStatus::InSession);
    EXPECT_TRUE(panel->Skull->activeSelf());
    // The skull's stage starts over: 4 s of skull and 3 s of card make 7 s from here. At 6.9 s
    // nothing is judged yet, at 7.1 s it is; the second spent before the pause does not count.
    Wait(6.9);
    EXPECT_FALSE(session->isAnswered);
    Wait(0.2);
    EXPECT_TRUE(Answered(AnswerResult::Correct));
}

// Each scene holds the object its pattern names; the hi-fi question ignores everything but the hands.
TEST_F(TrickPanels, ScenesAreJudgedByTheNameOfTheObjectTapped) {
    // Verdict::None means that the tap is not judged at all, which differs from Wrong. It has
    // nothing to do with the object called None, the right answer in three of the scenes.
    enum class Verdict { Right, Wrong, None };
    struct Case {
        QPattern pattern;
        const char* object;
        Verdict verdict;
    };
    const Case cases[] = {
        {QPattern::Hifi, "HiFi_hand", Verdict::Right},     {QPattern::Hifi, "leftHand", Verdict::Wrong},
        {QPattern::Hifi, "Background", Verdict::None},     {QPattern::PlayButton, "Answer", Verdict::Right},
        {QPattern::PlayButton, "BigWord", Verdict::Wrong}, {QPattern::PlayButton, "Background", Verdict::Wrong},
        {QPattern::LadyHands, "RightThumb", Verdict::Right}, {QPattern::LadyHands, "LeftThumb", Verdict::Wrong},
        {QPattern::KeysLocks, "None", Verdict::Right},     {QPattern::KeysLocks, "Lock0", Verdict::Wrong},
        {QPattern::KnockTheDoor, "None", Verdict::Right},  {QPattern::KnockTheDoor, "House2", Verdict::Wrong},
        {QPattern::OpenCloseDoor, "None", Verdict::Right}, {QPattern::OpenCloseDoor, "Door0", Verdict::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.pattern) + " " + c.object);
        NextQuestion();
        // Set before Show, because the panel starts its wait for input when it is set up.
        question.DelayTimeAfterQuestionShow = 1;
        Show(c.pattern, std::vector<ButtonProperties>{});
        const auto& scene = PanelOf<UI_PlayButton>(c.pattern)->gameObject();
        TapNamed(scene, c.object);
        EXPECT_FALSE(session->isAnswered) << "no verdict before the panel takes taps";
        // With the frame run by the early tap, this second takes the clock just past the delay, so
        // the same tap now counts.
        Wait(1);
        TapNamed(scene, c.object);
        EXPECT_EQ(session->isAnswered, c.verdict != Verdict::None);
        if (c.verdict != Verdict::None)
            EXPECT_EQ(session->result, c.verdict == Verdict::Right ? AnswerResult::Correct : AnswerResult::Wrong);
    }
}

// The answer is found by looking: the three pictures trade places at every showing.
TEST_F(TrickPanels, TheOddOneOutStandsSomewhereElseFromShowingToShowing) {
    auto* panel = PanelOf<UI_PlayButton>(QPattern::KeysLocks);
    std::set<float> places;
    // Only the horizontal places are collected. A set forgets which picture stood where, so it
    // stays equal as long as the pictures merely trade places.
    for (const auto& picture : panel->shuffled) places.insert(picture->rectTransform().anchoredPosition.x);
    std::set<float> rightAt;
    // One showing proves little, as a shuffle may leave the picture where it was. If the three
    // places were equally likely, eight showings would all agree about once in 2187 runs.
    for (int showing = 0; showing < 8; ++showing) {
        NextQuestion();
        Show(QPattern::KeysLocks, std::vector<ButtonProperties>{});
        std::set<float> now;
        for (const auto& picture : panel->shuffled) now.insert(picture->rectTransform().anchoredPosition.x);
        EXPECT_EQ(now, places) << "the same three places, shared out anew";
        rightAt.insert(Named(panel->gameObject(), "None")->rectTransform().anchoredPosition.x);
    }
    EXPECT_GT(rightAt.size(), 1u);
}

TEST_F(TrickPanels, TheUmbrellaScenesPlaceTheirExtraObjects) {
    Show(QPattern::Umbrellas, {"", "", "", ""}, 2);
    auto* umbrellas = PanelOf<UI_Umbrellas>(QPattern::Umbrellas);
    EXPECT_EQ(PlaceOf(umbrellas->ball), UI_Umbrellas::kBallAlone);
    // Only the horizontal position has to match, as the umbrella covers the ball from above.
    // Option 2 is the right one, so the ball is under the right umbrella.
    EXPECT_FLOAT_EQ(umbrellas->mButtonHolder[2]->rectTransform().anchoredPosition.x, UI_Umbrellas::kBallAlone.x)
        << "the third umbrella stands over the ball";

    NextQuestion();
    Show(QPattern::SpotMistake, {"The sun", "The palm tree", "The parasol", "The snowman"}, 3);
    auto* beach = PanelOf<UI_Umbrellas>(QPattern::SpotMistake);
    EXPECT_EQ(PlaceOf(beach->mistake), UI_Umbrellas::kMistakeAlone);
    // Opens input directly, so the tap does not depend on the panel's own wait.
    session->SetInput();
    Tap(*beach->mButtonHolder[3]);
    EXPECT_TRUE(Answered(AnswerResult::Correct));
}

}  // namespace
}  // namespace ZonkoTest
