#pragma once
// The local ad network's full-screen ad: a shade that takes every tap, a card with a house ad, the
// seconds left, a progress bar and a close button. It follows the network every frame (in real time,
// so it runs while the ad has the game's time frozen) and is shown exactly while an ad is on screen.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

class AdOverlay final : public Engine::Component {
public:
    // Drawing order of its root: the network's screen covers the whole game, popup included.
    static constexpr int kSortingOrder = 1000;

    Engine::Ref<Engine::GameObject> shade;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Image> bar;

    // The close button: the player leaves the ad (a video closed early pays nothing).
    void Close();

protected:
    // After the network has moved on for this frame.
    void LateUpdate() override;
};

// Builds "AdOverlay/Shade/Card/{Title,Line,Countdown,Bar/Fill,Close}" as a root.
AdOverlay* BuildAdOverlay(Engine::World& world);

}  // namespace Tavrix::Game::Scene
