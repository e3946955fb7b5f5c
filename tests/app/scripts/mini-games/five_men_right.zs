# After the memorising intro the five men are tapped in the memorised order.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 15
wait 2.1
button Regular
expect screen Intro
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 5.5
answer step 1
wait 0.2
answer step 2
wait 0.2
answer step 3
wait 0.2
answer step 4
wait 0.2
answer step 5
wait 0.2
wait 3
expect player.currentQuestion 16
expect player.TotalLives 10
