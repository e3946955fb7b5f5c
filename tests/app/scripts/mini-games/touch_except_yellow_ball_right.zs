# Every ball but the yellow: the four others tapped, in any order, are right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 10
wait 2.1
button Regular
wait 3.5
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon4
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon0
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon3
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon2
wait 2.5
expect player.currentQuestion 11
expect player.TotalLives 10
expect screen GamePlay
