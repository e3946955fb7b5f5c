# Three pictures have appeared on the clock.
set player.firstTime false
set player.currentQuestion 3
wait 2.1
button Regular
wait 7.6
