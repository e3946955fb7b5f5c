# Scene judged by name: the lock without a key is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 20
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_KeysLocks/None
wait 2.5
expect player.currentQuestion 21
expect player.TotalLives 10
expect screen GamePlay
