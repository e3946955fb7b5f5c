# Passing the last question shows the passed certificate, puts the player back on question 0 and
# freezes the score: later right and wrong answers leave it alone (a wrong one still costs a life).
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 249
set player.Score 300
wait 2.1
button Regular
wait 0.6
answer correct
wait 2.1
expect screen PassedCertificate
expect player.isGameFinished true
expect player.currentQuestion 0
expect player.Score 300
button Regular
wait 0.6
answer correct
wait 2.1
expect player.Score 300
expect player.currentQuestion 1
answer wrong
wait 1.1
expect player.Score 300
expect player.TotalLives 9
