# The pause screen while the monkey runs along the tape: back in play it runs on and can still be caught.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 7
wait 2.1
button Regular
wait 1
button Pause
wait 2
button ResumeFromPause
expect status InSession
wait 0.5
wait 0.6
answer correct
wait 3
expect player.currentQuestion 8
