# Scene judged by name: the raised hand, not the left hand is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 18
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_Hifi/Background
expect screen GamePlay
tap Base/GamePlay/Play/QuestionPanels/UI_PlayButton_Hifi/Monkey/HiFi_hand
wait 2.5
expect player.currentQuestion 19
expect player.TotalLives 10
expect screen GamePlay
