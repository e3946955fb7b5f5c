#pragma once
// The popup that offers an unlocked achievement's reward: once, or doubled after a rewarded video.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game {

struct AchievementData;

class AchievementPopup : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> _achImage;
    Engine::Ref<Engine::Text> _achName;
    Engine::Ref<Engine::Text> _achDescription;
    Engine::Ref<Engine::Text> _rewardLive, _rewardScore, _rewardLive2x, _rewardScore2x;

    // Fills the popup from `data` and shows it.
    void SetupAchievementPopup(const AchievementData& data);
    // The claim button: the popup goes, the reward is paid once and the next popup (if any) comes.
    void Claim();
    // The double button: the popup goes and a rewarded video is asked for; its outcome pays.
    void Claim2x();
};

// The popup's shade and sliding card: each time the popup opens the card drops in from 2000 units above
// (0.5 s, real time); the shade is clear over the level-cleared screen and dark elsewhere.
class AchievementTint : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Tint;
    Engine::Ref<Engine::GameObject> panel;
    Engine::Vector2 initPos;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Tavrix::Game
