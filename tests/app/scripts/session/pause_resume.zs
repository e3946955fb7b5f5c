# The pause screen stops the game clock; resuming continues the same question from the second it stood at.
# args: --game --content-dir tests/fixtures/content
set player.firstTime false
set player.currentQuestion 4
wait 2.1
button Regular
wait 1.5
expect session.clock 2
button Pause
expect screen Pause
expect status InBetweenSession
wait 5
expect session.clock 2
button ResumeFromPause
expect status InSession
expect question.index 4
wait 1
expect session.clock 3
