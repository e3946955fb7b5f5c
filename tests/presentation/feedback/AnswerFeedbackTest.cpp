// What a tapped answer shows: the motivational messages in their round, the balloon burst over the
// tapped balloon, and the short block of taps after a wrong answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/GameManager.h"
#include "platform/ui/Image.h"
#include "presentation/PlayedScene.h"
#include "questions/BaseQuestion.h"
#include "questions/GetCorrectSpriteByID.h"

namespace {

using Tavrix::Game::GameManager;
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
        ui().ShowMotivationalMessage();
        shown.push_back(TextAt("Base/Feedback/Motivation/Text"));
    }
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(shown[i], table[i]) << i;
    EXPECT_EQ(shown[22], "Good going!!");
}

TEST_F(AnswerFeedback, TheMessagePopsUpAfterARightAnswerAndTheNextQuestionFollowsIt) {
    // The third question of a level is one of the message positions.
    Play("set player.currentQuestion 2\ntap Base/MainMenu/Buttons/TakeTest\nwait 1\nanswer correct\n");
    for (int i = 0; i < 300 && !Shown("Base/Feedback/Motivation"); ++i) backend->RunFrames(1);
    ASSERT_TRUE(Shown("Base/Feedback/Motivation"));
    EXPECT_EQ(TextAt("Base/Feedback/Motivation/Text"), "Good going!!");
    EXPECT_FALSE(Shown("Base/GamePlay/Header")) << "not the header of the question just answered";
    EXPECT_FALSE(Shown("Base/GamePlay/HeaderShadow"));
    backend->Wait(0.25);
    const float midway = world.Find("Base/Feedback/Motivation")->rectTransform().localScale.x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f) << "the bubble grows in over half a second";
    backend->Wait(2);
    EXPECT_FALSE(Shown("Base/Feedback/Motivation"));
    EXPECT_EQ(ui()._motivationalMessage->text, "");
    EXPECT_EQ(GameManager::Me()->currentQuestionIndex, 3);
    EXPECT_TRUE(Shown("Base/GamePlay/Header"));
    EXPECT_TRUE(Shown("Base/GamePlay/HeaderShadow"));
}

TEST_F(AnswerFeedback, TapsAreBlockedForTheGivenRealSecondsAlsoWhileTheGameStands) {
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
    const auto frames = Tavrix::Game::Utility::GetCorrectSpriteByID::Me()->balloon.size();
    ASSERT_GT(frames, 1u);
    BaseQuestion question;
    GameManager::Me()->CurrentQuestion = &question;
    for (const Case& c : {Case{QPattern::SpeedTouch, true}, Case{QPattern::ConfusionTouch, true},
                          Case{QPattern::CatchMonkey, false}}) {
        question.Pattern = c.pattern;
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
        EXPECT_EQ(balloon->activeSelf(), c.comesBack) << static_cast<int>(c.pattern);
        world.Destroy(balloon);
    }
    GameManager::Me()->CurrentQuestion = nullptr;
}

TEST_F(AnswerFeedback, TheBurstTintFollowsTheColourName) {
    EXPECT_EQ(UIManager::BalloonBurstTint("blue"), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(UIManager::BalloonBurstTint("yellow"), Engine::Color(1, 0.922f, 0.016f, 1));
    EXPECT_EQ(UIManager::BalloonBurstTint("green"), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(UIManager::BalloonBurstTint("purple").a, 0) << "an unknown colour bursts unseen";
}

}  // namespace
