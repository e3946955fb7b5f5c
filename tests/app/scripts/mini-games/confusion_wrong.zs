# A balloon of the written colour, not the asked one, is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 23
wait 2.1
button Regular
expect question.pattern ConfusionTouch
wait 1
answer wrong
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
