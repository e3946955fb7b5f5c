# The monkey in the air.
set player.firstTime false
set player.currentQuestion 9
wait 2.1
button Regular
wait 0.9
