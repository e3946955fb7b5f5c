#pragma once
// Builds the game's screens and binds them to the managers: the splash, the base screen with the main
// menu, the gameplay screen (HUD, question header, timer, question panels), the fail screens and the
// popup. The managers must already be in the scene (their singletons are looked up here).
//
// Object paths:
//   Splash/{Mascot,Title}
//   Base/MainMenu/{Title,Mascot,Resume,Buttons/{TakeTest,TwoPlayer,Leaderboard,Share}}
//   Base/Hud/{Lives/Text,Score/Text}
//   Base/GamePlay/{Header/{NumberPill/Number,Question},QuestionTimer,Play/QuestionPanels/…}
//   Base/QuestionFailed/Card/{Monkey,FunnyLine,Buttons/{Retry,Skip,DontRidicule}}
//   Base/RidiculeWarning/Card/{Monkey,Line,Buttons/{DontRidicule,Retry}}
//   Base/FailedCertificate/Card/{Monkey,Line,Buttons/{Home}}
//   Base/GetMoreLives/Card/{Monkey,Line,Buttons/{WatchVideo,RestartLevel,Home}}
//   PopUp/Shade/Card/{Heading,Text,Buttons/{Yes,No}}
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
