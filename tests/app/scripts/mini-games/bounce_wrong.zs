# A tap while the monkey rests on the ground is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 9
wait 2.1
button Regular
expect question.pattern BouncingMonkey
wait 2.2
tap Base/GamePlay/Play/QuestionPanels/UI_BounceMonkey/TapArea
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
