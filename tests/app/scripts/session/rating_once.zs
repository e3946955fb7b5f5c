# Coming back from the rating page pays its 10 lives once, however often the player goes there.
# args: --game --content-dir tests/fixtures/content
wait 2.1
button ReviewApp
pause
resume
wait 1.6
expect player.TotalLives 20
expect player.LivesEarned 10
expect player.IsRewardForReviewReceived true
button ReviewApp
pause
resume
wait 1.6
expect player.TotalLives 20
expect player.LivesEarned 10
