# Alice's window: she searches, Bobby's window joins her room, and the players' cards show (the picture
# is taken during the start countdown).
set player.playerName "Alice"
wait 2.1
button Multiplayer
await 10 multiplayer.status ConnectedToLobby
button RandomPlay
await 30 multiplayer.opponent Bobby
wait 0.5
