# Scene judged by name: her right thumb, on the player's left is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 19
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_LadyHands/LeftSide/RightThumb
wait 2.5
expect player.currentQuestion 20
expect player.TotalLives 10
expect screen LevelCleared
