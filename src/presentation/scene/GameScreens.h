#pragma once
// Builds the game's screens and binds them to the managers: the splash, the base screen with the menus,
// the gameplay screen (HUD, question header, timer, question panels), the fail and level screens, the
// two-player screens, the achievements, the popups, the ad overlay, the sounds and the effects layer. The
// managers must already be in the scene (their singletons are looked up here).
//
// Object paths:
//   Splash/{Mascot,Title,Line}
//   Base/TreeBG, Base/{MainMenu,Settings,Pause,Store,Login,Hud}/… (MenuScreens.h)
//   Base/GamePlay/{Header/{NumberPill/Number,Question,TimerSlot/…},Pause,Play/QuestionPanels/…}
//   Base/{QuestionFailed,RidiculeWarning,FailedCertificate,GetMoreLives,Feedback}/… (FailScreens.h)
//   Base/{LevelCleared,PassedCertificate}, Base/GamePlay/Intro (LevelScreens.h)
//   Base/Achievements/…, AchievementPopup/… (AchievementScreens.h)
//   Base/{MultiplayerMode,MultiplayerGamePanel,MultiplayerWin,MultiplayerLose,MultiplayerDrawn}/…,
//   Base/GamePlay/{Duel,Header/Countdown} (DuelScreens.h)
//   PopUp/Shade/Card/{Heading,Text,Buttons/{Yes,No,Ok}}, Tint (the transition tint)
//   AdOverlay/Shade/Card/{…,Close} (AdOverlay.h), Sounds/… (SoundSources.h), BackKey
// Every button carries a Label text and presses its ButtonID through ButtonScript; a button whose
// action has no manager in the scene is shown disabled.

#include "platform/World.h"

namespace Tavrix::Game::Utility {
class GetCorrectSpriteByID;
}

namespace Tavrix::Game::Scene {

// Builds every screen (the splash shown, the rest hidden until it hands over) and binds them to
// ScreenManager's records, UIManager's labels and GameManager's splash references. `pictures` must
// have its pictures loaded.
void BuildGameScreens(Engine::World& world, const Utility::GetCorrectSpriteByID& pictures);

}  // namespace Tavrix::Game::Scene
