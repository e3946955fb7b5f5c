# Memorise: yellow tapped second is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 14
wait 2.1
button Regular
wait 1
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball1
wait 0.5
tap Base/GamePlay/Play/QuestionPanels/UI_TrueFalse_Memorize/Ball2
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 14
