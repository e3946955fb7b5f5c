# A tap on the monkey while it is in the air is right.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 9
wait 2.1
button Regular
expect question.pattern BouncingMonkey
wait 0.9
tap Base/GamePlay/Play/QuestionPanels/UI_BounceMonkey/Monkey
wait 3
expect player.currentQuestion 10
expect player.TotalLives 10
