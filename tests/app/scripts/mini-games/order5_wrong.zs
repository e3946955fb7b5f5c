# Five pictures tapped out of order: the third after the first is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 5
wait 2.1
button Regular
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchOrder5.active true
wait 9
answer step 1
wait 0.2
answer step 3
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
