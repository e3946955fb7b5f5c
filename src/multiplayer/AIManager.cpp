/*
 * Connects a BotMatch to the game session. Start subscribes to the session's countdown, StartAI
 * gives the bot a plan and the session's scoring, and each tick then goes through the bot, whose
 * announcements are passed back to the session. The session is looked up anew in each method,
 * since it may be absent.
 */
#include "multiplayer/AIManager.h"

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"

namespace Tavrix::Game::Multiplayer {

using Tavrix::Core::Utility::Log;

void AIManager::Start() {
    if (auto* session = GameManager::Existing())
        _countdownListener = session->multiplayerCountdown.Subscribe([this](int32_t tick) { MultiplayerTimer(tick); });
}

// The subscribed callback captures this, so it must be removed before the object goes; an id of 0
// means Start never subscribed.
void AIManager::OnDestroy() {
    if (auto* session = GameManager::Existing(); session && _countdownListener != 0)
        session->multiplayerCountdown.Unsubscribe(_countdownListener);
}

void AIManager::StartAI() {
    const auto* session = GameManager::Existing();
    if (!session) return;
    const BotScoring scoring{.scorePerQuestion = session->scorePerMPQuestion,
                             .scoreForLastQuestion = session->scoreForLastMPQuestion,
                             .questionMultiplier = session->scoreMultiplayerMPQuestion,
                             .lastQuestionMultiplier = session->scoreMultiplayerLastMPQuestion,
                             .maxAllowedTime = session->toatlMPTimeMultiplayer,
                             .questionsPerMatch = session->multiplayerQuestionsPerRound};
    const auto* data = GameDataManager::Existing();
    // Without player data the score counts as 0, which selects the lowest profile.
    const int32_t mainScore = data && data->data ? data->score() : 0;
    const AIUnit* profile = ProfileFor(_aiTypes, mainScore);
    // The profiles file covers every main score, so only a scene without it lands here: the bot then
    // plays the easiest way there is, never answering, and finishes with the countdown.
    if (!profile) {
        Log::w("AIManager::StartAI => no profile covers main score {0}; the bot answers nothing", mainScore);
        _bot.Start({}, scoring);
        return;
    }
    _bot.Start(PlanBotMatch(*profile, scoring), scoring);
}

void AIManager::MultiplayerTimer(int32_t timeTick) {
    const BotMatch::Announcement said = _bot.MultiplayerTimer(timeTick);
    auto* session = GameManager::Existing();
    if (!session) return;
    // Score goes before finish, because the last right answer can bring both on the same tick.
    if (said.score) session->MultiplayerOpponentScoreUpdate(*said.score);
    if (said.finished) session->AIGameOver();
}

void AIManager::GameOver() {
    // True only if the bot was still playing, so a repeated call does not report the finish again.
    if (_bot.GameOver())
        if (auto* session = GameManager::Existing()) session->AIGameOver();
}

}  // namespace Tavrix::Game::Multiplayer
