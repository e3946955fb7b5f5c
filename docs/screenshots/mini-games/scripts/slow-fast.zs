# The luggage race.
set player.firstTime false
set player.currentQuestion 11
wait 2.1
button Regular
wait 1.6
