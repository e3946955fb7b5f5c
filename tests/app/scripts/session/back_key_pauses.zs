# The back key (Escape) during a question pauses it, and on the pause menu takes the player back to it.
# args: --content-dir tests/fixtures/content
set player.firstTime false
wait 2.1
button Regular
wait 1
expect screen GamePlay
key back
wait 0.5
expect screen Pause
key back
wait 0.5
expect screen GamePlay
