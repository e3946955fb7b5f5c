# The men to tap in the memorised order.
set player.firstTime false
set player.currentQuestion 15
wait 2.1
button Regular
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 5.5
