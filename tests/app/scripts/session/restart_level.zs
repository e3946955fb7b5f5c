# Restarting the level at question 27 takes back the level's points (75 - 7 x 10 = 5), moves the player
# to 20 with 5 more lives and starts question 20; a score of 30 is stored as 0, not -40.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 27
set player.Score 75
wait 2.1
button RestartLevelNGetLife
expect player.Score 5
expect player.currentQuestion 20
expect player.LastFallBackQuestion 20
wait 1
expect player.TotalLives 15
expect screen GamePlay
wait 0.6
expect question.index 20
set player.currentQuestion 27
set player.Score 30
button RestartLevelNGetLife
expect player.Score 0
expect player.currentQuestion 20
