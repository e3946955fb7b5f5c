// Sharing, the rating and social-page prompts, and the pages they open. Leaving the game for one of
// them is remembered in resumeFrom, so the return pays the one-time reward (GameManagerLives.cpp).

#include <array>
#include <string>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/UIManager.h"
#include "progression/ShareManager.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

namespace {

// Compared for equality with the stored position, which counts from 0. PlayGame checks on each
// regular start, so trying the same question again can bring the prompt back.
constexpr std::array kReviewPromptQuestions{24, 64, 124};
constexpr std::array kLikePromptQuestions{32, 82, 192};

template <size_t N>
bool IsOneOf(const std::array<int, N>& positions, int32_t position) {
    for (const int at : positions)
        if (at == position) return true;
    return false;
}

// "Having Fun?" with Yes and No; Yes runs `onYes`.
void AskHavingFun(const std::string& text, std::function<void()> onYes) {
    if (auto* ui = UIManager::Existing())
        ui->ShowPopUp(text, {}, TypeOfPopUpButtons::YesNo, TypeOfPopUp::Buttoned, 0, std::move(onYes), {}, "Having Fun?");
}

void OpenPage(const std::string& url) {
    // A page that cannot be opened is just logged; resumeFrom has been set by then and stays as it
    // is.
    if (!Engine::Services::Get().urlOpener().OpenURL(url)) Log::w("GameManager::OpenPage => cannot open {0}", url);
}

void Share(Utility::ShareType type, const std::string& msg) {
    if (auto* share = Utility::ShareManager::Existing()) share->NativeShare(type, msg);
}

}  // namespace

void GameManager::CheckReview() {
    auto* data = GameDataManager::Existing();
    // Once the review reward has been received this prompt stops, whereas the like prompt carries
    // on without its offer of lives.
    if (!data || data->isRewardFromReviewReceived() || !IsOneOf(kReviewPromptQuestions, data->currentQuestion())) return;
    AskHavingFun("If yes, would you mind taking a moment to rate this app and earn " + std::to_string(_rewardForReview) +
                     " free lives?",
                 [this] { ReviewApp(); });
}

void GameManager::CheckFacebookLike() {
    auto* data = GameDataManager::Existing();
    // Tests the position alone. Whether the reward was already received decides the wording below,
    // not whether the player is asked.
    if (!data || !IsOneOf(kLikePromptQuestions, data->currentQuestion())) return;
    AskHavingFun(data->isFBLifeRewardReceived()
                     ? "If yes, would you mind taking a moment to like our facebook page?"
                     : "If yes, would you mind taking a moment to like our facebook page and earn " +
                           std::to_string(_rewardFacebookLike) + " free lives?",
                 [this] { GoNLikeFBPage(); });
}

void GameManager::ShareRegular() {
    // Set before the share call, because sharing can put the game in the background and the return
    // looks at this value.
    resumeFrom = ApplicationResumeFrom::ShareRegular;
    Share(Utility::ShareType::FromGameWin, "");
}

void GameManager::MultiplayerNicknameShare() {
    resumeFrom = ApplicationResumeFrom::ShareMultiplayer;
    auto* data = GameDataManager::Existing();
    // Without a player record the shared text is a bare "#".
    Share(Utility::ShareType::FromMultiplayer, "#" + (data ? data->playerNickname() : std::string()));
}

void GameManager::ReviewApp() {
    // Noted before the page opens, for the same reason as in ShareRegular.
    resumeFrom = ApplicationResumeFrom::ReviewApp;
    OpenPage(storePageUrl);
}

void GameManager::GoNLikeFBPage() {
    resumeFrom = ApplicationResumeFrom::FBLike;
    OpenPage(socialPageUrl);
}

}  // namespace Tavrix::Game
