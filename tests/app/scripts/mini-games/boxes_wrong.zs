# A box without the monkey is wrong; a tap before the shuffle ends lands on the overlay and counts for nothing.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 0
wait 2.1
button Regular
expect question.pattern TestYourSight
wait 1
answer wrong
wait 1.5
expect screen GamePlay
wait 8.5
answer wrong
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
