# A drawn match: both match scores, nothing paid or lost.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel draw
wait 1.5
