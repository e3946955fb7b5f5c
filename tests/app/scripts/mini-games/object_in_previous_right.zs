# Previous screen: four pictures for 3.9 s, then the two answers and the second question; the one that was shown is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 7
wait 2.1
button Regular
wait 3.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_ObjectsInPrevious/Answers.active false
wait 1
expect objects.Base/GamePlay/Play/QuestionPanels/UI_ObjectsInPrevious/Answers.active true
expect objects.Base/GamePlay/Play/QuestionPanels/UI_ObjectsInPrevious/Pictures.active false
answer correct
wait 2.5
expect player.currentQuestion 8
expect player.TotalLives 10
expect screen GamePlay
