# Next five balloons: one balloon a second; the first five burst in the order they came are right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 8
wait 2.1
button Regular
wait 1.5
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon0
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon1
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon2
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon3
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon4
wait 2.5
expect player.currentQuestion 9
expect player.TotalLives 10
expect screen GamePlay
