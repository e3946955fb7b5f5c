# Each Santa tapped at its own second of the counting clock: 3, 5 and 8.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 13
wait 2.1
button Regular
expect question.pattern XYZSeconds
wait 2.5
expect session.clock 3
answer step 1
wait 2
expect session.clock 5
answer step 2
wait 3
expect session.clock 8
answer step 3
wait 3
expect player.currentQuestion 14
expect player.TotalLives 10
