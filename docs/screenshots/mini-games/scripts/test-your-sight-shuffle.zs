# The boxes swap along their arcs.
# after: 0.45
set player.firstTime false
set player.currentQuestion 1
wait 2.1
button Regular
wait 5.0
