# A player who still has lives gets no welcome-back bonus, however long ago they left; without lives the
# same absence earns it.
# args: --game --content-dir tests/fixtures/content
wait 2.1
set player.TotalLives 3
pause
# leaving saved the record, which stamped the departure now; move it twenty years back
set player.lastGoBackTime "2001-Jan-01 00:00:00"
resume
expect session.welcomeBackBonus false
set player.TotalLives 0
pause
set player.lastGoBackTime "2001-Jan-01 00:00:00"
resume
expect session.welcomeBackBonus true
