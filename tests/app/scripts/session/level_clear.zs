# The last right answer of a level (question 9 of 10) clears it; the player is then on the first
# question of the next level.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 9
set player.NumberOfAttemptsInThisLevel 2
wait 2.1
button Regular
wait 0.6
expect question.index 9
answer correct
wait 2.1
expect player.currentLevel 1
expect player.RemainingLevels 24
expect player.LevelFallBackQuestion 10
expect player.NumberOfAttemptsInThisLevel 0
expect player.CurrentlevelProgress 0
expect player.currentQuestion 10
expect screen LevelCleared
