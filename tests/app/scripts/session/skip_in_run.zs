# Skipping question 45 after failing it (which moved the player back to 44) continues at 46, not at 44.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 45
wait 2.1
button Regular
wait 0.6
answer wrong
wait 1.1
expect player.currentQuestion 44
button SkipQuestion
wait 0.6
expect player.currentQuestion 46
expect player.LastFallBackQuestion 46
expect player.QuestionPassed 1
expect player.TotalLives 8
expect question.index 46
