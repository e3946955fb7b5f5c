# Scare: taps on the pictures change nothing (nothing there is an answer); the wait is still the answer.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 16
wait 2.1
button Regular
wait 1
tapat 740 500
tapat 1820 500
expect screen GamePlay
wait 16
expect player.currentQuestion 17
expect player.TotalLives 10
expect screen GamePlay
