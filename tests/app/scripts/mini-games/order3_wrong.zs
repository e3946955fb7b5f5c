# Tapping the second picture first is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 3
wait 2.1
button Regular
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchOrder3.active true
wait 11
answer step 2
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
