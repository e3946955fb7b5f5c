# A cleared level posts the high score to the game's own games service (started by this run on a free
# loopback port); the main menu's Scores button then opens the leaderboard with the player's own row.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 9
set player.Score 420
set player.playerName "Kim"
wait 2.1
button Regular
wait 0.6
answer correct
wait 2.1
expect screen LevelCleared
button Home
wait 1
settle
expect objects.Base/MainMenu/Others/Leaderboard.interactable true
tap Base/MainMenu/Others/Leaderboard
settle
wait 0.1
expect leaderboard.state Ready
expect leaderboard.own.own true
expect leaderboard.own.score 430
expect objects.LeaderboardOverlay/Shade/Card/Top/Line0/Name.text "Kim"
expect objects.LeaderboardOverlay/Shade/Card/Top/Line0/Score.text "430"
expect objects.LeaderboardOverlay/Shade/Card/Message.text ""
key back
expect leaderboard null
expect screen MainMenu
