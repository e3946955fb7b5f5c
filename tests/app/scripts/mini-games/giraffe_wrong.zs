# Giraffe: the giraffe tapped before the zebra has come is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 6
wait 2.1
button Regular
wait 2.5
answer correct
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 6
