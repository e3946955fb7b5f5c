# A smaller ball is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 19
wait 2.1
button Regular
expect question.pattern SmallestAndBiggest
wait 1
answer wrong
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
