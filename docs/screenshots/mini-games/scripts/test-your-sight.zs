# The monkey's box lifts its lid before the shuffle.
set player.firstTime false
set player.currentQuestion 1
wait 2.1
button Regular
wait 1.3
