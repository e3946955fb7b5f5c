# The first Santa tapped at second 1 instead of 3 is wrong.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 13
wait 2.1
button Regular
expect question.pattern XYZSeconds
wait 0.9
expect session.clock 1
answer step 1
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
