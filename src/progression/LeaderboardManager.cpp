/*
 * Sends both kinds of request through one funnel: CheckIfAuthenticated runs the pending action
 * through Authenticated, or calls Authenticate, whose successful answer leads back to
 * CheckIfAuthenticated. The pending action is a single slot, so a later request replaces one still
 * waiting for sign-in. The service is looked up afresh at each use, and without one requests end
 * quietly.
 */
#include "progression/LeaderboardManager.h"

#include "foundation/Log.h"
#include "platform/Ref.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

Engine::IGamesService* LeaderboardManager::Service() { return Engine::Services::Get().gamesService(); }

void LeaderboardManager::Start() {
    if (auto* service = Service()) service->Activate(true);
    // Cleared before signing in, so the sign-in at start runs no action unless a request arrives
    // before its answer.
    authenticationCallFor = AuthenticateFrom::None;
    Authenticate();
}

void LeaderboardManager::SubmitScore(int32_t value) {
    authenticationCallFor = AuthenticateFrom::SubmitScore;
    // Stored before the check, because a player who is already signed in has the score posted
    // within that call.
    score = value;
    CheckIfAuthenticated();
}

void LeaderboardManager::ShowLeaderboard() {
    authenticationCallFor = AuthenticateFrom::ShowLeaderboard;
    CheckIfAuthenticated();
}

void LeaderboardManager::CheckIfAuthenticated() {
    Log::l("Checking Leaderboard authentication");
    auto* service = Service();
    if (!service || !service->IsAuthenticated()) {
        Authenticate();
        return;
    }
    Log::l("Leadnerboad already authenticated");
    Authenticated();
}

void LeaderboardManager::Authenticate() {
    auto* service = Service();
    if (!service) return;
    // The answer may come after this manager is gone (a scene reload): it then changes nothing.
    service->Authenticate([self = Engine::Ref<LeaderboardManager>(this)](bool signedIn) {
        if (!signedIn || !self) return;
        // The nickname is written before the check, so it is already in place when the pending
        // action runs.
        self->leaderboardNickname(self->GetPlayerName());
        self->CheckIfAuthenticated();
    });
}

void LeaderboardManager::Authenticated() {
    Log::l("Leadnerboad already authenticated, trying to check result action");
    switch (authenticationCallFor) {
        case AuthenticateFrom::SubmitScore:
            Log::l("Leadnerboad authentication action \"submitScore\"");
            ScoreSubmit();
            break;
        case AuthenticateFrom::ShowLeaderboard:
            Log::l("Leadnerboad authentication action \"showLeaderboard\"");
            LeaderboardShow();
            break;
        // None and SubmitBananas both end here and only log.
        default: Log::l("Leadnerboad authentication action not defined"); break;
    }
}

void LeaderboardManager::ScoreSubmit() {
    Log::l("submiting score: {0} to Android leaderboard: {1}", score, highSocoreIDAndroid);
    auto* service = Service();
    if (!service) return;
    service->ReportScore(score, highSocoreIDAndroid, [self = Engine::Ref<LeaderboardManager>(this)](bool taken) {
        // Signed out meanwhile: a new sign-in posts again, the action still being SubmitScore.
        if (taken || !self) return;
        // A refusal while still signed in is dropped without another try; only a lost sign-in
        // leads to a new post.
        if (auto* current = Service(); current && !current->IsAuthenticated()) self->Authenticate();
    });
}

void LeaderboardManager::LeaderboardShow() {
    Log::l("Displaying Android leaderboard \"{0}\"", highSocoreIDAndroid);
    if (auto* service = Service()) service->ShowLeaderboardUI(highSocoreIDAndroid);
}

std::string LeaderboardManager::GetPlayerName() const {
    const auto* service = Service();
    return service ? service->OwnUserId(highSocoreIDAndroid) : std::string();
}

bool LeaderboardManager::CanShowLeaderboard() const { return Service() != nullptr; }

std::string LeaderboardManager::leaderboardNickname() const {
    const auto* data = GameDataManager::Existing();
    // Needs both the manager and its loaded record; without either the nickname reads as empty,
    // and the setter below drops its value.
    return data && data->data ? data->gameLeadearboardNickName() : std::string();
}

void LeaderboardManager::leaderboardNickname(const std::string& value) {
    if (auto* data = GameDataManager::Existing(); data && data->data) data->gameLeadearboardNickName(value);
}

}  // namespace Tavrix::Game
