# Wrong count: ten taps on the green ball are right although the counter shows 9.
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
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
wait 0.6
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Counter/Count.text 8
tap Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Balls/Ball1
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchBallWrongCount/Counter/Count.text 9
wait 2.5
expect player.currentQuestion 14
expect player.TotalLives 10
expect screen GamePlay
