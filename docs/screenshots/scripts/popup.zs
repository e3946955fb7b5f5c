# The back key on the main menu asks before the game closes.
wait 2.5
key back
wait 0.6
expect popup.shown true
