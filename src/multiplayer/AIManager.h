#pragma once
// The computer opponent: when nobody joins a random room in time, AIManager plans a bot match from the
// difficulty profile that covers the player's main score, then plays the plan against the match
// countdown, passing the bot's score and its finish on to the game controller. Nothing on screen tells
// the player that the opponent is a computer.

#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "multiplayer/BotPlan.h"
#include "platform/Event.h"

namespace Tavrix::Game::Multiplayer {

enum class AIState : int32_t { Idle = 0, Active = 1 };

class AIManager : public Tavrix::Core::Singleton<AIManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.AI.AIManager";
    static constexpr auto Attributes = Tavrix::Core::DeclaredOn<AIManager>(Tavrix::Core::PersistentSingleton(true, true));

    // Copies the scoring and the match length from the game controller, plans the match, becomes Active.
    void StartAI();
    // Every announced countdown value: the planned answer due at it, and the finish.
    void MultiplayerTimer(int32_t timeTick);
    // Ends the bot's match; the game controller hears of it when the bot was playing.
    void GameOver();
    std::string_view GetRandomAIName() const { return Multiplayer::GetRandomAIName(); }

    AIState _aiState() const { return _bot.active() ? AIState::Active : AIState::Idle; }
    // The bot's own total (never clamped) and its plan.
    const BotMatch& bot() const { return _bot; }

    // The difficulty profiles (data/bots.json), covering every main score.
    std::vector<AIUnit> _aiTypes;

protected:
    // Before the first frame: listens to the match countdown.
    void Start() override;
    void OnDestroy() override;

private:
    BotMatch _bot;
    Engine::SubscriptionId _countdownListener = 0;
};

}  // namespace Tavrix::Game::Multiplayer
