# The biggest ball of the row is right.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 19
wait 2.1
button Regular
expect question.pattern SmallestAndBiggest
wait 1
answer correct
wait 3
expect player.currentQuestion 20
expect player.TotalLives 10
