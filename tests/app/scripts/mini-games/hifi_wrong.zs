# Scene judged by name: the other one is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 18
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_Hifi/Monkey/leftHand
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 18
