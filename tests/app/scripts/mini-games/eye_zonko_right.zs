# Scare: nothing tapped; the skull jumps out at 7 s, the card follows at 11 s, and the question is right at 14 s.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 16
wait 2.1
button Regular
wait 7.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_ScareTactic/Skull.active true
wait 4
expect objects.Base/GamePlay/Play/QuestionPanels/UI_ScareTactic/Gotcha.active true
wait 5
expect player.currentQuestion 17
expect player.TotalLives 10
expect screen GamePlay
