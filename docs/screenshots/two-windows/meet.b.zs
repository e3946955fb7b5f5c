# Bobby's window: he finds Alice's room, and the same cards show on his side.
set player.playerName "Bobby"
wait 2.6
button Multiplayer
await 10 multiplayer.status ConnectedToLobby
button RandomPlay
await 30 multiplayer.opponent Alice
wait 0.5
