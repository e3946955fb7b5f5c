# Plain options: the odd umbrella is right.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 24
# Question 24 asks for a rating first; this player already rated the game.
set player.IsRewardForReviewReceived true
wait 2.1
button Regular
wait 1
answer correct
wait 2.5
expect player.currentQuestion 25
expect player.TotalLives 10
expect screen GamePlay
