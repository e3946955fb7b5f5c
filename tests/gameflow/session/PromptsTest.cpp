// The rating and like prompts before the questions at their positions, and the pages their Yes opens.

#include <gtest/gtest.h>

#include "gameflow/session/SessionFixture.h"
#include "progression/ShareManager.h"

namespace SessionTests {

namespace {

// Drives the session's two prompt checks at chosen question positions and compares the popup lines
// they log with the full texts. RecordingUI joins heading and text into one line and keeps the Yes
// action of the last popup, so a test can run that action and then read the opened page and
// resumeFrom. The last two tests check the share messages through a ShareManager double and reach
// a prompt through PlayGame.
constexpr const char* kRatingPrompt =
    "popup Having Fun? If yes, would you mind taking a moment to rate this app and earn 10 free lives?";
// The 5 comes from _rewardFacebookLike, as the 10 above comes from _rewardForReview; both are set
// in the Prompts constructor and must change together with these texts.
constexpr const char* kLikePrompt =
    "popup Having Fun? If yes, would you mind taking a moment to like our facebook page and earn 5 free lives?";
constexpr const char* kLikePromptAfterReward =
    "popup Having Fun? If yes, would you mind taking a moment to like our facebook page?";

class Prompts : public Session {
protected:
    Prompts() {
        session->_rewardForReview = 10;
        session->_rewardFacebookLike = 5;
        session->storePageUrl = "https://example.org/rate";
        session->socialPageUrl = "https://example.org/like";
        auto opener = std::make_unique<Engine::RecordingUrlOpener>();
        // Taken before the move, because Services owns the opener afterwards and the test only
        // reads through this pointer.
        links = opener.get();
        Engine::Services::Get().SetUrlOpener(std::move(opener));
    }
    // The popups the two checks show.
    Calls Shown() {
        // Both checks run on a cleared log, so a result with one prompt also proves that the other
        // check stayed silent.
        log.calls.clear();
        session->CheckReview();
        session->CheckFacebookLike();
        Calls shown;
        for (const auto& call : log.calls)
            if (call.starts_with("popup")) shown.push_back(call);
        return shown;
    }
    // The popups shown when the question at `position` is about to be played.
    Calls At(int position) {
        data->currentQuestion(position);
        return Shown();
    }
    Engine::RecordingUrlOpener* links = nullptr;
};

TEST_F(Prompts, EachPromptComesAtItsThreeQuestionsOnly) {
    for (const int position : {24, 64, 124}) EXPECT_EQ(At(position), Calls{kRatingPrompt}) << position;
    for (const int position : {32, 82, 192}) EXPECT_EQ(At(position), Calls{kLikePrompt}) << position;
    // Holds neighbours of prompt positions, such as 23 and 25 around 24, and both ends of the run,
    // 0 and 249.
    for (const int position : {0, 23, 25, 33, 125, 249}) EXPECT_EQ(At(position), Calls{}) << position;
}

TEST_F(Prompts, AfterItsRewardTheRatingPromptStopsAndTheLikePromptOffersNoReward) {
    data->isRewardFromReviewReceived(true);
    data->isFBLifeRewardReceived(true);
    EXPECT_EQ(At(64), Calls{});
    EXPECT_EQ(At(82), Calls{kLikePromptAfterReward});
}

TEST_F(Prompts, YesOpensThePageAndRemembersWhyThePlayerLeft) {
    At(24);
    ui->popupYes();
    EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::ReviewApp);
    At(32);
    ui->popupYes();
    EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::FBLike);
    EXPECT_EQ(links->opened, (std::vector<std::string>{"https://example.org/rate", "https://example.org/like"}));
}

class RecordingShare final : public Utility::ShareManager {
public:
    std::vector<std::string> shared;
    void NativeShare(Utility::ShareType type, const std::string& msg) override {
        shared.push_back(Tavrix::Core::Extension::EnumUtil::ToString(type) + " " + msg);
    }
};

TEST_F(Prompts, TheSharesSayWhatTheySendAndRememberWhyThePlayerLeft) {
    auto* share = world.CreateGameObject("Share")->AddComponent<RecordingShare>();
    data->playerNickname("Kim");
    session->MultiplayerNicknameShare();
    EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::ShareMultiplayer);
    session->ShareRegular();
    EXPECT_EQ(session->resumeFrom, ApplicationResumeFrom::ShareRegular);
    EXPECT_EQ(share->shared, (std::vector<std::string>{"FromMultiplayer #Kim", "FromGameWin "}));
}

TEST_F(Prompts, PlayingTheQuestionAtAPromptPositionAsks) {
    // Goes through PlayGame instead of calling CheckReview, which proves that starting a question
    // runs the check.
    PlayAt(24);
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), kRatingPrompt), log.calls.end());
}

}  // namespace

}  // namespace SessionTests
