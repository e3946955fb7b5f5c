# A tap on the tape while the running monkey is inside the green zone catches it.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 7
wait 2.1
button Regular
expect question.pattern CatchMonkey
wait 1.6
answer correct
wait 3
expect player.currentQuestion 8
expect player.TotalLives 10
