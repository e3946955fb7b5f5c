# Five pictures, swapping.
set player.firstTime false
set player.currentQuestion 5
wait 2.1
button Regular
wait 7.1
