# A balloon task.
set player.firstTime false
set player.currentQuestion 21
wait 2.1
button Regular
wait 1
