# Balls by size.
set player.firstTime false
set player.currentQuestion 20
wait 2.1
button Regular
wait 1
