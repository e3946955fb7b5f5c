# The second man of the order tapped first is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 15
wait 2.1
button Regular
expect screen Intro
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 5.5
answer step 2
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
