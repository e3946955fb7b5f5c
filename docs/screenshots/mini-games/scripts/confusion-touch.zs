# A colour-confusion task.
set player.firstTime false
set player.currentQuestion 23
wait 2.1
button Regular
wait 1
