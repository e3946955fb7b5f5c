# Scene judged by name: the small play key, not the big word is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 17
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_PlayButton/Player/Answer
wait 2.5
expect player.currentQuestion 18
expect player.TotalLives 10
expect screen GamePlay
