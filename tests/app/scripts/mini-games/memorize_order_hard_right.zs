# Memorise, hard: the first tap on red takes the question away; red, yellow, blue from memory are right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 15
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball0
expect objects.Base/GamePlay/Header/Question.text ""
wait 0.3
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball2
wait 0.3
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball1
wait 2.5
expect player.currentQuestion 16
expect player.TotalLives 10
expect screen GamePlay
