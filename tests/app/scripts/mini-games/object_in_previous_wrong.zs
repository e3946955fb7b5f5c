# Previous screen: the picture that was not shown is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 7
wait 2.1
button Regular
wait 4.5
answer wrong
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 7
