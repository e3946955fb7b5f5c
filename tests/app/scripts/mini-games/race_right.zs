# The fastest monkey tapped before it leaves is right.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 11
wait 2.1
button Regular
expect question.pattern SlowFast
wait 1
answer correct
wait 3
expect player.currentQuestion 12
expect player.TotalLives 10
