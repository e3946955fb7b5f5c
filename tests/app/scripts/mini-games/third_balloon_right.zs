# Third balloon: the balloon that came third is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 11
wait 2.1
button Regular
wait 3.5
tap Base/GamePlay/Play/QuestionPanels/UI_BurstBaloon/Balloon2
wait 2.5
expect player.currentQuestion 12
expect player.TotalLives 10
expect screen GamePlay
