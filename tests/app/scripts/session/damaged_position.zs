# A saved position no play writes is brought into the list: "Take the test" at -5 starts the first question.
# args: --game --content-dir tests/fixtures/content
set player.firstTime false
set player.currentQuestion -5
set player.TotalLives 2147483647
expect player.currentQuestion 0
expect player.TotalLives 100000000
wait 2.1
button Regular
wait 1.5
expect screen GamePlay
expect question.index 0
answer wrong
wait 3
expect player.TotalLives 99999999
