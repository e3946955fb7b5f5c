# Bobby answers all five wrong: he loses the race and a life.
set player.playerName "Bobby"
wait 2.6
button Multiplayer
await 10 multiplayer.status ConnectedToLobby
button RandomPlay
await 30 multiplayer.phase InSession
await 10 status InSession
wait 1.5
answer wrong
await 10 multiplayer.finished 1
await 10 status InSession
wait 1.5
answer wrong
await 10 multiplayer.finished 2
await 10 status InSession
wait 1.5
answer wrong
await 10 multiplayer.finished 3
await 10 status InSession
wait 1.5
answer wrong
await 10 multiplayer.finished 4
await 10 status InSession
wait 1.6
answer wrong
await 30 screen MultiplayerLose
wait 2
