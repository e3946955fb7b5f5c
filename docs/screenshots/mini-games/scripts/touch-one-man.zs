# Five men pop up at once.
set player.firstTime false
set player.currentQuestion 17
wait 2.1
button Regular
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 0.8
