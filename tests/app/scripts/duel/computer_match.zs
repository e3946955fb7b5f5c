# Nobody else searches: after the random search's wait the computer opponent comes, with a bot's name and
# a card like a person's, and the match plays to its result (this player answers every question right).
# args: --content-dir tests/fixtures/content
set player.playerName "Kim"
wait 2.1
button Multiplayer
await 10 multiplayer.status ConnectedToLobby
expect screen MultiplayerMode
button RandomPlay
expect multiplayer.phase Searching
await 10 multiplayer.computer true
await 10 multiplayer.room null
await 10 multiplayer.phase InSession
expect screen GamePlay
expect multiplayer.countdown 60
wait 1.5
answer correct
await 10 multiplayer.finished 1
await 10 status InSession
wait 1.5
answer correct
await 10 multiplayer.finished 2
await 10 status InSession
wait 1.5
answer correct
await 10 multiplayer.finished 3
await 10 status InSession
wait 1.5
answer correct
await 10 multiplayer.finished 4
expect popup.heading "Bonus!"
await 10 status InSession
wait 1.5
answer correct
# the computer takes its time: a minute of the game clock at most
wait 61
expect multiplayer.phase Result
expect player.WinStreak_Multiplayer 1
