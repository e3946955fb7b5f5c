# Memorise: blue, red, yellow; the blue ball's first tap swaps blue and yellow, and the colours are followed.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 14
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball1
wait 0.5
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball0
wait 0.3
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball2
wait 2.5
expect player.currentQuestion 15
expect player.TotalLives 10
expect screen GamePlay
