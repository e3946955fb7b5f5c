# Waiting for the friend challenged: the same title, its own bottom line.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel wait
wait 1.5
