# The Santas and the go-now sign at second 3.
# after: 0.5
set player.firstTime false
set player.currentQuestion 13
wait 2.1
button Regular
wait 2.15
