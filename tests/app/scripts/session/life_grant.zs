# The life video pays 20 lives: the counter climbs a life at a time for 1.5 s (not 20 x 0.125 = 2.5 s).
# args: --game --content-dir tests/fixtures/content
wait 2.1
button WatchVideoLife
ad success
# the dispatch waits 0.8 s for the ad's own screen to close
wait 0.8
expect player.TotalLives 10
wait 0.75
expect player.TotalLives 20
wait 0.7
expect player.TotalLives 29
wait 0.1
expect player.TotalLives 30
