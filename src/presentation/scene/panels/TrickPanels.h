#pragma once
// The trick family: the panels where the screen misleads — the lying counter, the scare, the scenes
// judged by the name of the object tapped, and the plain-option scenes with their extra objects.
//
// Object names (below the container "QuestionPanels"):
//   UI_TouchBallWrongCount/Counter/Count, UI_TouchBallWrongCount/Balls/Ball{0..3}
//   UI_ScareTactic/{SpotTheDifference/{Left,Right},Backdrop,Skull,Gotcha/Card/Text}
//   UI_PlayButton_<Pattern>/Background and the scene's objects; the right one is named as
//     UI_PlayButton::RightObjectName says:
//     PlayButton    Player/{Back,Answer,Pause,Next}, BigWord (the big "PLAY", a decoy)
//     Hifi          Monkey, Monkey/HiFi_hand, Monkey/leftHand
//     LadyHands     Lady, LeftSide (her right hand) with RightThumb, RightSide with LeftThumb
//     KeysLocks     Lock{0,2} (keys in them), None (the lock with no key)
//     KnockTheDoor  House{0,2} (someone at the window), None (nobody home)
//     OpenCloseDoor Door{0,2} (locked), None (the door with no lock)
//     (the three pictures of the last three, and the player's keys, trade places at every showing)
//   UI_Umbrellas/Answer{0..3}, UI_Umbrellas/Ball          (Umbrellas: the ball the right one keeps dry)
//   UI_Umbrellas_Different/Answer{0..3}                   (Different_Umbrellas)
//   UI_SpotMistake/Beach/{Sun,Palm,Parasol,Snowman}, UI_SpotMistake/Answer{0..3}
//   UI_Default/Answer{0..3}                               (Default: four plain cards)

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the trick panels and registers TouchBallsWrongCount, EyeZonko (UI_ScareTactic), PlayButton,
// Hifi, KeysLocks, KnockTheDoor, LadyHands, OpenCloseDoor (UI_PlayButton), Umbrellas,
// Different_Umbrellas, SpotMistake and Default (UI_Umbrellas).
void BuildTrickPanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
