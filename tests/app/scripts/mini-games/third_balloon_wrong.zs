# Third balloon: the second one is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 11
wait 2.1
button Regular
wait 2.5
tap Base/GamePlay/Play/QuestionPanels/UI_BurstBaloon/Balloon1
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 11
