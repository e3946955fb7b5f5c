# Scene judged by name: the door without a lock is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 22
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_OpenCloseDoor/None
wait 2.5
expect player.currentQuestion 23
expect player.TotalLives 10
expect screen GamePlay
