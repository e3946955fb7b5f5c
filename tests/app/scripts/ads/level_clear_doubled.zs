# The level-clear claim doubled by a watched video pays twice the level's lives.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 9
wait 3.1
button Regular
wait 0.6
answer correct
wait 2.1
expect screen LevelCleared
expect player.TotalLives 10
button LevelClearClaim2x
expect ad.showing true
wait 6
expect ad.showing false
wait 3
expect player.TotalLives 14
