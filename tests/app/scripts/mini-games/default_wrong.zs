# Plain options: another one is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 26
wait 2.1
button Regular
wait 1
answer wrong
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 26
