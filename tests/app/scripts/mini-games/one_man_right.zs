# The man the intro named, tapped quickly, is right.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 17
wait 2.1
button Regular
expect screen Intro
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 1
answer correct
wait 3
expect player.currentQuestion 18
expect player.TotalLives 10
