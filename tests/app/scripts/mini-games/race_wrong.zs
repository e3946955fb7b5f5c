# Nobody tapped: the fastest monkey leaves and the answer is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 11
wait 2.1
button Regular
expect question.pattern SlowFast
wait 4.5
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
