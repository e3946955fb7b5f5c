# The leaderboard over the main menu: Kim clears a level, and the Scores button shows the best of the
# room service's players with Kim's own line highlighted (scripts/screenshots starts that service
# first, with leaderboard.before).
set player.currentQuestion 9
set player.Score 1200
set player.playerName "Kim"
wait 2.1
button Regular
wait 0.6
answer correct
wait 2.1
button Home
wait 1
settle
tap Base/MainMenu/Others/Leaderboard
settle
wait 0.5
