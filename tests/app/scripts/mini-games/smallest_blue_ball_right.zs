# Smallest blue ball: of the three blue balls, the one in the smallest slot is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 12
wait 2.1
button Regular
wait 3.5
tap Base/GamePlay/Play/QuestionPanels/UI_BurstBaloon/Balloon4
wait 2.5
expect player.currentQuestion 13
expect player.TotalLives 10
expect screen GamePlay
