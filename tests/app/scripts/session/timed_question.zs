# Question 7 gives 3 seconds: still running at clock second 3, it fails at second 4 when left unanswered.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 7
wait 2.1
button Regular
wait 3.2
expect session.clock 3
expect player.TotalLives 10
expect screen GamePlay
wait 1
expect session.clock 4
expect player.TotalLives 9
expect player.lastFailedQuestion 7
expect screen QuestionFailed
