# A timed question's countdown never shows less than 0: answered right with a second left it stands at
# 1 until the verdict hides it; left to run out it stops at 0.
# args: --content-dir tests/fixtures/content
set player.currentQuestion 7
wait 2.1
button Regular
wait 2.5
expect timer "1"
answer correct
wait 0.5
expect timer "1"
wait 1
expect timer null
set player.currentQuestion 7
button Home
wait 1
button Regular
wait 3.2
expect timer "0"
wait 0.6
expect timer "0"
