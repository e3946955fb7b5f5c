// Between questions and levels: the timed question intro, the level-cleared claims (once per screen,
// single or doubled), the monkey-and-doors walk to the next level, and the passed certificate's fireworks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playerdata/GameDataManager.h"
#include "presentation/IntroPanel.h"
#include "presentation/SoundController.h"
#include "presentation/PlayedScene.h"
#include "questions/UI_Timer.h"

namespace {

using Tavrix::Game::GameDataManager;
using Tavrix::Game::GameManager;
using Tavrix::Game::GameStatus;
using Tavrix::Game::ScreenManager;
using Tavrix::Game::ScreensEnum;
using Tavrix::Game::UIManager;

// Drives the played scene by script lines, direct manager calls and timed frames, then reads the
// outcome back from labels, visibility and the stored record. Tests that need a cleared level go
// through ClearTheLevel, which plays from the main menu to that screen; the intro and certificate
// tests reach their screens on their own. Much of what is checked unfolds over seconds, so the
// waits within a test add up and changing one shifts every later check.
class LevelScreens : public PlayedScene {
protected:
    // The last question of the first level answered right.
    void ClearTheLevel() {
        // Writing the question index straight into the player record leaves a single right answer
        // between the menu and the cleared level.
        Play("set player.currentQuestion 9\ntap Base/MainMenu/Buttons/TakeTest\nwait 0.6\nanswer correct\n");
        ReadTheExplanation();
        Play("wait 0.5\n");
        // A fatal assertion returns from this helper only: the calling test runs on, so its later
        // failures may merely follow from this one.
        ASSERT_EQ(screen(), ScreensEnum::LevelCleared);
    }
    bool Interactable(const Engine::Ref<Engine::Button>& button) const { return button->interactable; }
    int lives() const { return GameDataManager::Me()->totalLives(); }
};

TEST_F(LevelScreens, ATimedIntroCountsTwoOneZeroAndStartsTheQuestionOnTheThirdTick) {
    // The intro has to be in place before TakeTest is tapped, because that tap opens the question
    // it belongs to. Its 3 gives the three ticks read below as 2, 1 and 0.
    GameManager::Me()->Questions.Questions.at(0).IntrosForQuestion =
        std::vector<IntroForQuestion>{{"Keep your eyes on the monkey", true, 3, false}};
    Play("tap Base/MainMenu/Buttons/TakeTest\nwait 0.2\n");
    ASSERT_TRUE(Shown("Base/GamePlay/Intro"));
    EXPECT_EQ(TextAt("Base/GamePlay/Intro/Card/Text"), "Keep your eyes on the monkey");
    EXPECT_TRUE(Shown("Base/GamePlay/Intro/Card/Ok"));
    EXPECT_FALSE(ui()._uiTimer->gameObject().activeInHierarchy()) << "the intro has its own timer";
    EXPECT_EQ(screen(), ScreensEnum::Intro);
    EXPECT_EQ(GameManager::Me()->status(), GameStatus::IntroSession);

    std::vector<std::string> shown;
    const auto& timer = *ui()._questionIntro->IntroTimer;
    // The label is read inside the tick itself. Its first reading is 2, not 3, so the check also
    // relies on the timer having rewritten its text before this callback runs.
    const auto tick = GameManager::Me()->timeTicker.Subscribe([&](int32_t) { shown.push_back(timer.TimerText->text); });
    // The frame limit turns a countdown that never ticks into a failed comparison instead of an
    // endless loop. The inner test skips the frame of the third tick, since the intro closes on
    // it.
    for (int i = 0; i < 600 && shown.size() < 3; ++i) {
        backend->RunFrames(1);
        if (shown.size() < 3) {
            EXPECT_TRUE(Shown("Base/GamePlay/Intro")) << "ticks so far: " << shown.size();
        }
    }
    // The callback holds references to the local list and the timer, so it must be gone before
    // they are.
    GameManager::Me()->timeTicker.Unsubscribe(tick);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FALSE(Shown("Base/GamePlay/Intro"));
    EXPECT_EQ(screen(), ScreensEnum::GamePlay);
    EXPECT_EQ(GameManager::Me()->status(), GameStatus::InSession);
}

TEST_F(LevelScreens, AClaimPaysOnceSingleOrDoubledAndThenTheWayOnAppears) {
    struct Case {
        const char* name;
        void (UIManager::*claim)();
        int factor;
    };
    // Both cases run in one scene: the second starts on the cleared screen the first left behind,
    // so it also shows that a spent claim becomes available again for the next level.
    for (const Case& c : {Case{"once", &UIManager::LevelClearClaim, 1}, Case{"doubled", &UIManager::LevelClearClaim2x, 2}}) {
        SCOPED_TRACE(c.name);
        if (screen() != ScreensEnum::LevelCleared) {
            ClearTheLevel();
        } else {
            ui().LevelCompleted();  // the next level's screen, as the session opens it
        }
        EXPECT_TRUE(Shown("Base/LevelCleared/Panel/Card/Claim/Claim"));
        EXPECT_FALSE(Shown("Base/LevelCleared/Panel/Card/Main"));
        EXPECT_TRUE(Interactable(ui()._levelClearClaimReward));
        // Both totals are taken before the claim, because the lives arrive gradually afterwards
        // and the second case starts from what the first has paid.
        const int before = lives();
        const int earnedBefore = GameDataManager::Me()->livesEarned();
        const int reward = c.factor * GameManager::Me()->livesEarnedPerLevel;
        // The offer names the single amount in both cases; doubling shows only after the claim.
        // With 5 lives per level, the doubled case would offer 5 and then report 10 won.
        const std::string offered = std::to_string(GameManager::Me()->livesEarnedPerLevel) + " extra lives for you!";
        EXPECT_EQ(TextAt("Base/LevelCleared/Reward"), offered) << "the screen says what the level pays";

        (ui().*c.claim)();
        EXPECT_EQ(TextAt("Base/LevelCleared/Reward"), std::to_string(reward) + " extra lives won!");
        EXPECT_FALSE(Interactable(ui()._levelClearClaimReward));
        EXPECT_FALSE(Interactable(ui()._levelClearEarn2xReward));
        // A video outcome arriving late pays nothing more.
        ui().LevelClearClaim();
        // The counter's length depends on the reward, so the wait is computed from it. The extra
        // 0.2 s must stay well under 1.5 s, or the way on would already be visible in the check
        // below.
        backend->Wait(GameManager::CounterEffectTime(reward) + 0.2);
        EXPECT_EQ(lives(), before + reward);
        EXPECT_EQ(GameDataManager::Me()->livesEarned(), earnedBefore + reward);
        EXPECT_FALSE(Shown("Base/LevelCleared/Panel/Card/Main")) << "the way on waits 1.5 s after the counter";
        backend->Wait(1.5);
        EXPECT_TRUE(Shown("Base/LevelCleared/Panel/Card/Main/Continue"));
        EXPECT_FALSE(Shown("Base/LevelCleared/Panel/Card/Claim")) << "the spent claims make way";
    }
}

TEST_F(LevelScreens, TheBarSlidesOnUnlessTheNextLevelIsPastTheLast) {
    struct Case {
        int level;
        bool slides;
    };
    ClearTheLevel();
    // The three labels run from the current level upwards: 23 gives 23, 24, 25 and slides; 24
    // gives 24, 25, 26 and does not.
    for (const Case& c : {Case{23, true}, Case{24, false}}) {
        SCOPED_TRACE(c.level);
        // Each pass ends with play resumed on another screen, so the cleared screen has to be set
        // again.
        ScreenManager::Me()->SetANewScreen(ScreensEnum::LevelCleared);
        GameDataManager::Me()->currentLevel(c.level);
        ui().ShowMokyeLevelAnimation();
        backend->RunFrames(1);
        Engine::GameObject* bar = world.Find("Base/LevelCleared/MonkeyDoors/Bar");
        ASSERT_TRUE(bar);
        EXPECT_EQ(TextAt("Base/LevelCleared/MonkeyDoors/Bar/Cleared"), "Level " + std::to_string(c.level));
        EXPECT_EQ(TextAt("Base/LevelCleared/MonkeyDoors/Bar/Reached"), "Level " + std::to_string(c.level + 1));
        EXPECT_EQ(TextAt("Base/LevelCleared/MonkeyDoors/Bar/Next"), "Level " + std::to_string(c.level + 2));
        EXPECT_TRUE(Shown("Base/LevelCleared/MonkeyDoors/Monkey"));
        backend->Wait(2.6);
        EXPECT_FALSE(Shown("Base/LevelCleared/MonkeyDoors/Monkey")) << "the monkey went through the door";
        backend->Wait(0.55);  // 0.6 s after the door started closing
        // Some 3.15 s in, the two cases part: without a slide the doors are already gone, with one
        // they stay up to carry the bar.
        EXPECT_EQ(Shown("Base/LevelCleared/MonkeyDoors"), c.slides);
        if (!c.slides) {
            EXPECT_NE(screen(), ScreensEnum::LevelCleared) << "play resumed";
            continue;
        }
        backend->Wait(1.0);
        // At about 4.15 s the bar has reached its far position while the doors are still up; 1.1 s
        // later they are hidden and the bar is back at zero.
        EXPECT_FLOAT_EQ(bar->rectTransform().anchoredPosition.x, -1600);
        EXPECT_TRUE(Shown("Base/LevelCleared/MonkeyDoors"));
        backend->Wait(1.1);
        EXPECT_FALSE(Shown("Base/LevelCleared/MonkeyDoors"));
        EXPECT_NE(screen(), ScreensEnum::LevelCleared) << "play resumed";
        EXPECT_EQ(bar->rectTransform().anchoredPosition, (Engine::Vector2{0, 0})) << "back for the next level";
    }
}

TEST_F(LevelScreens, TheFireworksDarkenTheCertificateThenFadeAway) {
    ScreenManager::Me()->SetANewScreen(ScreensEnum::PassedCertificate);
    ui().GamePassedParticles();
    backend->RunFrames(1);
    auto& tint = *ui()._levelClearFireworkTint;
    EXPECT_FLOAT_EQ(tint.color.a, 128.0f / 255.0f);
    EXPECT_TRUE(tint.raycastTarget) << "the screens beneath the certificate wait";
    EXPECT_TRUE(Shown("Base/PassedCertificate/GameEnd Fireworks"));
    // AimAt reports what a tap at the button would hit, so this proves that the tint, though it
    // catches taps, does not cover Home.
    Engine::HeadlessBackend::Aim home = backend->AimAt(*world.Find("Base/PassedCertificate/Panel/Card/Buttons/Home"));
    EXPECT_EQ(home.hit, world.Find("Base/PassedCertificate/Panel/Card/Buttons/Home"))
        << "the certificate's own button takes its tap through the fireworks";
    backend->Wait(12);
    EXPECT_FALSE(world.Find("Base/PassedCertificate/GameEnd Fireworks"));
    EXPECT_FLOAT_EQ(tint.color.a, 0);
    EXPECT_FALSE(tint.raycastTarget);
    EXPECT_TRUE(Shown("Base/PassedCertificate/Panel/Card/Buttons/Home"));
}

}  // namespace
