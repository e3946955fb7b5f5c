#pragma once
// The games service's leaderboard screen: a shade over everything, a card with the best twenty in two
// columns (rank, nickname, score), the player's own line highlighted (in place, or under the columns
// when below the top), a message while loading or when the service cannot be reached, and a close
// button. It follows the service every frame and is shown exactly while the service shows a leaderboard.

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

class LeaderboardOverlay final : public Engine::Component {
public:
    struct Line {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Image> plate;
        Engine::Ref<Engine::Text> rank, name, score;
    };
    static constexpr int kTopLines = 20;

    Engine::Ref<Engine::GameObject> shade;
    Engine::Ref<Engine::Text> message;
    std::vector<Line> top;  // kTopLines of them
    Line own;

    // The close button and the back key: the player leaves the leaderboard.
    void Close();
    // Whether the leaderboard is on screen (the back key then closes it and does nothing else).
    bool open() const;

protected:
    void LateUpdate() override;
};

// Builds "LeaderboardOverlay/Shade/Card/{Title,Message,Top/Line{0..19}/{Rank,Name,Score},Own/…,Close}"
// as a root.
LeaderboardOverlay* BuildLeaderboardOverlay(Engine::World& world);

}  // namespace Tavrix::Game::Scene
