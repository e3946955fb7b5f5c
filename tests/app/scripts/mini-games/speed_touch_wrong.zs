# A wrong balloon in the first task fails the whole question.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 21
wait 2.1
button Regular
expect question.pattern SpeedTouch
wait 1
answer wrong
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
