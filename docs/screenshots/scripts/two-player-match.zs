# A question in a match: both match scores in the top corners, the countdown in the header.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel match
wait 1.5
