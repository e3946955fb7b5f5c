#pragma once
// The menu side of the game: the main menu with its welcome-back popup, the settings panel that slides
// down over the screen beneath, the pause menu, the lives store, the nickname entry, the HUD counters
// (a top and a bottom variant of each, placed per screen) with the flying "+N" label, and the tree
// background. Each builder binds what it builds to UIManager.
//
// Object paths (under `base`):
//   TreeBG/{PalmLeft,PalmRight,Tree}
//   MainMenu/{Title,Tagline,Mascot,Buttons/{TakeTest,Resume,TwoPlayer},
//             Others/{Leaderboard,Achievements,Share,Rate,Like,Settings},WelcomeBack/Card/{Gift,Heading,Reward,Claim}}
//   Settings/{Shade,Panel/Card/{Heading,TopButtons/Back,Music/Switch/{On,Off},Sound/Switch,
//             Notifications/Switch,Reset/Button/Icon,Player/Name,TestMode/{Switch,StartWith/Field}}}
//   Pause/Card/{Heading,Line,Music/Switch,Sound/Switch,Buttons/{Resume,Home}}
//   Store/{Shade,Card/{Heading,Line,Offers/{WatchVideo,Rate,Like},Back}}
//   Login/{Shade,Card/{Heading,Line,Field/{Text,Placeholder},Back,Continue}}
//   Hud/{LivesTop/Pill/{Heart,Text,Plus},LivesBottom/…,ScoreTop/Pill/Text,ScoreBottom/…,LifeFly/Text};
//   a lives pill opens the store

#include "platform/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/World.h"

namespace Tavrix::Game {
class UIManager;
class ScreenManager;
}

namespace Tavrix::Game::Scene {

struct MenuScreensBuilt {
    Engine::GameObject* mainMenu = nullptr;
    Engine::GameObject* settings = nullptr;
    Engine::GameObject* pause = nullptr;
    Engine::GameObject* store = nullptr;
    Engine::GameObject* login = nullptr;
    Engine::InputField* nicknameField = nullptr;  // the nickname screen's, read by its Continue
};

// The decoration shown behind the menus (ScreenManager's tree background); build it before the screens.
void BuildTreeBackground(Engine::World& world, Engine::GameObject* base, ScreenManager* screens);
// The five menu screens, hidden, under `base`.
MenuScreensBuilt BuildMenuScreens(Engine::World& world, Engine::GameObject* base, UIManager& ui);
// The counters and the flying label; build them after the screens so that they lie over them.
void BuildHud(Engine::World& world, Engine::GameObject* base, UIManager& ui);
// The transition tint ("Tint", a root over the screens, under the popup): while the effect is on, every
// change of screen dips to it and fades back.
void BuildTransitionTint(Engine::World& world, ScreenManager& screens);

}  // namespace Tavrix::Game::Scene
