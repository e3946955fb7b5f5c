# Every ball but the yellow: the yellow ball is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 10
wait 2.1
button Regular
wait 1.5
tap Base/GamePlay/Play/QuestionPanels/UI_Ballons/Balloon1
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 10
