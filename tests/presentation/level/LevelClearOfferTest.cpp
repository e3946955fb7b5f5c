// The level-cleared screen's offer: the double claim is open exactly when a rewarded video is ready (and
// only then reported as an ad offer), and opening the screen steps the session out of play.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "progression/LeaderboardManager.h"
#include "presentation/navigation/ScreenFixture.h"

namespace {

using namespace ScreenTests;

class LevelClearOffer : public ScreenLayer {
protected:
    LevelClearOffer() {
        AddScreen(ScreensEnum::LevelCleared);
        claim = world.CreateGameObject("Claim")->AddComponent<Engine::Button>();
        claim2x = world.CreateGameObject("Claim2x")->AddComponent<Engine::Button>();
        ui->_levelClearClaimReward = claim;
        ui->_levelClearEarn2xReward = claim2x;
        ui->_grpLevelClaim = world.CreateGameObject("ClaimGroup");
        ui->_grpLevelClearMainButtons = world.CreateGameObject("MainButtons");
        sounds->bgLevelClear = world.CreateGameObject("bgLevelClear")->AddComponent<Engine::AudioSource>();
        world.CreateGameObject("Leaderboard")->AddComponent<LeaderboardManager>();  // the high score goes there
    }
    Engine::Button* claim = nullptr;
    Engine::Button* claim2x = nullptr;
};

TEST_F(LevelClearOffer, TheDoubleClaimIsOfferedExactlyWhenAVideoIsReady) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        log.calls.clear();
        ads->videoReady = ready;
        claim->interactable = false;
        data->isFailedCertificateShownInLevel(true);
        ui->LevelCompleted();
        EXPECT_TRUE(claim->interactable);
        EXPECT_EQ(claim2x->interactable, ready);
        EXPECT_EQ(log.Has("ad offer AdMob RewardLevelClearClaim2x"), ready);
        EXPECT_TRUE(ui->_grpLevelClaim->activeSelf());
        EXPECT_FALSE(ui->_grpLevelClearMainButtons->activeSelf());
        EXPECT_TRUE(Shown(ScreensEnum::LevelCleared));
        EXPECT_EQ(session->status(), GameStatus::OutOfSession);
        EXPECT_FALSE(data->isFailedCertificateShownInLevel()) << "a new level may show its own certificate";
        EXPECT_TRUE(log.Has("sound bgLevelClear"));
    }
}

TEST_F(LevelClearOffer, AReShownFailScreenDecidesItsSkipAgain) {
    auto* skip = world.CreateGameObject("Skip")->AddComponent<Engine::Button>();
    ui->_failQueScreenSkipBtn = skip;
    ui->_questionFailedScreen = AddScreen(ScreensEnum::QuestionFailed);
    data->totalLives(0);
    ads->videoReady = false;
    ui->ResetupFailScreeenSkipButton();
    EXPECT_EQ(ui->moveWithLifeOrVideo, VideoLifeBaseReward::None);
    EXPECT_FALSE(skip->interactable);
    // The video the player cancelled has loaded again by the time the screen comes back.
    ads->videoReady = true;
    ui->ResetupFailScreeenSkipButton();
    ui->ReShowQuestionFailOnSkipVideoCanclledOrFail();
    EXPECT_EQ(ui->moveWithLifeOrVideo, VideoLifeBaseReward::Video);
    EXPECT_TRUE(skip->interactable);
    EXPECT_TRUE(Shown(ScreensEnum::QuestionFailed));
}

}  // namespace
