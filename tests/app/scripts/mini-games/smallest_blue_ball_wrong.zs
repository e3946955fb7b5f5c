# Smallest blue ball: the big blue ball is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 12
wait 2.1
button Regular
wait 3.5
tap Base/GamePlay/Play/QuestionPanels/UI_BurstBaloon/Balloon0
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 12
