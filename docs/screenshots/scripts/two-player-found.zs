# The opponent is found: both players' cards and what a win pays.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel found
wait 1.5
