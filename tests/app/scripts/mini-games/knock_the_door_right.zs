# Scene judged by name: the house where nobody is is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 21
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_KnockTheDoor/None
wait 2.5
expect player.currentQuestion 22
expect player.TotalLives 10
expect screen GamePlay
