# Every life reward bursts the StartBrust particle at the life counter half a second after it is granted:
# the life video, the restart-level reward and the return from the rating page (a burst lasts under a
# second, so each check below sees the burst of the reward just before it).
# args: --game --content-dir tests/fixtures/content
wait 2.1
button WatchVideoLife
ad success
# the dispatch waits 0.8 s for the ad's own screen to close
wait 1.35
expect objects["Tavrix.Game.MSOnPSManager/StartBrust"].active true
wait 5
button RestartLevelNGetLife
wait 0.55
expect objects["Tavrix.Game.MSOnPSManager/StartBrust"].active true
wait 5
button Home
button ReviewApp
pause
resume
wait 0.55
expect objects["Tavrix.Game.MSOnPSManager/StartBrust"].active true
