# Looking for a random zonko: both avatars shuffle while the progress text waits.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel search
wait 1.5
