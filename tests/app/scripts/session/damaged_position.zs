# Saved numbers no play writes are brought into range: "Take the test" at -5 starts the first question,
# and a wrong answer and a level cleared on counters at their bounds count on without overflowing.
# args: --game --content-dir tests/fixtures/content
set player.firstTime false
set player.currentQuestion -5
set player.TotalLives 2147483647
set player.Score 2147483647
set player.OverallAttemptsTaken 2147483647
set player.NumberOfAttemptsInThisLevel -3
set player.currentLevel 2147483647
set player.LivesEarned 2147483647
expect player.currentQuestion 0
expect player.TotalLives 100000000
expect player.Score 100000000
expect player.NumberOfAttemptsInThisLevel 0
wait 2.1
button Regular
wait 1.5
expect screen GamePlay
expect question.index 0
answer wrong
wait 3
expect player.TotalLives 99999999
expect player.OverallAttemptsTaken 100000001
set player.currentQuestion 9
button Regular
wait 1.5
answer correct
wait 2.1
expect screen LevelCleared
