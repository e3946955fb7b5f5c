# Next three balloons: the first three burst in the order they came are right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 9
wait 2.1
button Regular
wait 1.5
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon0
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon1
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon2
wait 2.5
expect player.currentQuestion 10
expect player.TotalLives 10
expect screen LevelCleared
