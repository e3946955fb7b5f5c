# `set` writes one key of the player record, as loading reads it: lives below 0 are read as 0.
set player.currentQuestion 46
expect player.currentQuestion 46
set player.lastGoBackTime "2001-Jan-01 00:00:00"
expect player.lastGoBackTime "2001-Jan-01 00:00:00"
set player.TotalLives -3
expect player.TotalLives 0
