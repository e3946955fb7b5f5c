# Wrong count: the blue ball that grows to distract is not the one to tap.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 13
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball2
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 13
