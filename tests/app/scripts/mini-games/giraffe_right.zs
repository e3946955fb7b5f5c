# Giraffe: the giraffe comes at second 2, the zebra at 5; the giraffe tapped once the zebra is there is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 6
wait 2.1
button Regular
wait 2.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_Giraffe/Slot1/Answer.active false
wait 2.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_Giraffe/Slot1/Answer.active true
answer correct
wait 2.5
expect player.currentQuestion 7
expect player.TotalLives 10
expect screen GamePlay
