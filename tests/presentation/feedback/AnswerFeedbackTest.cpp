// What a tapped answer shows: the motivational messages in their round, why a passed question was a
// trick, the balloon burst over the tapped balloon, and the short block of taps after a wrong answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "platform/ui/Image.h"
#include "presentation/PlayedScene.h"
#include "questions/BaseQuestion.h"
#include "questions/GetCorrectSpriteByID.h"

namespace {

using Tavrix::Game::GameDataManager;
using Tavrix::Game::GameManager;
using Tavrix::Game::ScreensEnum;
using Tavrix::Game::UIManager;

using AnswerFeedback = PlayedScene;

TEST_F(AnswerFeedback, MessagesComeInTableOrderAndThe23rdIsTheFirstAgain) {
    const auto table = UIManager::DefaultMotivationalMessages();
    ASSERT_EQ(table.size(), 22u);
    EXPECT_EQ(table.front(), "Good going!!");
    EXPECT_EQ(table[5], "U da man!!");
    EXPECT_EQ(table.back(), "Genius!!");
    std::vector<std::string> shown;
    for (int i = 0; i < 23; ++i) {
        // No frame runs between the call and the reading, so the label must already carry the new
        // text when the call returns.
        ui().ShowMotivationalMessage();
        shown.push_back(TextAt("Base/Feedback/Motivation/Text"));
    }
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(shown[i], table[i]) << i;
    // Index 22 is one past the end of a table of 22, so the round starts over at entry 0.
    EXPECT_EQ(shown[22], "Good going!!");
}

TEST_F(AnswerFeedback, TheMessagePopsUpAfterARightAnswerAndTheNextQuestionFollowsIt) {
    // The third question of a level is one of the message positions.
    Play("set player.currentQuestion 2\ntap Base/MainMenu/Buttons/TakeTest\nwait 1\nanswer correct\n");
    // The message waits behind the explanation card, so the card has to be tapped away first.
    ReadTheExplanation();
    // Steps one frame at a time, 300 at most, to catch the bubble on its first visible frame. A
    // longer wait could miss the start of its growth and make the size check below meaningless.
    for (int i = 0; i < 300 && !Shown("Base/Feedback/Motivation"); ++i) backend->RunFrames(1);
    ASSERT_TRUE(Shown("Base/Feedback/Motivation"));
    EXPECT_EQ(TextAt("Base/Feedback/Motivation/Text"), "Good going!!");
    EXPECT_FALSE(Shown("Base/GamePlay/Header")) << "not the header of the question just answered";
    EXPECT_FALSE(Shown("Base/GamePlay/HeaderShadow"));
    // Half of the half second in which the bubble grows, so its scale should be near the middle,
    // between 0.2 and 0.8.
    backend->Wait(0.25);
    const float midway = world.Find("Base/Feedback/Motivation")->rectTransform().localScale.x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f) << "the bubble grows in over half a second";
    backend->Wait(2);
    EXPECT_FALSE(Shown("Base/Feedback/Motivation"));
    EXPECT_EQ(ui()._motivationalMessage->text, "");
    // The level was started at index 2, so 3 means that exactly one question has been passed.
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, 3);
    EXPECT_TRUE(Shown("Base/GamePlay/Header"));
    EXPECT_TRUE(Shown("Base/GamePlay/HeaderShadow"));
}

// The card comes between the right answer and the next question, and the game clock stands behind it:
// a timed question passed in its last second does not run out while the player reads why.
TEST_F(AnswerFeedback, TheExplanationHoldsTheClockUntilItGoesOn) {
    // A reference into the manager's own question list, changed while the main menu is still
    // showing, so the level starts with the timed version.
    BaseQuestion& question = GameManager::Me()->Questions.Questions.at(0);
    question.HasTimerValue = true;
    question.TimeForQuestion = 3;
    question.QuestionData_Float = {3};
    question.Explanation = "Read slowly: the clock waits for you.";
    // Kept for the comparison at the end: the count must not change if the timer never runs out.
    const int lives = GameDataManager::Me()->totalLives();
    // 2.6 s of the 3 s limit go by before the answer, which leaves about 0.4 s. The waits behind
    // the card are far longer, so a clock that kept running would time out.
    Play("tap Base/MainMenu/Buttons/TakeTest\nwait 2.6\n");
    EXPECT_FALSE(ui().IsExplanationShown()) << "never before the answer";
    Play("answer correct\nwait 2\n");
    ASSERT_TRUE(ui().IsExplanationShown());
    EXPECT_EQ(TextAt("Base/Feedback/Explanation/Card/Text"), question.Explanation);
    // Read only once the card is up. Two more seconds must then leave the displayed second
    // unchanged.
    const int32_t second = GameManager::Me()->timerInt;
    backend->Wait(2);
    EXPECT_TRUE(ui().IsExplanationShown());
    EXPECT_EQ(GameManager::Me()->timerInt, second) << "the clock stands behind the card";
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    Play("tap Base/Feedback/Explanation\nwait 1.5\n");
    EXPECT_FALSE(ui().IsExplanationShown());
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, 1);
    EXPECT_EQ(GameDataManager::Me()->totalLives(), lives) << "nothing timed out";
}

TEST_F(AnswerFeedback, TapsAreBlockedForTheGivenRealSecondsAlsoWhileTheGameStands) {
    // With game time stopped, only real time can lift the block. The checks come at about 1.0 s
    // and 1.15 s, on either side of the 1.1 s asked for.
    world.time().timeScale(0);
    ui().DisableInputForTime(1.1f);
    backend->RunFrames(1);
    EXPECT_TRUE(Shown("Base/Feedback/InputBlock"));
    backend->Wait(1.0);
    EXPECT_TRUE(Shown("Base/Feedback/InputBlock"));
    backend->Wait(0.15);
    EXPECT_FALSE(Shown("Base/Feedback/InputBlock"));
}

TEST_F(AnswerFeedback, ABurstBalloonTakesItsColourAndComesBackOnlyOnTouchCountingPatterns) {
    struct Case {
        QPattern pattern;
        bool comesBack;
    };
    // On the main menu no question is in play: the one set here is the only one the burst can see.
    auto* menu = world.Find("Base/MainMenu");
    // The burst shows one picture per frame, so this count tells how long it lasts. Running one
    // frame more than that sees it through to its end.
    const auto frames = Tavrix::Game::Utility::GetCorrectSpriteByID::Me()->balloon.size();
    ASSERT_GT(frames, 1u);
    BaseQuestion question;
    // The manager now holds a pointer to a local variable. It has to be cleared before the test
    // returns.
    GameManager::Me()->CurrentQuestion = &question;
    for (const Case& c : {Case{QPattern::SpeedTouch, true}, Case{QPattern::ConfusionTouch, true},
                          Case{QPattern::CatchMonkey, false}}) {
        question.Pattern = c.pattern;
        // Each pattern gets a new balloon, placed off centre, so no state carries over and a burst
        // left at the middle of the screen would be noticed.
        auto* balloon = world.CreateGameObject("Balloon", menu);
        balloon->rectTransform().Place({0.5f, 0.5f}, {200, 260}, {300, -100});
        ui().BurstBallonEffect("red", balloon->rectTransform());
        auto* burst = ui()._baloonBrustAnim.get();
        EXPECT_TRUE(burst->gameObject().activeInHierarchy());
        EXPECT_FALSE(balloon->activeSelf()) << "the balloon is gone while it bursts";
        EXPECT_EQ(burst->color, Engine::Color(1, 0, 0, 1));
        EXPECT_NEAR(burst->rectTransform().position().x, balloon->rectTransform().position().x, 0.01f);
        EXPECT_NEAR(burst->rectTransform().position().y, balloon->rectTransform().position().y, 0.01f);
        backend->RunFrames(static_cast<int64_t>(frames) + 1);
        EXPECT_FALSE(burst->gameObject().activeSelf());
        // The pattern is read from the question in play: SpeedTouch and ConfusionTouch show the
        // balloon again after the burst, CatchMonkey leaves it hidden.
        EXPECT_EQ(balloon->activeSelf(), c.comesBack) << static_cast<int>(c.pattern);
        world.Destroy(balloon);
    }
    // Clears the pointer while the local question still exists, so the scene is never left with
    // one to a dead object.
    GameManager::Me()->CurrentQuestion = nullptr;
}

TEST_F(AnswerFeedback, TheBurstTintFollowsTheColourName) {
    EXPECT_EQ(UIManager::BalloonBurstTint("blue"), Engine::Color(0, 0, 1, 1));
    // Yellow is not the plain mix of full red and full green, so its exact parts are spelled out
    // here.
    EXPECT_EQ(UIManager::BalloonBurstTint("yellow"), Engine::Color(1, 0.922f, 0.016f, 1));
    EXPECT_EQ(UIManager::BalloonBurstTint("green"), Engine::Color(0, 1, 0, 1));
    // Only the alpha is checked, since at 0 the other parts cannot be seen.
    EXPECT_EQ(UIManager::BalloonBurstTint("purple").a, 0) << "an unknown colour bursts unseen";
}

}  // namespace
