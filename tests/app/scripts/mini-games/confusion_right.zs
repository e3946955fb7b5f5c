# All three colour tasks answered right, one after the other.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 23
wait 2.1
button Regular
expect question.pattern ConfusionTouch
wait 1
answer correct
wait 2
expect question.pattern ConfusionTouch
answer correct
wait 2
answer correct
wait 3
expect player.currentQuestion 24
expect player.TotalLives 10
