# Alice answers all five right and wins the race.
set player.playerName "Alice"
wait 2.1
button Multiplayer
await 10 multiplayer.status ConnectedToLobby
button RandomPlay
await 30 multiplayer.phase InSession
await 10 status InSession
wait 1
answer correct
await 10 multiplayer.finished 1
await 10 status InSession
wait 1
answer correct
await 10 multiplayer.finished 2
await 10 status InSession
wait 1
answer correct
await 10 multiplayer.finished 3
await 10 status InSession
wait 1
answer correct
await 10 multiplayer.finished 4
await 10 status InSession
wait 1.6
answer correct
await 30 screen MultiplayerWin
wait 3
