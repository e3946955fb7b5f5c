#pragma once
// The achievements screen, the achievement popup and the ad overlay, bound to AchievementManager's
// records and UIManager's achievement references. Built last, so the popup and the overlay are drawn
// over every other screen (the ad overlay over the popups too).
//
// Object paths:
//   Base/Achievements/{Title,Tabs/{Singleplayer,Multiplayer},Back,Lists/{Singleplayer,Multiplayer}/<name>/…}
//     each entry: {Icon,Name,Description,Lives,Score,Claim}
//   AchievementPopup/Shade/Slide/Card/{Icon,Heading,Name,Description,Once/{Lives,Score},Twice/{Lives,Score},
//                               Buttons/{Claim,Claim2x}}
//   AdOverlay/Shade/Card/{Title,Line,Countdown,Bar/Fill,Close}

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace Tavrix::Game::Scene {

struct AchievementScreensBuilt {
    Engine::Ref<Engine::GameObject> achievements;  // the screen, for the screen list (ScreensEnum::Achievements)
};

// Builds the screen under `base`, and the popup and the ad overlay as roots.
AchievementScreensBuilt BuildAchievementScreens(Engine::World& world, Engine::GameObject* base);

}  // namespace Tavrix::Game::Scene
