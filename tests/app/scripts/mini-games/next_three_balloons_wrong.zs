# Next three balloons: a fourth balloon tapped in place of the third is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 9
wait 2.1
button Regular
wait 1.5
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon0
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon1
wait 2
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon3
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 9
