# The monkey runs towards the green zone.
set player.firstTime false
set player.currentQuestion 7
wait 2.1
button Regular
wait 1.3
