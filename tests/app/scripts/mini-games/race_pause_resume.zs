# The pause screen during the luggage race: the runners wait behind it, however long it stays, and the
# fastest can still be tapped when play goes on.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 11
wait 2.1
button Regular
wait 1
button Pause
wait 6
button ResumeFromPause
expect status InSession
expect screen GamePlay
wait 0.3
answer correct
wait 3
expect player.currentQuestion 12
