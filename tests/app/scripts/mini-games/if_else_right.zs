# If/else: the three objects appear 0.7 s apart; once the third is there the right one is tapped.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 5
wait 2.1
button Regular
wait 0.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_IfElse/Slot2/Answer.active false
wait 1.3
expect objects.Base/GamePlay/Play/QuestionPanels/UI_IfElse/Slot2/Answer.active true
answer correct
wait 2.5
expect player.currentQuestion 6
expect player.TotalLives 10
expect screen GamePlay
