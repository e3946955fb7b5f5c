# A tap on the tape before the monkey reaches the zone misses it.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 7
wait 2.1
button Regular
expect question.pattern CatchMonkey
wait 0.8
answer correct
wait 3
expect screen QuestionFailed
expect player.TotalLives 9
