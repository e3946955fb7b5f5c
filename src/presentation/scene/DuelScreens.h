#pragma once
// The two-player screens: the mode menu (a random zonko or a friend), the match screen with the friend
// panel and the search and wait face (both avatars, the progress text, then the players' cards), the
// match HUD on the gameplay screen, and the win, lose and draw cards. Each builder binds what it builds
// to UIManager (and the match screen's MultiplayerUI).
//
// Object paths (under `base`):
//   MultiplayerMode/{Shade,Card/{Title,Tagline,Modes/{Random/{Icon,Label,Line},Friend/…},Back}}  (over the
//                   main menu, which stays beneath it)
//   MultiplayerGamePanel/FriendPanel/Card/{Heading,Me/{Caption,Name,Share},Line,FieldRim,Field,Challenge,
//                                          History/{Caption,Friend0,Friend1,Friend2,Tick},NoHistory,Back}
//   MultiplayerGamePanel/Search/{TitleShadow,Title,Players/{Me/{Plate,Avatar},Vs/Label,Opponent/{Plate,Avatar}},
//                                Progress,Cards/{MyName,MyScore,OpponentName,OpponentScore,
//                                                Reward/{Caption,Shadow,Value}},Cancel}
//   GamePlay/Header/Countdown/{Icon,Text}, GamePlay/Duel/{MyCard/{Plate,Score},MyName/Text,OpponentCard/…,
//                                                      OpponentName/Text}
//   MultiplayerWin|MultiplayerLose/Card/{Monkey,Heading,Value/{Icon,Text},Line,
//                                        Buttons/{Rematch/{Label,Icon,Lock},FindNew,Home}}
//   MultiplayerDrawn/Card/{Monkey,Heading,Scores/{Mine,Colon,Theirs},Line,Buttons/…}

#include "platform/GameObject.h"
#include "platform/World.h"

namespace Tavrix::Game {
class UIManager;
}

namespace Tavrix::Game::Scene {

struct DuelScreensBuilt {
    Engine::GameObject* modeMenu = nullptr;
    Engine::GameObject* gamePanel = nullptr;
    Engine::GameObject* win = nullptr;
    Engine::GameObject* lose = nullptr;
    Engine::GameObject* drawn = nullptr;
};

// The pictures the two-player screens show, the avatars among them (handed to `ui`); before the builders.
void RegisterDuelPictures(Engine::World& world, UIManager& ui);
// The five screens, hidden, under `base`.
DuelScreensBuilt BuildDuelScreens(Engine::World& world, Engine::GameObject* base, UIManager& ui);
// The match HUD on the gameplay screen (build it after the question header): both players' cards in the
// top corners, the countdown in the header's left end.
void BuildDuelHud(Engine::World& world, Engine::GameObject* gameplay, UIManager& ui);

}  // namespace Tavrix::Game::Scene
