# Another man is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 17
wait 2.1
button Regular
expect screen Intro
wait 0.5
tap Base/GamePlay/Intro/Card/Ok
wait 1
answer wrong
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
