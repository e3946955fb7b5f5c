# A timed question does not run out behind the pause screen: question 7's 3 seconds resume where they stood.
# args: --game --content-dir tests/fixtures/content
set player.firstTime false
set player.currentQuestion 7
wait 2.1
button Regular
wait 1.5
button Pause
wait 5
expect player.TotalLives 10
button ResumeFromPause
wait 1.5
expect player.TotalLives 10
expect question.index 7
wait 1.5
expect player.TotalLives 9
expect screen QuestionFailed
