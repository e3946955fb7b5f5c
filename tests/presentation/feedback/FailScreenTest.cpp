// The fail screen after a wrong answer: a monkey scene first (a fixed one when the scene asks for it, with
// its own sound), then the card with a mocking line from the list, and the get-more-lives buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "gameflow/GameManager.h"
#include "platform/animation/Animator.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/PlayedScene.h"

namespace {

using Tavrix::Game::FailAnimationInfo;
using Tavrix::Game::GameDataManager;
using Tavrix::Game::LowOnLifeFor;
using Tavrix::Game::ScreensEnum;
using Tavrix::Game::SoundController;
using Tavrix::Game::UIManager;

// The tests play the game from the main menu into a wrong answer and read the result from the UI
// manager. One index ties the data together: the place in _failAnimations is also the place of the
// scene's sound and the value of the fixed animation id.
class FailScreen : public PlayedScene {
protected:
    // Needs the main menu on screen, so it serves a test's first fail. Whatever steers the choice
    // of scene has to be set before this call, because the scene is already running when it
    // returns.
    void StartAndFail() {
        Play("tap Base/MainMenu/Buttons/TakeTest\nwait 1\n");
        Fail();
    }
    // Runs single frames and stops at the first one that shows the fail screen, so the waits a
    // test makes afterwards count from the scene's start. After 300 frames it gives up and the
    // assertion reports the screen reached instead.
    void Fail() {
        Play("answer wrong\n");
        // The verdict shows at the next clock second after the answer's wait.
        for (int i = 0; i < 300 && screen() != ScreensEnum::QuestionFailed; ++i) backend->RunFrames(1);
        ASSERT_EQ(screen(), ScreensEnum::QuestionFailed);
    }
    // at() throws on an index outside the list, and a negative one becomes a huge size_t and
    // throws as well.
    const FailAnimationInfo& animation(int i) const { return ui()._failAnimations.at(static_cast<size_t>(i)); }
    bool AnimationShown(int i) const { return animation(i).failAnimation->gameObject().activeInHierarchy(); }
    // The wait follows the scene's own data: a nextScreenAfter of 3 gives 3.55 seconds, the last
    // 0.05 being a margin past the moment of the change.
    void WaitForTheCard(const FailAnimationInfo& shown) { backend->Wait(shown.nextScreenAfter + 0.5 + 0.05); }
};

TEST_F(FailScreen, AFixedAnimationIdPlaysThatSceneAndItsSoundThenTheCard) {
    // These two are assertions because the test goes on to index scenes 0 to 3 and the sounds by
    // the same numbers.
    ASSERT_GE(ui()._failAnimations.size(), 4u) << "the fail screen has its own monkey scenes";
    ASSERT_EQ(SoundController::Me()->quesitonFailMonkey.size(), ui()._failAnimations.size())
        << "a fail sound goes with every scene";
    ui()._fixFailQueScreenAnimationId = 2;
    StartAndFail();
    EXPECT_EQ(ui().lastFailAnimationIndex(), 2);
    EXPECT_TRUE(Shown("Base/QuestionFailed/Animations"));
    EXPECT_TRUE(AnimationShown(2));
    for (int other : {0, 1, 3}) EXPECT_FALSE(AnimationShown(other)) << other;
    EXPECT_FALSE(Shown("Base/QuestionFailed/Card")) << "the card waits for the scene";

    // The sound starts soundDelay after its scene, so it is looked for only just past that moment.
    backend->Wait(animation(2).soundDelay + 0.05);
    EXPECT_TRUE(SoundController::Me()->quesitonFailMonkey[2]->isPlaying());
    EXPECT_FALSE(SoundController::Me()->quesitonFailMonkey[0]->isPlaying());

    WaitForTheCard(animation(2));
    EXPECT_TRUE(Shown("Base/QuestionFailed/Card/Buttons/Retry"));
    EXPECT_FALSE(Shown("Base/QuestionFailed/Animations"));
    // The parent is hidden by now, so only activeSelf can tell that the scene itself was switched
    // off too.
    EXPECT_FALSE(animation(2).failAnimation->gameObject().activeSelf());
    const auto& lines = ui()._funnyLines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), TextAt("Base/QuestionFailed/Card/FunnyLine")), lines.end());
    EXPECT_TRUE(ui()._failQueScreenHangingMonkeyAnimator->IsInState("Monkey Funny Message"));
    EXPECT_TRUE(SoundController::Me()->monkeyPointNLaugh->isPlaying());

    // The next fail shows the same scene again.
    Play("tap Base/QuestionFailed/Card/Buttons/Retry\nwait 1\n");
    Fail();
    EXPECT_EQ(ui().lastFailAnimationIndex(), 2);
    EXPECT_TRUE(AnimationShown(2));
}

TEST_F(FailScreen, EachSceneStepsThroughItsStatesLayerByLayerInRealTime) {
    ui()._fixFailQueScreenAnimationId = 0;
    StartAndFail();
    const FailAnimationInfo& shown = animation(0);
    Engine::Animator& animator = *shown.failAnimation;
    // StepOf takes the layer first and the step second; layers 0 and 1 run side by side, each in a
    // state of its own.
    const auto* motion = shown.StepOf(0, 0);
    const auto* pose = shown.StepOf(1, 0);
    ASSERT_TRUE(motion && pose);
    EXPECT_TRUE(animator.IsInState(motion->stateName, 0));
    EXPECT_TRUE(animator.IsInState(pose->stateName, 1));
    // The steps go on while the game's time stands (real-time waits); the card does not come meanwhile.
    world.time().timeScale(0);
    backend->Wait(pose->nextStateAfterSec + 0.05);
    EXPECT_TRUE(animator.IsInState(shown.StepOf(1, 1)->stateName, 1));
    backend->Wait(5);
    EXPECT_FALSE(Shown("Base/QuestionFailed/Card"));
    world.time().timeScale(1);
    // The card's delay runs on game time, which stood still, so the full delay is waited again.
    WaitForTheCard(shown);
    EXPECT_TRUE(Shown("Base/QuestionFailed/Card"));
}

TEST_F(FailScreen, ASceneWithoutStepsGoesStraightToTheCardWithItsLine) {
    // No fixed id is set here, so every scene loses its steps and the outcome does not hang on
    // which one is picked.
    for (auto& scene : ui()._failAnimations) scene.stateList.clear();
    StartAndFail();
    EXPECT_TRUE(Shown("Base/QuestionFailed/Card/FunnyLine"));
    EXPECT_FALSE(Shown("Base/QuestionFailed/Animations"));
    const auto& lines = ui()._funnyLines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), TextAt("Base/QuestionFailed/Card/FunnyLine")), lines.end());
}

TEST_F(FailScreen, TheMockingLinesAreThe35OfTheGameWrittenOutWithTheirTypography) {
    const auto lines = UIManager::DefaultFunnyLines();
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines.front(), "I know morons exist everywhere!");
    EXPECT_EQ(lines[3], "Happens \u2013 don\u2019t worry!");
    EXPECT_EQ(lines[12], "I can\u2019t stop laughing at you");
    EXPECT_EQ(lines[13], "Hint: Don't guess!");
    EXPECT_EQ(lines.back(), "You are getting better at failing");
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line.front()))) << "a line starts as a sentence";
        EXPECT_NE(line.front(), '\'') << "no stray quotes";
        // The added spaces let the search find the word at either end too: "u lose" becomes " u
        // lose " and matches.
        EXPECT_EQ((" " + line + " ").find(" u "), std::string::npos) << "no text-speak";
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[20]), 1) << "no line twice";
}

TEST_F(FailScreen, GetMoreLivesOffersTheLevelRestartOnlyForTheTest) {
    struct Case {
        LowOnLifeFor forWhat;
        bool restart;
    };
    for (const Case& c : {Case{LowOnLifeFor::TakeATest, true}, Case{LowOnLifeFor::Multiplayer, false},
                          Case{LowOnLifeFor::FindNew, false}}) {
        ui().SetGetMoreLiveButtons(c.forWhat);
        EXPECT_EQ(ui()._restartLevelButton->activeSelf(), c.restart) << static_cast<int>(c.forWhat);
        auto& row = *ui()._getMoreLivesButtons;
        const float spacing = c.restart ? ui()._threeButtonSpacing : ui()._twoButtonSpcing;
        // Hidden buttons are left out, so the positions are those of the buttons the player sees,
        // in child order.
        std::vector<float> xs;
        for (int i = 0; i < row.childCount(); ++i)
            if (row.GetChild(i)->activeSelf()) xs.push_back(row.GetChild(i)->rectTransform().anchoredPosition.x);
        ASSERT_EQ(xs.size(), c.restart ? 3u : 2u);
        // Three buttons have two gaps between them: with a spacing of 100 the ends lie 200 apart,
        // at -100 and 100, and add up to 0.
        EXPECT_FLOAT_EQ(xs.back() - xs.front(), spacing * static_cast<float>(xs.size() - 1));
        EXPECT_FLOAT_EQ(xs.front() + xs.back(), 0) << "the row stays centred";
    }
}

}  // namespace
