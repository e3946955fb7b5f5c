# Plain options: the right card is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 26
wait 2.1
button Regular
wait 1
answer correct
wait 2.5
expect player.currentQuestion 27
expect player.TotalLives 10
expect screen GamePlay
