# Plain options: another one is wrong.
# args: --game --content-dir tests/fixtures/content-patterns
set player.currentQuestion 24
# Question 24 asks for a rating first; this player already rated the game.
set player.IsRewardForReviewReceived true
wait 2.1
button Regular
wait 1
answer wrong
wait 2.5
expect screen QuestionFailed
expect player.TotalLives 9
expect player.lastFailedQuestion 24
